#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// 题库名称: asks for the name of a new, copied or renamed bank. "确定" with a
// name that will not do says why and stays open.
class TFrmTKMC final : public QDialog {
    Q_OBJECT
public:
    TFrmTKMC(QWidget* parent, const QString& caption, const QString& name);

    QString Name() const;
    void BitBtn1Click(); // 确定

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

// Runs the dialog; an empty text when the user cancelled.
QString AskBankName(QWidget* parent, const QString& caption, const QString& name);
