/*
 * Builds the user settings dialog: a tab of score rows, one per question type loaded from 类型说明,
 * and a tab whose button opens the appearance dialog. Each row is a label, a TScoreEdit and a
 * TScoreArrows pair, kept at the same index in Labels, Edits and Arrows. The row index captured by
 * each signal's lambda ties that row's arrows and edit back to it. Arrows step the edit's text
 * through ScoreText::Step, leaving an edit checks it, and "确定" checks every row before storing all
 * scores in one transaction.
 */
#include "JMSZ.h"

#include "Beep.h"
#include "DataModule.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ScoreArrows.h"
#include "ScoreEdit.h"
#include "ScoreStore.h"
#include "ScoreText.h"
#include "SettingsCommands.h"
#include "UISet.h"
#include "WriteTransaction.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

// The top left corner of row `row`: three rows to a line, 200 pixels apart,
// lines 30 pixels apart from 18 down. Rows below the page's edge are cut off.
QPoint rowPlace(int row) {
    return {200 * (row % 3), 18 + 30 * (row / 3)};
}

} // namespace

TFrmJMSZ::TFrmJMSZ(QWidget* parent, TBrowserHost* mainBrowser)
    : QDialog(parent)
    , mainBrowser_(mainBrowser) {
    buildForm();
    FormCreate();
}

void TFrmJMSZ::buildForm() {
    setWindowTitle(QStringLiteral("用户设置"));
    setFont(DialogFont(font()));
    setFixedSize(628, 362);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(4, 8, 610, 297);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("分数设置"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("界面设置"));
    PageControl1->setCurrentIndex(0);

    BitBtn3 = AddButton(TabSheet2, "BitBtn3", QStringLiteral("答题界面设置"), {200, 104, 145, 25});
    BitBtn1 = AddButton(this, "BitBtn1", QStringLiteral("确定"), {414, 311, 97, 25});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn2 = AddButton(this, "BitBtn2", QStringLiteral("取消"), {517, 311, 97, 25});
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmJMSZ::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmJMSZ::BitBtn3Click);
}

void TFrmJMSZ::FormCreate() {
    // The loaded order fixes each row's index, which the lambdas and the store loop in
    // BitBtn1Click both rely on.
    const std::vector<ScoreStore::TypeScore> rows = ScoreStore::Load(DataModule1->ADOQuery2);
    for (size_t row = 0; row < rows.size(); ++row)
        addRow(int(row), rows[row].type, rows[row].score);
}

void TFrmJMSZ::addRow(int row, const QString& type, double score) {
    const QPoint at = rowPlace(row);

    auto* label = new QLabel(type, TabSheet1);
    label->setTextFormat(Qt::PlainText); // a type name is a name, never markup
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(4); // a little room between the name and its edit
    // The label is 3 pixels below the edit's top and 100 wide, so it ends where the edit at x +
    // 100 begins.
    label->setGeometry(at.x(), at.y() + 3, 100, label->sizeHint().height());

    auto* edit = new TScoreEdit(TabSheet1);
    edit->SetScore(ScoreText::Show(score));
    const int height = edit->sizeHint().height();
    edit->setGeometry(at.x() + 100, at.y(), 50, height);
    // The vectors are only appended to, so the captured index keeps pointing at this row's edit.
    connect(edit, &TScoreEdit::left, this, [this, row] { ActChangeExecute(row); });

    auto* arrows = new TScoreArrows(TabSheet1);
    // The arrows reach one pixel above and one below the edit, spanning its height plus two.
    arrows->setGeometry(at.x() + 150, at.y() - 1, 20, height + 2);
    connect(arrows, &TScoreArrows::up, this, [this, row] { ActUPExecute(row); });
    connect(arrows, &TScoreArrows::down, this, [this, row] { ActDownExecute(row); });

    Labels.push_back(label);
    Edits.push_back(edit);
    Arrows.push_back(arrows);
}

void TFrmJMSZ::ActUPExecute(int row) {
    step(row, 1);
}

void TFrmJMSZ::ActDownExecute(int row) {
    step(row, -1);
}

void TFrmJMSZ::step(int row, int direction) {
    TScoreEdit* edit = Edits.at(size_t(row));
    // A non-number, or a step past Highest or Lowest, leaves the text and beeps: "99.5" up would
    // give 100.5 and beeps, while "2" up gives "3.0".
    if (const std::optional<QString> next = ScoreText::Step(edit->text(), direction))
        edit->SetScore(*next);
    else
        Beep();
}

bool TFrmJMSZ::ActChangeExecute(int row) {
    return Edits.at(size_t(row))->Check();
}

void TFrmJMSZ::BitBtn1Click() {
    // Every row is checked, so each one that went back beeps.
    bool valid = true;
    for (size_t row = 0; row < Edits.size(); ++row)
        valid = ActChangeExecute(int(row)) && valid;
    if (!valid)
        return;
    // Every score is stored, or none: grading never weighs with half a change.
    TWriteTransaction transaction(DataModule1->ADOConnection1);
    for (size_t row = 0; row < Edits.size(); ++row)
        ScoreStore::Store(DataModule1->ADOQuery2, Labels[row]->text().trimmed(),
                          *ScoreText::Parse(Edits[row]->text()));
    transaction.Commit();
    ShowMessage(QStringLiteral("分数设置保存成功！"), QStringLiteral("操作成功"),
                MsgIcon::Information);
    accept();
}

void TFrmJMSZ::BitBtn3Click() {
    TFrmUISet appearance(this);
    // The paper shown in the main browser is restyled only after an OK and only when a browser was
    // given; a cancel leaves it alone.
    if (RunModal(appearance) == QDialog::Accepted && mainBrowser_)
        ApplyStyleToShownPaper(*mainBrowser_);
}
