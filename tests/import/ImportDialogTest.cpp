// "导入试题…", "撤销导入", "导出题库…" and "保存导入模板" as the user runs them:
// the preview in the real browser, then the bank.
#include "ImportDialog.h"
#include "BankFixture.h"
#include "BrowserHost.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "ImportCommands.h"
#include "ImportHistoryDialog.h"
#include "ModalStandIn.h"
#include "ProgramFolders.h"
#include "QStringPrinter.h"
#include "QueryRows.h"
#include "ScriptedUi.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Each test starts from the bank chosen by useBank, and questions() counts its 小题 rows before and
// after a command.
class ImportCommandsTest : public BankTest {
protected:
    void SetUp() override { useBank(); }

    // Writes the text as UTF-8 into the test folder and returns the file's path. The open is not
    // checked.
    QString writeCsv(const QString& name, const QString& text) {
        QString path = folder->File(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    int questions() { return numbers(QStringLiteral("SELECT count(*) FROM 小题"))[0]; }

    // The pickers answer `file`; the dialogs are handled by `dialog`.
    ModalHandlers pickerAnd(const QString& file, std::function<int(QDialog&)> dialog) {
        // The first handler runs for each modal dialog, the second answers every file picker with
        // `file`, and the third is left empty.
        return {std::move(dialog), [file](const QString&) { return file; }, {}};
    }

    // The tests read back the messages shown through Texts() and Shown(), and they set replies
    // with Answer.
    ScriptedUi ui;
};

const QString SampleCsv = QStringLiteral("题型,题干,A,B,C,D,答案,解析,章节\n"
                                         "单选题,导入的第一题,甲,乙,丙,丁,B,解析一,第一章\n"
                                         ",导入的第二题,甲,乙,丙,丁,E,,第一章\n"
                                         ",导入的第三题,,,,,对,,第二章\n");

TEST_F(ImportCommandsTest, ThePreviewShowsThePaperCountsAndProblemsBeforeAnythingIsWritten) {
    const QString csv = writeCsv(QStringLiteral("练习.csv"), SampleCsv);
    const int before = questions();
    QString paperText;
    QString counts;
    QStringList problems;
    // The handler reads the preview while the dialog is shown and then cancels.
    // ImportQuestionsIntoBank calls it when the dialog opens.
    const ModalStandIn standIn(pickerAnd(csv, [&](QDialog& shown) {
        auto& dialog = static_cast<TImportDialog&>(shown);
        shown.show();
        paperText =
            dialog.WebBrowser1->RunScript(QStringLiteral("document.body.textContent")).toString();
        counts = dialog.Label2->text();
        for (int i = 0; i < dialog.ListBox1->count(); ++i)
            problems << dialog.ListBox1->item(i)->text();
        EXPECT_EQ(questions(), before) << "nothing is written before 导入";
        dialog.BitBtn2->click(); // 取消
        return shown.result();
    }));
    // Cancelling makes the command return false.
    EXPECT_FALSE(ImportQuestionsIntoBank(nullptr, DataFilePath()));
    EXPECT_TRUE(paperText.contains(QStringLiteral("导入的第一题"))) << paperText.toStdString();
    EXPECT_TRUE(paperText.contains(QStringLiteral("导入的第三题")));
    EXPECT_FALSE(paperText.contains(QStringLiteral("导入的第二题")))
        << "a refused question is not on the paper";
    // The count is two, because the refused second question is left out.
    EXPECT_TRUE(counts.contains(QStringLiteral("将导入 2 道题"))) << counts.toStdString();
    EXPECT_TRUE(counts.contains(QStringLiteral("判断题：1 道")));
    // The subject is named after the file, 练习.csv, with the chapter below it.
    EXPECT_TRUE(counts.contains(QStringLiteral("练习/第一章：1 道")));
    EXPECT_EQ(problems,
              (QStringList{QStringLiteral("第 3 行：答案“E”不在选项 A–D 中"),
                           QStringLiteral("第 4 行：题库中没有题型“判断题”，将以每题 1 分添加")}));
    EXPECT_EQ(questions(), before);
    // No message is shown after a cancel.
    EXPECT_TRUE(ui.Texts().isEmpty());
}

TEST_F(ImportCommandsTest, ImportThenUndoLeavesTheBankAsItWas) {
    const QString csv = writeCsv(QStringLiteral("练习.csv"), SampleCsv);
    const int before = questions();
    {
        const ModalStandIn standIn(pickerAnd(csv, [](QDialog& shown) {
            shown.show();
            static_cast<TImportDialog&>(shown).BitBtn1->click(); // 导入
            return shown.result();
        }));
        EXPECT_TRUE(ImportQuestionsIntoBank(nullptr, DataFilePath()));
    }
    EXPECT_EQ(questions(), before + 2);
    // There is one report message, and it starts with the count.
    ASSERT_EQ(ui.Texts().size(), 1);
    EXPECT_TRUE(ui.Texts()[0].startsWith(QStringLiteral("已导入 2 道题。")))
        << ui.Texts()[0].toStdString();
    // The new chapters lie where a mock exam draws: two levels below the top.
    EXPECT_EQ(
        numbers(QStringLiteral("SELECT count(*) FROM 小题 q JOIN 题目类别 c ON c.编号=q.所属编号 "
                               "JOIN 题目类别 s ON s.编号=c.父级编号 JOIN 题目类别 t ON "
                               "t.编号=s.父级编号 WHERE t.父级编号=0 AND s.名称='练习'"))[0],
        2);
    // Answers Yes to the confirmation that the undo asks for.
    ui.Answer(MsgResult::Yes);
    // The history lists this one import by file name in column 1. BitBtn1 undoes the import and
    // its row disappears.
    const ModalStandIn standIn([](QDialog& shown) {
        auto& dialog = static_cast<TImportHistoryDialog&>(shown);
        shown.show();
        EXPECT_EQ(dialog.StringGrid1->rowCount(), 1);
        EXPECT_EQ(dialog.StringGrid1->item(0, 1)->text(), QStringLiteral("练习.csv"));
        dialog.BitBtn1->click();
        EXPECT_EQ(dialog.StringGrid1->rowCount(), 0);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(UndoImportInBank(nullptr, DataFilePath()));
    EXPECT_EQ(questions(), before);
    // Shown()[1] is the undo's confirmation; the import's report is at index 0.
    EXPECT_TRUE(ui.Shown()[1].text.contains(QStringLiteral("将删除它导入的 2 道题")))
        << ui.Shown()[1].text.toStdString();
    EXPECT_EQ(ui.Texts().last(), QStringLiteral("已撤销这次导入，删除了 2 道题。"));
}

TEST_F(ImportCommandsTest, ANewBankNamedAfterTheFileGetsTheQuestions) {
    const QString csv = writeCsv(QStringLiteral("我的题.csv"), SampleCsv);
    const int before = questions();
    QString made;
    // A bank as the bank manager makes one: the types, no questions, a top category.
    const BankMaker makeBank = [&](const QString& name) {
        made = folder->File(name + QStringLiteral(".db"));
        QFile::copy(folder->DataFile(), made);
        TDbConnection c;
        OpenDataFile(c, made);
        for (const char* table : {"答案选项", "大题", "小题"})
            c.Execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
        c.Execute(QStringLiteral("DELETE FROM 题目类别 WHERE 父级编号<>0"));
        return made;
    };
    const ModalStandIn standIn(pickerAnd(csv, [](QDialog& shown) {
        auto& dialog = static_cast<TImportDialog&>(shown);
        shown.show();
        // Index 1 of the target box picks a new bank, named after the file.
        dialog.ComboBox1->setCurrentIndex(1);
        EXPECT_TRUE(dialog.Target().newBank);
        EXPECT_TRUE(dialog.Label2->text().contains(QStringLiteral("我的题/第一章：1 道")))
            << dialog.Label2->text().toStdString();
        dialog.BitBtn1->click();
        return shown.result();
    }));
    // The command returns false here, while the new bank gets the questions and the bank opened in
    // the test keeps its count.
    EXPECT_FALSE(ImportQuestionsIntoBank(nullptr, DataFilePath(), makeBank));
    EXPECT_EQ(questions(), before) << "the bank of the manager stays as it was";
    // The maker was called with the file's base name.
    ASSERT_EQ(made, folder->File(QStringLiteral("我的题.db")));
    TDbConnection c;
    OpenDataFile(c, made);
    EXPECT_EQ(QueryNumbers(c, QStringLiteral("SELECT count(*) FROM 小题"))[0], 2);
    // Taken in 小题号 order, the questions land in subject 我的题, in chapters 第一章 and 第二章.
    EXPECT_EQ(
        QueryRows(c, QStringLiteral("SELECT s.名称 || '/' || c.名称 FROM 小题 q JOIN 题目类别 c "
                                    "ON c.编号=q.所属编号 JOIN 题目类别 s ON s.编号=c.父级编号 "
                                    "ORDER BY q.小题号")),
        (QStringList{QStringLiteral("我的题/第一章"), QStringLiteral("我的题/第二章")}));
    EXPECT_TRUE(ui.Texts().value(0).contains(QStringLiteral("新题库“我的题”已经建立")));
}

TEST_F(ImportCommandsTest, AnUnknownHeaderAssignedInThePreviewIsRead) {
    const QString csv =
        writeCsv(QStringLiteral("英文.csv"), QStringLiteral("Question,Key\n1+1=?,2\n"));
    int counted = -1;
    const ModalStandIn standIn(pickerAnd(csv, [&](QDialog& shown) {
        auto& dialog = static_cast<TImportDialog&>(shown);
        shown.show();
        // Import is disabled before the unknown headers are assigned.
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // There is one grid row per header in the file, and column 1 holds a combo box that
        // chooses the header's meaning.
        EXPECT_EQ(dialog.StringGrid1->rowCount(), 2);
        qobject_cast<QComboBox*>(dialog.StringGrid1->cellWidget(0, 1))
            ->setCurrentText(QStringLiteral("题干"));
        qobject_cast<QComboBox*>(dialog.StringGrid1->cellWidget(1, 1))
            ->setCurrentText(QStringLiteral("答案"));
        // BitBtn3 applies the choices again, so Plan() then holds the one question.
        dialog.BitBtn3->click();
        counted = int(dialog.Plan().questions.size());
        dialog.BitBtn1->click();
        return shown.result();
    }));
    EXPECT_TRUE(ImportQuestionsIntoBank(nullptr, DataFilePath()));
    EXPECT_EQ(counted, 1);
    // With no options and key 2, the question reads as a 填空题.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT 题目类型 || '|' || 答案 FROM 小题 WHERE 题目内容='1+1=?'")),
        QStringList{QStringLiteral("填空题|2")});
}

TEST_F(ImportCommandsTest, ABadFileIsSaidAndNothingWritten) {
    const QString xls = folder->File(QStringLiteral("旧.xls"));
    QFile file(xls);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 Workbook", 17));
    file.close();
    const int before = questions();
    bool shown = false;
    const ModalStandIn standIn(pickerAnd(xls, [&](QDialog& dialog) {
        shown = true;
        return dialog.result();
    }));
    // The .xls file is refused before any dialog opens, and the single message asks for the file
    // to be saved as .xlsx.
    EXPECT_FALSE(ImportQuestionsIntoBank(nullptr, DataFilePath()));
    EXPECT_FALSE(shown) << "no preview of a file that cannot be read";
    ASSERT_EQ(ui.Texts().size(), 1);
    EXPECT_TRUE(
        ui.Texts()[0].contains(QStringLiteral("请在 Excel 或 WPS 中另存为 .xlsx 后再导入")));
    EXPECT_EQ(questions(), before);
}

TEST_F(ImportCommandsTest, ExportAndTemplatesGoWhereTheUserSays) {
    const QString out = folder->File(QStringLiteral("导出.xlsx"));
    {
        const ModalStandIn standIn(pickerAnd(out, [](QDialog& shown) {
            shown.show();
            // The handler accepts the export dialog.
            static_cast<QDialog&>(shown).accept();
            return shown.result();
        }));
        ExportBankToFile(nullptr, DataFilePath());
    }
    EXPECT_TRUE(QFile::exists(out));
    // The report counts every question in the bank.
    EXPECT_EQ(ui.Texts().value(0),
              QStringLiteral("已导出 %1 道题到“导出.xlsx”。").arg(questions()));
    const QString base = folder->File(QStringLiteral("我的模板.xlsx"));
    {
        // There is no dialog handler; only the picker answers.
        const ModalStandIn standIn(pickerAnd(base, {}));
        SaveImportTemplates(nullptr);
    }
    EXPECT_TRUE(QFile::exists(folder->File(QStringLiteral("我的模板.xlsx"))));
    // Both template files come from one picked name: the .xlsx as named and a .csv beside it.
    EXPECT_TRUE(QFile::exists(folder->File(QStringLiteral("我的模板.csv"))));
}

} // namespace
