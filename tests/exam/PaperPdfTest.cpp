// "导出PDF": the shown paper as a PDF whose text a text extractor finds, without
// the toolbars and links, with or without the answers.

#include "PaperPdf.h"
#include "BankFixture.h"
#include "BrowserHost.h"
#include "Global.h"
#include "ModalStandIn.h"
#include "ScriptedUi.h"
#include "TestBank.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

class PaperPdf : public BankTest {
protected:
    void SetUp() override {
        useBank();
        showPaper(*host_, {1, 2, 6}, QStringLiteral("第1章 基础"));
    }

    // The text of the written PDF as pdftotext extracts it.
    QString pdfText() {
        QProcess extractor;
        extractor.start(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), target_, QStringLiteral("-")});
        EXPECT_TRUE(extractor.waitForFinished(60000));
        EXPECT_EQ(extractor.exitCode(), 0) << extractor.readAllStandardError().toStdString();
        return QString::fromUtf8(extractor.readAllStandardOutput());
    }

    QWidget place_;
    TBrowserHost* host_ = new TBrowserHost(&place_);
    QTemporaryDir out_;
    QString target_ = out_.filePath(QStringLiteral("试卷"));
    QString asked_;
    ScriptedUi ui_;
    // The save picker answers with the target and notes its caption.
    ModalStandIn standIn_{ModalHandlers{{},
                                        [this](const QString& caption) {
                                            asked_ = caption;
                                            return target_;
                                        },
                                        {}}};
};

} // namespace

TEST_F(PaperPdf, ThePaperIsWrittenWithSelectableTextAndNoToolbars) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers);
        ui_.Answer(answers ? MsgResult::Yes : MsgResult::No);
        ExportPaperPdf(*host_, &place_);
        ASSERT_TRUE(QFile::exists(target_ + QStringLiteral(".pdf")));
        const QString written = target_;
        target_ += QStringLiteral(".pdf");
        const QString text = pdfText().remove(QRegularExpression(QStringLiteral("\\s")));
        target_ = written;
        EXPECT_TRUE(text.contains(QStringLiteral("下列是偶数的是"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("写出C++的输出语句")));
        EXPECT_FALSE(text.contains(QStringLiteral("收藏本题")));
        EXPECT_FALSE(text.contains(QStringLiteral("显示答案")));
        EXPECT_FALSE(text.contains(QStringLiteral("自评")));
        EXPECT_EQ(text.contains(QStringLiteral("参考答案")), answers);
        QFile::remove(target_ + QStringLiteral(".pdf"));
    }
    EXPECT_EQ(asked_, QStringLiteral("导出PDF"));
    // The paper on screen is as it was: its toolbars are there, its answers hidden.
    EXPECT_TRUE(host_->RunScript(QStringLiteral("document.getElementById('TikoraPdfStyle')===null"))
                    .toBool());
    EXPECT_EQ(host_->RunScript(QStringLiteral("document.getElementById('Answer1').style.display"))
                  .toString(),
              QStringLiteral("none"));
    ASSERT_EQ(ui_.Shown().size(), 4);
    EXPECT_EQ(ui_.Shown()[0].text, QStringLiteral("导出的PDF中是否显示全部答案？(Y/N)"));
    EXPECT_TRUE(ui_.Shown()[1].text.startsWith(QStringLiteral("试卷已导出为PDF文件")));
}

TEST_F(PaperPdf, CancellingWritesNothingAndAFailureIsTold) {
    target_.clear();
    ExportPaperPdf(*host_, &place_);
    EXPECT_EQ(ui_.Shown().size(), 1);

    target_ = out_.filePath(QStringLiteral("没有的文件夹/试卷.pdf"));
    ExportPaperPdf(*host_, &place_);
    ASSERT_EQ(ui_.Shown().size(), 3);
    EXPECT_TRUE(ui_.Shown()[2].text.startsWith(QStringLiteral("导出PDF失败")));
    EXPECT_EQ(ui_.Shown()[2].icon, MsgIcon::Warning);
}

// A name typed without ".pdf" names the file the extension makes: that file is
// replaced only after a question, and "否" leaves it as it was.
TEST_F(PaperPdf, AnExistingPdfIsReplacedOnlyAfterAQuestion) {
    const QString file = target_ + QStringLiteral(".pdf");
    const QByteArray before = "an older export";
    WriteAll(file, before);
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "yes" : "no");
        ScriptedUi ui;
        ui.Answer(MsgResult::No); // no answers in the PDF
        ui.Answer(answer);
        ExportPaperPdf(*host_, &place_);
        ASSERT_GE(ui.Shown().size(), 2);
        EXPECT_TRUE(ui.Shown()[1].text.contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(ui.Shown()[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(ReadAll(file) == before, answer == MsgResult::No);
    }
    EXPECT_TRUE(ReadAll(file).startsWith("%PDF"));
    // An ordinary new file's rights: others may read it, as with any document.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ReadOther);
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files), QStringList{QStringLiteral("试卷.pdf")});
}

// On a full disk (here: a limit on the size of the files this process writes)
// the old PDF stays whole, no broken or scratch file is left, and it is told.
TEST_F(PaperPdf, AFullDiskLeavesTheOldPdfAndNoScratch) {
    const QString file = target_ + QStringLiteral(".pdf");
    const QByteArray before = "an older export";
    WriteAll(file, before);
    ScriptedUi ui;
    ui.Answer(MsgResult::No);
    ui.Answer(MsgResult::Yes);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExportPaperPdf(*host_, &place_);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(QDir(out_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("试卷.pdf")});
    ASSERT_EQ(ui.Shown().size(), 3);
    EXPECT_TRUE(ui.Shown()[2].text.startsWith(QStringLiteral("导出PDF失败")));
}

TEST(PdfFileName, TitleAndDateWithoutForbiddenCharacters) {
    const QDate date(2026, 12, 15);
    EXPECT_EQ(PdfFileName(QStringLiteral("第1章 基础"), date),
              QStringLiteral("第1章 基础 2026-12-15.pdf"));
    EXPECT_EQ(PdfFileName(QStringLiteral("C/C++: 指针?"), date),
              QStringLiteral("C C++ 指针 2026-12-15.pdf"));
    EXPECT_EQ(PdfFileName(QString(), date), QStringLiteral("试卷 2026-12-15.pdf"));
}
