/*
 * Asks for a bank name in a modal dialog, prefilled and fully selected so typing replaces it. 确定
 * checks the trimmed text with BankFiles::NameProblem and accepts only when no problem comes back.
 * AskBankName returns that text, or an empty one when the user cancelled.
 */
#include "TKMC.h"

#include "BankFiles.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmTKMC::TFrmTKMC(QWidget* parent, const QString& caption, const QString& name)
    : QDialog(parent) {
    setWindowTitle(caption);
    setFont(DialogFont());
    Label1 = new QLabel(QStringLiteral("题库名称："), this);
    Edit1 = new QLineEdit(name, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Nothing past 40 characters can be typed, which is why copied names are cut to this length
    // beforehand.
    Edit1->setMaxLength(40);
    Edit1->setMinimumWidth(320);
    Edit1->selectAll();
    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("确定"), QRect());
    BitBtn1->setDefault(true);
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("取消"), QRect());
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmTKMC::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Edit1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

QString TFrmTKMC::Name() const {
    // Leading and trailing spaces are dropped, so "  A " is checked and returned as "A".
    return Edit1->text().trimmed();
}

void TFrmTKMC::BitBtn1Click() {
    if (const QString problem = BankFiles::NameProblem(Name()); !problem.isEmpty()) {
        ShowMessage(problem, QStringLiteral("题库名称"), MsgIcon::Warning);
        // The dialog stays open, with focus back in the edit.
        Edit1->setFocus();
        return;
    }
    accept();
}

QString AskBankName(QWidget* parent, const QString& caption, const QString& name) {
    TFrmTKMC dialog(parent, caption, name);
    return RunModal(dialog) == QDialog::Accepted ? dialog.Name() : QString();
}
