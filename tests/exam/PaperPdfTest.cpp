// "导出PDF": the shown paper as a PDF whose text a text extractor finds, without
// the toolbars and links, with or without the answers.

#include "PaperPdf.h"
#include "BankFixture.h"
#include "BrowserHost.h"
#include "Global.h"
#include "ModalStandIn.h"
#include "ScriptedUi.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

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

TEST(PdfFileName, TitleAndDateWithoutForbiddenCharacters) {
    const QDate date(2026, 12, 15);
    EXPECT_EQ(PdfFileName(QStringLiteral("第1章 基础"), date),
              QStringLiteral("第1章 基础 2026-12-15.pdf"));
    EXPECT_EQ(PdfFileName(QStringLiteral("C/C++: 指针?"), date),
              QStringLiteral("C C++ 指针 2026-12-15.pdf"));
    EXPECT_EQ(PdfFileName(QString(), date), QStringLiteral("试卷 2026-12-15.pdf"));
}
