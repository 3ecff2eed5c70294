#include "DataFileCopyForm.h"

#include "DialogLook.h"
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    QPushButton* b = AddButton(parent, name, caption, QRect());
    b->setFixedSize(81, 27);
    return b;
}

void buildGroup(DataFileCopyForm& form, QDialog* dialog, const QString& editLabel,
                const QString& note) {
    form.group = new QGroupBox(dialog);
    form.group->setObjectName(QStringLiteral("GroupBox1"));
    form.editLabel = new QLabel(editLabel, form.group);
    form.edit = new QLineEdit(form.group);
    form.edit->setObjectName(QStringLiteral("LabeledEdit1"));
    form.edit->setMinimumHeight(25);
    form.editLabel->setBuddy(form.edit);
    form.pick = new QPushButton(QStringLiteral("..."), form.group);
    form.pick->setObjectName(QStringLiteral("BitBtn1"));
    form.pick->setFixedSize(32, 25);
    form.pick->setAutoDefault(false);
    // The explanation starts with four spaces, so it stays plain text.
    form.note = new QLabel(note, form.group);
    form.note->setObjectName(QStringLiteral("Label1"));
    form.note->setTextFormat(Qt::PlainText);
    form.note->setWordWrap(true);
    form.note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(form.editLabel);
    row->addWidget(form.edit, 1);
    row->addWidget(form.pick);
    // The name and the explanation sit together in the middle of the group.
    auto* layout = new QVBoxLayout(form.group);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addSpacing(26);
    layout->addWidget(form.note);
    layout->addStretch(1);
}

} // namespace

DataFileCopyForm BuildDataFileCopyForm(QDialog* dialog, const QString& caption,
                                       const QString& editLabel, const QString& note) {
    // No title-bar buttons: the dialog is left through "确定", "取消" or Esc.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setWindowTitle(caption);
    dialog->setFont(DialogFont());

    DataFileCopyForm form;
    buildGroup(form, dialog, editLabel, note);
    form.ok = button(dialog, "BitBtn2", QStringLiteral("确定"));
    form.ok->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOkButton));
    form.ok->setDefault(true);
    form.cancel = button(dialog, "BitBtn3", QStringLiteral("取消"));
    form.cancel->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogCancelButton));
    QObject::connect(form.cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(form.ok);
    buttons->addWidget(form.cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->setSpacing(10);
    layout->addWidget(form.group, 1);
    layout->addLayout(buttons);
    form.edit->setFocus();
    return form;
}

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}
