#pragma once

#include <QString>
#include <functional>

class QWidget;

// The commands of the bank manager around the import and the export; each
// works on the bank file `bank`, the open one or another, and tells the user
// the outcome. They return true when the bank changed.

// Makes a bank for a file (`name` is the file's base name) and returns its
// path; raises TikoraError when it cannot.
using BankMaker = std::function<QString(const QString& name)>;

// "导入试题…": picks a question file, previews it (TImportDialog) and imports
// it on "导入" into a chapter of `bank` or under a subject named after the
// file, or, when `makeBank` is given, into a new bank named after the file
// (whose subjects and chapters the file's paths give).
bool ImportQuestionsIntoBank(QWidget* parent, const QString& bank, const BankMaker& makeBank = {});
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
