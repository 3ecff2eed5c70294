#include "JMSZ.h"

#include "Beep.h"
#include "DataModule.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ScoreArrows.h"
#include "ScoreStore.h"
#include "ScoreText.h"
#include "SettingsCommands.h"
#include "UISet.h"
#include "WriteTransaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace {

const QString DefaultScore = QStringLiteral("1.0");

QFont dialogFont(QFont base) {
    // 宋体 where it is installed; the CJK font of the system elsewhere.
    base.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")});
    base.setPixelSize(14);
    return base;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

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
    setFont(dialogFont(font()));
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

    BitBtn3 = button(TabSheet2, "BitBtn3", QStringLiteral("答题界面设置"), {200, 104, 145, 25});
    BitBtn1 = button(this, "BitBtn1", QStringLiteral("确定"), {414, 311, 97, 25});
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    BitBtn2 = button(this, "BitBtn2", QStringLiteral("取消"), {517, 311, 97, 25});
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmJMSZ::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TFrmJMSZ::BitBtn3Click);
}

void TFrmJMSZ::FormCreate() {
    const QStringList types = ScoreStore::LoadTypes(DataModule1->ADOQuery2);
    for (int row = 0; row < types.size(); ++row)
        addRow(row, types[row]);
}

void TFrmJMSZ::addRow(int row, const QString& type) {
    const QPoint at = rowPlace(row);

    auto* label = new QLabel(type, TabSheet1);
    label->setTextFormat(Qt::PlainText); // a type name is a name, never markup
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setIndent(4); // a little room between the name and its edit
    label->setGeometry(at.x(), at.y() + 3, 100, label->sizeHint().height());

    auto* edit = new QLineEdit(DefaultScore, TabSheet1);
    const int height = edit->sizeHint().height();
    edit->setGeometry(at.x() + 100, at.y(), 50, height);
    connect(edit, &QLineEdit::textChanged, this, [this, row] { ActChangeExecute(row); });

    auto* arrows = new TScoreArrows(TabSheet1);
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
    QLineEdit* edit = Edits.at(size_t(row));
    if (const std::optional<QString> next = ScoreText::Step(edit->text(), direction))
        edit->setText(*next);
    else
        Beep();
}

void TFrmJMSZ::ActChangeExecute(int row) {
    QLineEdit* edit = Edits.at(size_t(row));
    if (ScoreText::Parse(edit->text()))
        return;
    // Not a number, not even for a moment: the field is never left empty or invalid.
    Beep();
    edit->setText(DefaultScore);
}

void TFrmJMSZ::BitBtn1Click() {
    std::vector<double> scores;
    for (size_t row = 0; row < Edits.size(); ++row) {
        const std::optional<double> score = ScoreText::Parse(Edits[row]->text());
        if (!score) {
            ShowMessage(QStringLiteral("“%1”的分数“%2”不是一个数，请重新输入。")
                            .arg(Labels[row]->text().trimmed(), Edits[row]->text()),
                        QStringLiteral("分数错误"), MsgIcon::Warning);
            Edits[row]->setFocus();
            return;
        }
        scores.push_back(*score);
    }
    // Every score is stored, or none: grading never weighs with half a change.
    TWriteTransaction transaction(DataModule1->ADOConnection1);
    for (size_t row = 0; row < scores.size(); ++row)
        ScoreStore::Store(DataModule1->ADOQuery2, Labels[row]->text().trimmed(), scores[row]);
    transaction.Commit();
    ShowMessage(QStringLiteral("分数设置保存成功！"), QStringLiteral("操作成功"),
                MsgIcon::Information);
    accept();
}

void TFrmJMSZ::BitBtn3Click() {
    TFrmUISet appearance(this);
    if (RunModal(appearance) == QDialog::Accepted && mainBrowser_)
        ReloadShownPaper(*mainBrowser_);
}
