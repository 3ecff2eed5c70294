/*
 * The mock exam dialog: the constructor lays out four tabs and a button row, then fills the
 * sources, subjects and quantity fields from choices read from the database. "开始考试" gathers the
 * controls into MockExamSettings, passes them with the dialog's generator to DrawPaper, and then
 * either shows the refusal and stays open or stores the paper and accepts. SourceBoxes,
 * SubjectBoxes and QuantityFields are index-aligned with choices_.sources, choices_.subjects and
 * choices_.types, and settings() depends on that.
 */
#include "MLKC.h"

#include "DataModule.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "MockExamLayout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int width) {
    // The button gets an empty rect because the row layout places it; only its width is fixed
    // here.
    QPushButton* b = AddButton(parent, name, caption, QRect());
    b->setFixedWidth(width);
    b->setMinimumHeight(25);
    return b;
}

// The field's text as the user left it: anything but a whole number counts as 0.
int quantityOf(const QSpinBox* field) {
    bool ok = false;
    const int quantity = field->cleanText().trimmed().toInt(&ok);
    // The text is read rather than value(), so uncommitted typing counts: "12" gives 12, text that
    // is not a number gives 0, and a number is kept within 0 to the field's maximum.
    return ok ? std::clamp(quantity, 0, field->maximum()) : 0;
}

} // namespace

TFrmMLKC::TFrmMLKC(QWidget* parent)
    : QDialog(parent) {
    // buildForm must come first: FormCreate fills TabSheet2, ScrollBox1, TabSheet4 and
    // ExamTimeField, which buildForm creates.
    buildForm();
    FormCreate();
}

void TFrmMLKC::buildForm() {
    MakeFixedDialog(*this, QStringLiteral("模拟考场"), 561, 354);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = AddTab(PageControl1, "TabSheet1", QStringLiteral("试题范围"));
    TabSheet2 = AddTab(PageControl1, "TabSheet2", QStringLiteral("试题来源"));
    TabSheet3 = AddTab(PageControl1, "TabSheet3", QStringLiteral("试题科目"));
    TabSheet4 = AddTab(PageControl1, "TabSheet4", QStringLiteral("设置题量"));
    // AddScopeGroup sets scopeItems_ through its reference parameter; RadioGroup1ItemIndex and
    // SetRadioGroup1ItemIndex read that pointer.
    RadioGroup1 = MockExamLayout::AddScopeGroup(TabSheet1, scopeItems_);
    // The subjects' area is kept in ScrollBox1, while the sources' area is made in FormCreate and
    // held only there.
    ScrollBox1 = MockExamLayout::AddBoxArea(TabSheet3);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    PageControl1->setCurrentIndex(0);

    BitBtn1 = button(this, "BitBtn1", QStringLiteral("开始考试"), 114);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("取消"), 81);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmMLKC::BitBtn1Click);
    // Cancel rejects without drawing, so Paper() stays empty.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    ExamTimeField = new QSpinBox(this);
    ExamTimeField->setObjectName(QStringLiteral("ExamTimeField"));
    // At 0 the field shows 不限时 instead of a number, matching ExamMinutes' meaning of no limit.
    ExamTimeField->setRange(0, LongestExamMinutes);
    ExamTimeField->setSuffix(QStringLiteral(" 分钟"));
    ExamTimeField->setSpecialValueText(QStringLiteral("不限时"));
    ExamTimeField->setMinimumWidth(96);
    auto* timeLabel = new QLabel(QStringLiteral("考试时间："), this);
    timeLabel->setBuddy(ExamTimeField);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addWidget(timeLabel);
    buttons->addWidget(ExamTimeField);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
}

void TFrmMLKC::FormCreate() {
    // Raises DbError from the constructor; choices_ is kept so settings() can map box positions
    // back to names and numbers.
    choices_ = LoadMockExamChoices(DataModule1->ADOQuery2);
    // The loader already limits examMinutes to 0 to LongestExamMinutes, so it fits the field's
    // range.
    ExamTimeField->setValue(choices_.examMinutes);
    QScrollArea* sources = MockExamLayout::AddBoxArea(TabSheet2);
    for (const MockCategory& source : choices_.sources)
        SourceBoxes.push_back(MockExamLayout::AddBox(sources, source.name));
    for (const MockCategory& subject : choices_.subjects)
        SubjectBoxes.push_back(MockExamLayout::AddBox(ScrollBox1, subject.name));
    QGridLayout* grid = MockExamLayout::AddQuantityGrid(TabSheet4);
    for (int i = 0; i < choices_.types.size(); ++i) {
        QLabel* label = nullptr;
        // Index i decides the place in the grid, two fields to a row.
        QuantityFields.push_back(MockExamLayout::AddQuantity(grid, i, choices_.types[i], label));
        TypeLabels.push_back(label);
    }
}

int TFrmMLKC::ExamMinutes() const {
    return ExamTimeField->value();
}

int TFrmMLKC::RadioGroup1ItemIndex() const {
    // The group is exclusive and starts with id 0 checked, so the result is an id 0 to 2.
    return scopeItems_->checkedId();
}

void TFrmMLKC::SetRadioGroup1ItemIndex(int index) {
    // An index that has no item leaves the selection unchanged.
    if (QAbstractButton* item = scopeItems_->button(index))
        item->setChecked(true);
}

MockExamSettings TFrmMLKC::settings() const {
    MockExamSettings s;
    // The item ids 0 to 2 match the MockScope values.
    s.scope = MockScope(RadioGroup1ItemIndex());
    // The offered count, not the ticked count: DrawPaper refuses when no source box is offered.
    s.sourceBoxes = int(SourceBoxes.size());
    // The names as read, not the captions, which double any "&".
    for (size_t i = 0; i < SourceBoxes.size(); ++i)
        if (SourceBoxes[i]->isChecked())
            s.sources << choices_.sources[i].name;
    std::vector<int> ticked;
    for (size_t i = 0; i < SubjectBoxes.size(); ++i)
        if (SubjectBoxes[i]->isChecked())
            ticked.push_back(choices_.subjects[i].number);
    // With every box ticked (or none offered) the optional stays empty and nothing is narrowed. Of
    // 5 boxes with 3 ticked, those 3 numbers narrow the draw. With none ticked, the empty list
    // narrows it to nothing.
    if (ticked.size() < SubjectBoxes.size())
        s.subjects = std::move(ticked);
    for (size_t i = 0; i < QuantityFields.size(); ++i)
        s.quantities.push_back({choices_.types[qsizetype(i)], quantityOf(QuantityFields[i])});
    return s;
}

void TFrmMLKC::BitBtn1Click() {
    // random_ lives as long as the dialog, so a retry after a refusal draws anew. A DbError from
    // DrawPaper leaves the click without changing paper_.
    const PaperDraw draw = DrawPaper(settings(), DataModule1->ADOQuery2, random_);
    if (draw.refusal) {
        ShowMessage(draw.refusal->text, draw.refusal->caption, draw.refusal->icon);
        return;
    }
    // paper_ is set only after a successful draw, just before the dialog closes as Accepted.
    paper_ = MockExamPaper(draw.numbers);
    accept();
}
