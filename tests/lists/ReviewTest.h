#pragma once

#include "BankFixture.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "QStringPrinter.h"
#include "ScriptedUi.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class TFrmWGZX;

// The bank of the review tests: questions 1 to 28 are 单选题 whose text names
// their number ("第N题"), 29 a 多选题 and 30 a 填空题 whose texts hold markup.
QMap<QString, QString> ReviewBank();

// A data module on a temporary program folder with the review bank and an empty
// test history; it is the program's DataModule1 while the test runs.
class ReviewTest : public BankTest {
protected:
    void SetUp() override;

    // Stores a test in the history with these questions (answered right when
    // the number is even); returns its 编号.
    int storeTest(const QString& time, int questions, int right, double total, double score,
                  double rate, const std::vector<int>& numbers);

    // From now on RunModal shows the dialog and lets `user` act on it in place
    // of a modal loop, then returns the dialog's result.
    void standInForUser(const std::function<void(TFrmWGZX&)>& user);

    ScriptedUi ui;

private:
    std::optional<ModalStandIn> standIn_;
};

// The texts of a table row of the dialog's grid.
QStringList GridRow(const TFrmWGZX& dialog, int row);
QStringList GridHeaders(const TFrmWGZX& dialog);
std::vector<int> ColumnWidths(const TFrmWGZX& dialog);
// The row list's numbers.
std::vector<int> RowNumbers(const TFrmWGZX& dialog);
// Double-clicks a table row with the mouse, as the user does.
void DoubleClickRow(TFrmWGZX& dialog, int row);

// The numbers from `first` to `last`.
std::vector<int> Range(int first, int last);
