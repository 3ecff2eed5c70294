/*
 * Carries out the bank manager's import, export, undo and template commands. Each opens the bank
 * through TBankConnection, runs a dialog, does the work under a TLongWork notice and reports
 * through ShowMessage. Import, export and undo catch TikoraError and show it, returning false
 * where they return anything; the template command catches only ImportError. An import goes from
 * the file picker to TImportDialog, then runs either into the given bank or into a freshly made
 * bank.
 */
#include "ImportCommands.h"

#include "BankConnection.h"
#include "BankExport.h"
#include "DataError.h"
#include "ImportChoices.h"
#include "ImportDialog.h"
#include "ImportError.h"
#include "ImportHistoryDialog.h"
#include "ImportRun.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "QuestionFileReading.h"
#include "QuestionSheetFiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString ImportCaption = QStringLiteral("导入试题");
const QString ExportCaption = QStringLiteral("导出题库");

// At most ten refused questions are listed. For example, with 14 refused, the text says 14 but
// names only the first ten.
QString outcomeText(const ImportOutcome& outcome, const ImportPlan& plan) {
    QString text = QStringLiteral("已导入 %1 道题。").arg(outcome.imported);
    if (plan.skippedDuplicates > 0)
        text += QStringLiteral("\n题库中已有、跳过了 %1 道。").arg(plan.skippedDuplicates);
    if (!outcome.refused.empty()) {
        text += QStringLiteral("\n有 %1 道没有导入：").arg(outcome.refused.size());
        for (std::size_t i = 0; i < outcome.refused.size() && i < 10; ++i)
            text += QLatin1Char('\n') + outcome.refused[i].Text();
    }
    return text;
}

// The plan of the dialog into `bank`, or into a bank made for the file.
bool runChosen(const TImportDialog& dialog, TDbConnection& bank, const BankMaker& makeBank,
               const QString& file) {
    // The notice stays up for the whole run, including the message box shown at the end.
    TLongWork work(QStringLiteral("正在导入试题…"));
    const QString name = QFileInfo(file).fileName();
    // The dialog's plan was made against the open bank, or against a placeholder when a new bank
    // is chosen, so it is used as it stands only when no bank is made.
    if (!dialog.Target().newBank) {
        const ImportOutcome outcome = RunImport(bank, dialog.Plan(), name);
        ShowMessage(outcomeText(outcome, dialog.Plan()), ImportCaption, MsgIcon::Information);
        return outcome.imported > 0;
    }
    // The bank just made has its own categories and ids, so the plan is computed again against it
    // from the same parsed file and target.
    const QString made = makeBank(SubjectNameOfFile(file));
    TBankConnection connection(made);
    const ImportPlan plan =
        PlanImport(dialog.File(), ReadTargetBank(connection.Connection()), dialog.Target());
    const ImportOutcome outcome = RunImport(connection.Connection(), plan, name);
    ShowMessage(outcomeText(outcome, plan) +
                    QStringLiteral("\n新题库“%1”已经建立，可以在题库管理中切换过去。")
                        .arg(QFileInfo(made).completeBaseName()),
                ImportCaption, MsgIcon::Information);
    return false; // the bank chosen in the manager stays as it was
}

// Runs the dialog and, on "导入", the import; true when `bank` changed.
bool importWith(QWidget* parent, const QString& bank, const QString& file,
                const BankMaker& makeBank) {
    try {
        TBankConnection connection(bank);
        const TargetBank target = ReadTargetBank(connection.Connection());
        std::vector<TImportDialog::Choice> choices = ImportChoicesFor(target);
        // The new-bank choice is placed second, so the first entry stays the new-subject target
        // that OpenFile renames after the file.
        if (makeBank)
            choices.insert(choices.begin() + 1,
                           {QStringLiteral("新的题库（以文件命名，文件中的分类成为科目和章节）"),
                            {ImportTarget::Kind::WholeBank, {}, 0, true}});
        TImportDialog dialog(parent, target, std::move(choices));
        // OpenFile already shows its own warning when the file cannot be read, so this just
        // returns false without a second message.
        if (!dialog.OpenFile(file) || RunModal(dialog) != QDialog::Accepted)
            return false;
        return runChosen(dialog, connection.Connection(), makeBank, file);
    } catch (const TikoraError& error) {
        ShowMessage(QStringLiteral("没有导入任何试题：%1").arg(error.Message()), ImportCaption,
                    MsgIcon::Error);
        return false;
    }
}

