#pragma once

#include "BankFixture.h"
#include "BrowserHost.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "ScriptedUi.h"

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QTableView;

// The bank of the list tests. Scope entries (two levels below the root):
// 第1章 基础 (11), 共同章 (12), 第2章 进阶 (21), 共同章 (22).
//   11 第1章 基础: 1 "1+1 等于（　）。", 2 "下列是偶数的是（　）。";
//     111 1.1 小节: 3 "2*3=____。", 4 "写出 C++ 的输出语句。";
//       1111 1.1.1 细目: 5 "更深一层的题目（　）。" (below the searched levels);
//   12 共同章: 6 "共同章甲的题目（　）。";
//   21 第2章 进阶 (no sub-category): 7 "I'm 100% sure（　）。",
//     8 "Percent 100 sure（　）。", 9 "路径 C:\题库 中的反斜杠（　）。";
//   22 共同章: 10 "共同章乙的题目（　）。".
QMap<QString, QString> ListsBank();

// A data module on a temporary program folder with ListsBank (DataModule1 while
// the test runs), a main browser showing about:blank, scripted message boxes and
// a stand-in for every modal loop.
class ListsTest : public BankTest {
protected:
    void SetUp() override;

    // The favourite questions (是否收藏=1), ascending.
    std::vector<int> favourites();
    void setFavourites(const std::vector<int>& questions);

    // Every dialog run modally is shown and handed to `user` in place of its
    // loop; the loop's result is the dialog's result afterwards.
    void onDialogs(std::function<void(QDialog&)> user);

    // What the main browser shows: its file and its page's title.
    QString location() const { return browser->Location(); }
    QString pageTitle();
    // The numbers of the questions written into the shown page, in page order.
    std::vector<int> pageQuestions();

    ScriptedUi ui;
    QWidget place;
    TBrowserHost* browser = new TBrowserHost(&place); // freed with its place
    QStringList dialogsRun;                           // the titles of the dialogs run modally

private:
    int runDialog(QDialog& dialog);

    std::function<void(QDialog&)> user_;
    const ModalStandIn standIn_{[this](QDialog& dialog) { return runDialog(dialog); }};
};

// The texts of one column of a grid, top to bottom.
QStringList GridColumn(const QTableView* grid, int column);
// Double-clicks a row of a shown grid with the mouse.
void DoubleClickRow(QTableView* grid, int row);
