#pragma once

#include <QDate>
#include <QString>

class QWidget;
class TBrowserHost;

// "导出PDF": writes the paper shown in `mainBrowser` as a PDF. Asks whether all
// answers are to be shown, then where to save it (through the picker, proposing
// the paper's title and today's date); the toolbars, the links and the
// background stay out of the file. Tells the user the outcome.
void ExportPaperPdf(TBrowserHost& mainBrowser, QWidget* parent);

// The proposed file name: the title without the characters a file name cannot
// hold, a blank, the date, ".pdf".
QString PdfFileName(const QString& title, const QDate& date);
