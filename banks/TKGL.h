#pragma once

#include "BankInfo.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// 题库管理: the banks of the data folder with their figures, the open one
// marked; makes, copies, renames, deletes and restores banks. "切换到此题库"
// closes it with the bank to switch to, which the main window then opens.
class TFrmTKGL final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTKGL(QWidget* parent);

    void BitBtn1Click(); // 新建题库
    void BitBtn2Click(); // 导入试题…
    void BitBtn3Click(); // 导出题库…
    void BitBtn4Click(); // 切换到此题库
    void BitBtn5Click(); // 重命名
    void BitBtn6Click(); // 复制
    void BitBtn7Click(); // 删除
    void BitBtn9Click(); // 恢复 (a deleted bank)
    void FillData();     // reads the banks again

    // The row of a bank by its path; -1 when it is not listed.
    int RowOf(const QString& path) const;
    // The open bank's name or caption changed: the window's caption follows.
    bool OpenBankRenamed = false;
    // The bank chosen by "切换到此题库"; empty when the dialog was closed.
    QString SwitchRequest;

    QTableWidget* StringGrid1 = nullptr; // the banks
    QTableWidget* StringGrid2 = nullptr; // the deleted banks
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr; // 关闭
    QPushButton* BitBtn9 = nullptr;

    std::vector<TBankInfo> Banks;
    std::vector<TBankInfo> DeletedBanks;

private:
    void buildLayout();
    const TBankInfo* chosen();
    void select(const QString& path);
    void offerSwitch(const QString& path, const QString& what);
};

// What the bank manager leaves to the main window.
struct TBankManagerResult {
    QString switchTo;             // a bank to open now; empty for none
    bool openBankRenamed = false; // the caption is to be read again
};

// The command of the main window's tile: runs the dialog modally.
TBankManagerResult ShowBankManager(QWidget* parent);
