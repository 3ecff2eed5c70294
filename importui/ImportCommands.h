#pragma once

#include <QString>

class QWidget;

// The commands of the bank manager around the import and the export; each
// works on the bank file `bank`, the open one or another, and tells the user
// the outcome. They return true when the bank changed.

// "导入试题…": picks a question file, previews it (TImportDialog) and imports
// it on "导入" into a chapter of `bank` or under a subject named after the file.
bool ImportQuestionsIntoBank(QWidget* parent, const QString& bank);
// The file `file` (picked already) into `newBank`, a bank just made for it:
// the file's paths give the subjects and chapters.
bool ImportIntoNewBank(QWidget* parent, const QString& newBank, const QString& file);
// The file picker of "导入试题…"; empty when the user cancels.
QString PickQuestionFile(QWidget* parent);
// "导出题库…": the whole bank or one chapter as an XLSX workbook in the
// template's columns.
void ExportBankToFile(QWidget* parent, const QString& bank);
// "撤销导入": the bank's imports; the chosen one is undone after a question
// that names how many questions go.
bool UndoImportInBank(QWidget* parent, const QString& bank);
// "保存导入模板": the XLSX and the CSV template where the user says.
void SaveImportTemplates(QWidget* parent);
