/*
 * Builds the form shared by backup and restore in code. A group box holds the label, the name edit
 * and the "..." button in one row above a word-wrapped explanation, and "确定" and "取消" sit
 * right-aligned below it. The constructor builds the group first, because the outer layout and the
 * final focus call use GroupBox1 and LabeledEdit1. WaitCursor sets Qt's override cursor for its
 * lifetime and restores it in its destructor.
 */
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
    // The layout positions the button, and its size is fixed here at 81×27.
    QPushButton* b = AddButton(parent, name, caption, QRect());
    b->setFixedSize(81, 27);
    return b;
}

} // namespace

TDataFileCopyDialog::TDataFileCopyDialog(QWidget* parent, const QString& caption,
                                         const QString& editLabel, const QString& note)
    : QDialog(parent) {
    // No title-bar buttons: the dialog is left through "确定", "取消" or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(caption);
    setFont(DialogFont());

    buildGroup(editLabel, note);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("确定"));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // As the default button, "确定" is pressed by Enter in the edit.
    BitBtn2->setDefault(true);
    BitBtn3 = button(this, "BitBtn3", QStringLiteral("取消"));
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Esc also rejects, through QDialog's own key handling.
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->setSpacing(10);
    layout->addWidget(GroupBox1, 1);
    layout->addLayout(buttons);
    // Focus goes to the name edit, so a path can be typed or pasted at once.
    LabeledEdit1->setFocus();
}

void TDataFileCopyDialog::buildGroup(const QString& editLabel, const QString& note) {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    LabeledEdit1Label = new QLabel(editLabel, GroupBox1);
    LabeledEdit1 = new QLineEdit(GroupBox1);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setMinimumHeight(25);
    LabeledEdit1Label->setBuddy(LabeledEdit1);
    BitBtn1 = new QPushButton(QStringLiteral("..."), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFixedSize(32, 25);
    // Not auto-default, so Enter never presses "..." in place of "确定".
    BitBtn1->setAutoDefault(false);
    // The explanation starts with four spaces, so it stays plain text.
    Label1 = new QLabel(note, GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(LabeledEdit1Label);
    row->addWidget(LabeledEdit1, 1);
    row->addWidget(BitBtn1);
    // The name and the explanation sit together in the middle of the group.
    auto* layout = new QVBoxLayout(GroupBox1);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addSpacing(26);
    layout->addWidget(Label1);
    layout->addStretch(1);
}

WaitCursor::WaitCursor() {
    // Qt stacks override cursors, so each set here must be matched by the destructor's restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}
