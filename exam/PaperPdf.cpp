/*
 * Exports the shown paper as a PDF. It checks that a paper is shown, asks whether answers appear,
 * asks for a path and confirms any overwrite. It then adds a print-only style to the main browser,
 * writes through WritePdf and removes the style again, both on success and on BrowserError.
 * PdfFileName gives the suggested name from the paper title and the date.
 */
#include "PaperPdf.h"

#include "BrowserError.h"
#include "BrowserHost.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "PaperPrintStyle.h"
#include "PdfWriter.h"
#include "ScriptFile.h"
#include "ScriptLiteral.h"
#include "ShownPaper.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Print styles added for the export only and taken away afterwards, so the
// paper on screen stays as it is: the printed paper's style (no toolbars with
// "显示答案" and "收藏本题", no background), and no other link, no self-score and
// no background anywhere; every answer shown or every one hidden.
QString printStyle(bool answers) {
    // With answers on, the Answer spans print inline; with answers off they print as none.
    return QStringLiteral("@media print{") + PaperPrintStyle() +
           QStringLiteral("a,.SelfScore{display:none!important}"
                          "*{background:none!important;background-color:transparent!important}"
                          "span[id^=Answer]{display:%1!important}}")
               .arg(answers ? QStringLiteral("inline") : QStringLiteral("none"));
}

void addStyle(TBrowserHost& browser, bool answers) {
    browser.RunScript(ScriptCall(QStringLiteral("css"),
                                 ScriptFile(QStringLiteral(":/exam/scripts/pdf-style.js")),
                                 ScriptString(printStyle(answers))));
}

void removeStyle(TBrowserHost& browser) {
    // The element is removed only if present, so a second call does nothing.
    browser.RunScript(QStringLiteral(
        "(function(){var s=document.getElementById('TikoraPdfStyle');if(s)s.remove();})()"));
}

QString defaultFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder serves when no documents location is known.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

QString PdfFileName(const QString& title, const QDate& date) {
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]+"));
    // Runs of path-forbidden or control characters become one space, then the name is simplified:
    // "a/b" gives "a b".
    QString name = QString(title).replace(forbidden, QStringLiteral(" ")).simplified();
    if (name.isEmpty())
        name = QStringLiteral("试卷");
    return name + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".pdf");
}

void ExportPaperPdf(TBrowserHost& mainBrowser, QWidget* parent) {
    if (!CurrentPaper().PaperShown) {
        ShowMessage(QStringLiteral("请先选择试卷！"), QStringLiteral("未选择试卷"),
                    MsgIcon::Information);
        return;
    }
    const bool answers =
        ShowMessage(QStringLiteral("导出的PDF中是否显示全部答案？(Y/N)"), QStringLiteral("导出PDF"),
                    MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
    QString path = PickSaveFile(
        parent, QStringLiteral("导出PDF"),
        QDir(defaultFolder())
            .filePath(PdfFileName(CurrentPaper().Request.PaperTitle, QDate::currentDate())),
        QStringLiteral("PDF 文件 (*.pdf)"), OverwriteQuestion::Ours);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // The extension first, so that the question below is about the file written.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (QFileInfo::exists(path) &&
        ShowMessage(
            QStringLiteral("文件“%1”已经存在。\n要替换它吗？").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("导出PDF"), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // The style must be in place before writing, because the PDF is printed from the page as
    // styled.
    addStyle(mainBrowser, answers);
    try {
        WritePdf(mainBrowser, path);
    } catch (const BrowserError& error) {
        // The style is removed before the message so the paper on screen is back to normal while
        // the user reads it.
        removeStyle(mainBrowser);
        ShowMessage(QStringLiteral("导出PDF失败：%1").arg(QString::fromStdString(error.what())),
                    QStringLiteral("导出失败"), MsgIcon::Warning);
        return;
    }
    removeStyle(mainBrowser);
    ShowMessage(QStringLiteral("试卷已导出为PDF文件：\n%1").arg(QDir::toNativeSeparators(path)),
                QStringLiteral("导出PDF"), MsgIcon::Information);
}
