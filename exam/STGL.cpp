/*
 * Builds the question filter dialog and turns its choices into FilterSettings for FilterPaper. The
 * constructor lays out the widgets at fixed places, centres the window and then has FormCreate
 * fill the type list, every item ticked. On "确定", BitBtn1Click filters the shown paper's numbers.
 * A refusal is shown and the dialog stays open; otherwise the narrowed paper goes to paper_ and
 * the dialog accepts.
 */
#include "STGL.h"

#include "DataModule.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "MockExamLayout.h"
#include "ShownPaper.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    QStyle::StandardPixmap icon, const QRect& place) {
    QPushButton* b = AddButton(parent, name, caption, place);
    // The icon comes from the dialog's own style.
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

QGroupBox* scopeGroup(QWidget* parent, QButtonGroup*& items) {
    // settings() casts the checked id straight to FilterScope, so the scope buttons' ids are taken
    // as 0 All, 1 Favourites and 2 OnceWrong.
    QGroupBox* group = MockExamLayout::NewScopeGroup(parent, items, QMargins(12, 4, 8, 4));
    group->setTitle(QStringLiteral("试题范围"));
    group->setGeometry(16, 8, 145, 209);
    return group;
}

} // namespace

TFrmSTGL::TFrmSTGL(QWidget* mainWindow)
    : QDialog(nullptr) {
    buildForm();
    // buildForm must come first: the fixed 419 by 269 size it sets is what centreOver measures.
    centreOver(mainWindow);
    FormCreate();
}

void TFrmSTGL::buildForm() {
    MakeFixedDialog(*this, QStringLiteral("试题过滤"), 419, 269);

    RadioGroup1 = scopeGroup(this, scopeItems_);

    Label1 = new QLabel(QStringLiteral("选择题型"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(167, 8, 56, 14);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setGeometry(167, 24, 235, 193);
    // Rows take the height of their text, all alike: the CJK faces need more
    // than 14 pixels.
    CheckListBox1->setUniformItemSizes(true);

    BitBtn1 = button(this, "BitBtn1", QStringLiteral("确定"), QStyle::SP_DialogOkButton,
                     QRect(234, 223, 81, 25));
    BitBtn1->setDefault(true);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("取消"), QStyle::SP_DialogCancelButton,
                     QRect(321, 223, 81, 25));
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmSTGL::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmSTGL::centreOver(QWidget* mainWindow) {
    if (!mainWindow)
        return;
    QRect frame = frameGeometry();
    // The whole frame, title bar included, is centred on the main window's frame.
    frame.moveCenter(mainWindow->frameGeometry().center());
    move(frame.topLeft());
}

void TFrmSTGL::FormCreate() {
    for (const QString& type : LoadFilterTypes(DataModule1->ADOQuery2)) {
        auto* item = new QListWidgetItem(type, CheckListBox1);
        // The user-checkable flag lets the user untick a type; every type starts ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

int TFrmSTGL::RadioGroup1ItemIndex() const {
    return scopeItems_->checkedId();
}

void TFrmSTGL::SetRadioGroup1ItemIndex(int index) {
    // An index with no button, such as 5, leaves the selection as it was.
    if (QAbstractButton* item = scopeItems_->button(index))
        item->setChecked(true);
}

QStringList TFrmSTGL::TickedTypes() const {
    QStringList types;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            types << CheckListBox1->item(i)->text();
    return types;
}

FilterSettings TFrmSTGL::settings() const {
    // typeItems counts every listed type, ticked or not, so an empty list tells FilterPaper that
    // types narrow nothing.
    return {FilterScope(RadioGroup1ItemIndex()), CheckListBox1->count(), TickedTypes()};
}

void TFrmSTGL::BitBtn1Click() {
    const FilterOutcome outcome =
        FilterPaper(ShownPaperNumbers(), settings(), DataModule1->ADOQuery2);
    if (outcome.refusal) {
        // The dialog stays open with the choices as the user left them.
        ShowMessage(outcome.refusal->text, outcome.refusal->caption, outcome.refusal->icon);
        return;
    }
    // FilteredPaper keeps the shown paper's page mode and titles the result "试题过滤".
    paper_ = FilteredPaper(CurrentPaper().Request, outcome.numbers);
    accept();
}
