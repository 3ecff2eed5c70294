#pragma once

#include "ImportRecord.h"

#include <QDialog>

class QPushButton;
class QTableWidget;
class TDbConnection;

// "撤销导入": the imports of a bank, the newest first (when, file, how many,
// how many are still there). "撤销导入" removes the chosen one after a
// question that names its count.
class TImportHistoryDialog final : public QDialog {
    Q_OBJECT
public:
    TImportHistoryDialog(QWidget* parent, TDbConnection& connection);

    void BitBtn1Click(); // 撤销导入
    void FillData();

    // Questions removed while the dialog was open.
    int Undone() const { return undone_; }

    QTableWidget* StringGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 撤销导入
    QPushButton* BitBtn2 = nullptr; // 关闭

private:
    TDbConnection& connection_;
    std::vector<ImportRecord> records_;
    int undone_ = 0;
};
