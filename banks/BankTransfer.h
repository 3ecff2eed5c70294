#pragma once

class QWidget;
class QString;

// Questions into a bank and a bank out to a file: "导入试题…" and "导出题库…"
// of the bank manager. `bank` is the bank chosen there; `intoNewBank` asks
// for a new bank named after the imported file instead. The export writes
// the bank as an XLSX workbook in the columns of the import template, to a
// file the user picks, and says how many questions it holds.
void ImportQuestionsCommand(QWidget* parent, const QString& bank, bool intoNewBank);
void ExportBankCommand(QWidget* parent, const QString& bank);