// The whole bank (0) or a chapter, as the user picks; -1 when cancelled.
int pickExportScope(QWidget* parent, const std::vector<ChapterChoice>& chapters) {
    QDialog dialog(parent);
    dialog.setWindowTitle(ExportCaption);
    auto* box = new QComboBox(&dialog);
    box->setObjectName(QStringLiteral("ComboBox1"));
    box->addItem(QStringLiteral("整个题库"));
    for (const ChapterChoice& c : chapters)
        box->addItem(c.caption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("导出哪些试题："), &dialog));
    layout->addWidget(box);
    layout->addWidget(buttons);
    if (RunModal(dialog) != QDialog::Accepted)
        return -1;
    // Item 0 is the whole bank, so item i maps to chapters[i-1]; for example, picking the third
    // item exports chapters[1].id.
    return box->currentIndex() <= 0 ? 0 : chapters[std::size_t(box->currentIndex() - 1)].id;
}

} // namespace

QString PickQuestionFile(QWidget* parent) {
    return PickOpenFile(parent, QStringLiteral("选择要导入的试题文件"), QString(),
                        QStringLiteral("试题文件 (%1);;所有文件 (*)").arg(QuestionFilePatterns()));
}

bool ImportQuestionsIntoBank(QWidget* parent, const QString& bank, const BankMaker& makeBank) {
    const QString file = PickQuestionFile(parent);
    // The short-circuit means a cancelled picker opens no bank connection.
    return !file.isEmpty() && importWith(parent, bank, file, makeBank);
}

void ExportBankToFile(QWidget* parent, const QString& bank) {
    try {
        TBankConnection connection(bank);
        const int scope =
            pickExportScope(parent, ChaptersOf(ReadTargetBank(connection.Connection())));
        if (scope < 0)
            return;
        // completeBaseName drops only the last suffix, so a bank file "math.v2.dat" suggests
        // "math.v2.xlsx".
        const QString name = QFileInfo(bank).completeBaseName() + QStringLiteral(".xlsx");
        const QString path = PickSaveFile(parent, QStringLiteral("导出题库到"), name,
                                          QStringLiteral("Excel 工作簿 (*.xlsx)"));
        if (path.isEmpty())
            return;
        // The notice covers only the export itself, after both dialogs have closed.
        TLongWork work(QStringLiteral("正在导出题库…"));
        const int count = ExportBank(connection.Connection(), path, scope);
        ShowMessage(
            QStringLiteral("已导出 %1 道题到“%2”。").arg(count).arg(QFileInfo(path).fileName()),
            ExportCaption, MsgIcon::Information);
    } catch (const TikoraError& error) {
        ShowMessage(QStringLiteral("导出失败：%1").arg(error.Message()), ExportCaption,
                    MsgIcon::Error);
    }
}

bool UndoImportInBank(QWidget* parent, const QString& bank) {
    try {
        TBankConnection connection(bank);
        TImportHistoryDialog dialog(parent, connection.Connection());
        RunModal(dialog);
        // A change is reported only when the dialog undid at least one import.
        return dialog.Undone() > 0;
    } catch (const TikoraError& error) {
        ShowMessage(error.Message(), QStringLiteral("撤销导入"), MsgIcon::Error);
        return false;
    }
}

void SaveImportTemplates(QWidget* parent) {
    QString path =
        PickSaveFile(parent, QStringLiteral("保存导入模板"), QStringLiteral("导入模板.xlsx"),
                     QStringLiteral("Excel 工作簿 (*.xlsx)"));
    if (path.isEmpty())
        return;
    // The templates are reported as the base path with .xlsx and .csv added, so a typed ".xlsx" is
    // cut off first. For example, "T.XLSX" becomes "T", matched without regard to case.
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path.chop(5);
    try {
        WriteImportTemplates(path);
        ShowMessage(
            QStringLiteral("已保存“%1.xlsx”和“%1.csv”：每种题型一道例题，照着填写后即可导入。")
                .arg(QFileInfo(path).fileName()),
            QStringLiteral("保存导入模板"), MsgIcon::Information);
    } catch (const ImportError& error) {
        ShowMessage(error.Message(), QStringLiteral("保存导入模板"), MsgIcon::Error);
    }
}
