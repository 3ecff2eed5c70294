// The mock exam dialog: what it offers when it opens, the messages of its
// checks, and how it hands the drawn paper over or leaves it alone.

#include "DataError.h"
#include "DialogChecks.h"
#include "Global.h"
#include "MLKC.h"
#include "MockExamTest.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "QuestionPage.h"
#include "ScriptedUi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

// Works for any range of control pointers with text(), such as radio buttons or check boxes.
QStringList captions(const auto& controls) {
    QStringList texts;
    for (const auto* c : controls)
        texts << c->text();
    return texts;
}

// The four top categories. They are expected both as source boxes and, as the root's children, as
// subject boxes.
const QStringList Sources = {QStringLiteral("科目一"), QStringLiteral("科目二"),
                             QStringLiteral("科目三"), QStringLiteral("科目四")};

// Sets the quantity of the field for `type`.
void ask(TFrmMLKC& d, const QString& type, int quantity) {
    // A type missing from MockTypes gives -1; ASSERT_GE then fails and returns from this function
    // without setting a field.
    const qsizetype i = MockTypes().indexOf(type);
    ASSERT_GE(i, 0);
    // Relies on the quantity fields following MockTypes in order, which the opening test checks
    // through the labels and the field count.
    d.QuantityFields[size_t(i)]->setValue(quantity);
}

// Ticks only the named boxes.
void tickOnly(const std::vector<QCheckBox*>& boxes, const QStringList& names) {
    // Compares against the displayed caption, so a name with "&" must be given as shown, with
    // "&&". An empty list unticks every box.
    for (QCheckBox* box : boxes)
        box->setChecked(names.contains(box->text()));
}

class DialogTest : public MockExamTest {
protected:
    ScriptedUi ui;
};

} // namespace

TEST_F(DialogTest, OpensWithEverythingFromTheDatabaseAndTheDefaults) {
    TFrmMLKC d;
    ExpectDialogLook(d, QStringLiteral("模拟考场"), QSize(561, 354), DialogSizing::Unchecked);

    // Four tabs in a fixed order, each holding its named sheet, with the first one open.
    ASSERT_EQ(d.PageControl1->count(), 4);
    const QStringList tabs = {QStringLiteral("试题范围"), QStringLiteral("试题来源"),
                              QStringLiteral("试题科目"), QStringLiteral("设置题量")};
    const QWidget* sheets[] = {d.TabSheet1, d.TabSheet2, d.TabSheet3, d.TabSheet4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.PageControl1->tabText(i), tabs[i]);
        EXPECT_EQ(d.PageControl1->widget(i), sheets[i]);
    }
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);

    EXPECT_TRUE(d.RadioGroup1->title().isEmpty());
    EXPECT_EQ(captions(d.RadioGroup1->findChildren<QRadioButton*>()),
              (QStringList{QStringLiteral("全部试题"), QStringLiteral("收藏夹"),
                           QStringLiteral("错题重做")}));
    // Index 0 is 全部试题; 1 is 收藏夹 and 2 is 错题重做, as the checks below use them.
    EXPECT_EQ(d.RadioGroup1ItemIndex(), 0);

    EXPECT_EQ(captions(d.SourceBoxes), Sources);
    EXPECT_EQ(captions(d.SubjectBoxes), Sources); // the root's children
    for (const QCheckBox* box : d.SourceBoxes)
        EXPECT_TRUE(box->isChecked() && d.TabSheet2->isAncestorOf(box));
    for (const QCheckBox* box : d.SubjectBoxes)
        EXPECT_TRUE(box->isChecked() && d.ScrollBox1->isAncestorOf(box));

    EXPECT_EQ(captions(d.TypeLabels), MockTypes());
    ASSERT_EQ(d.QuantityFields.size(), size_t(MockTypes().size()));
    // Every field starts at 0, within 0 to 300.
    for (const QSpinBox* field : d.QuantityFields) {
        EXPECT_EQ(field->value(), 0);
        EXPECT_EQ(field->minimum(), 0);
        EXPECT_EQ(field->maximum(), 300);
        EXPECT_TRUE(d.TabSheet4->isAncestorOf(field));
    }

    EXPECT_EQ(d.BitBtn1->text(), QStringLiteral("开始考试"));
    EXPECT_TRUE(d.BitBtn1->isDefault());
    EXPECT_FALSE(d.BitBtn1->icon().isNull());
    EXPECT_EQ(d.BitBtn2->text(), QStringLiteral("取消"));
    // Opening the dialog shows no message.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// The checks of "开始考试": each shows its message, keeps the dialog open and
// leaves the paper as it was.
struct CheckCase {
    const char* name;
    // Optional; it runs before the dialog is constructed, since the dialog reads its boxes from
    // the database when built.
    std::function<void(DialogTest&)> data; // changes to the data file before opening
    std::function<void(TFrmMLKC&)> user;   // what the user sets before "开始考试"
    QString text;
    QString caption;
    MsgIcon icon;
};

// The using-declarations make sql and useBank public, so a data function given a DialogTest& can
// call them after a static_cast. The cast is valid because the object is always a CheckTest.
class CheckTest : public DialogTest, public ::testing::WithParamInterface<CheckCase> {
public:
    using DialogTest::sql;
    using DialogTest::useBank;
};

TEST_P(CheckTest, ShowsItsMessageAndStaysOpen) {
    const CheckCase& c = GetParam();
    if (c.data)
        c.data(*this);
    // A marker paper, so the test can see that a refused start leaves the current paper as it was.
    SetPaper({999});
    TFrmMLKC dialog;
    const int result = RunAsUser(dialog, [&](TFrmMLKC& d) {
        c.user(d);
        d.BitBtn1->click();
        // Checked inside the run: the click must not close the dialog.
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_NE(result, QDialog::Accepted);
    // Exactly one message, so each check stops at the first failing condition.
    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, c.text);
    EXPECT_EQ(ui.Shown()[0].caption, c.caption);
    EXPECT_EQ(ui.Shown()[0].icon, c.icon);
    // The dialog hands over no paper when a check fails.
    EXPECT_TRUE(dialog.Paper().XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
}

namespace {

constexpr char16_t NoScope[] = u"没有符合试题范围要求的题目！";

// The icon defaults to Question and the data change to none. Parameters that are omitted must come
// last, which is why data follows icon.
CheckCase check(const char* name, std::function<void(TFrmMLKC&)> user, const char16_t* text,
                const char16_t* caption, MsgIcon icon = MsgIcon::Question,
                std::function<void(DialogTest&)> data = {}) {
    return {name,
            std::move(data),
            std::move(user),
            QString::fromUtf16(text),
            QString::fromUtf16(caption),
            icon};
}

// Asks for one 单选题, so the quantity check passes and the case reaches the check it is named for.
void oneSingle(TFrmMLKC& d) {
    ask(d, QStringLiteral("单选题"), 1);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Checks, CheckTest,
    ::testing::Values(
        check("no_source_box", oneSingle, u"缺少试题来源或者试题科目，将不能正确地生成试卷！",
              u"缺少项目", MsgIcon::Warning,
              [](DialogTest& t) { static_cast<CheckTest&>(t).useBank(MockBank(false)); }),
        check(
            "every_quantity_zero", [](TFrmMLKC&) {}, u"试题数量不能全部为0！", u"缺少题量",
            MsgIcon::Warning),
        check(
            "quantity_not_a_whole_number",
            [](TFrmMLKC& d) {
                // Text that is not a number in the first field and an empty second field count as
                // no quantity, so every quantity is still zero.
                d.QuantityFields[0]->findChild<QLineEdit*>()->setText(QStringLiteral("3x"));
                d.QuantityFields[1]->findChild<QLineEdit*>()->setText(QString());
            },
            u"试题数量不能全部为0！", u"缺少题量", MsgIcon::Warning),
        check(
            "every_source_unticked",
            [](TFrmMLKC& d) {
                oneSingle(d);
                tickOnly(d.SourceBoxes, {});
            },
            u"请选择试题来源！", u"没有选择试题来源"),
        check(
            "source_without_sections",
            [](TFrmMLKC& d) {
                oneSingle(d);
                // 科目三 has no sections, so ticking it alone leaves no subject.
                tickOnly(d.SourceBoxes, {QStringLiteral("科目三")});
            },
            u"没有符合要求的试题科目！", u"没有试题科目"),
        check(
            "every_subject_unticked",
            [](TFrmMLKC& d) {
                oneSingle(d);
                tickOnly(d.SubjectBoxes, {});
            },
            u"没有符合要求的试题科目！", u"没有试题科目"),
        check(
            "sections_without_questions",
            [](TFrmMLKC& d) {
                oneSingle(d);
                tickOnly(d.SourceBoxes, {QStringLiteral("科目四")});
            },
            u"没有符合要求的题目！", u"没有题目"),
        check(
            "no_favourite_among_candidates",
            [](TFrmMLKC& d) {
                oneSingle(d);
                // Question 1 belongs to a chapter, 57 is a group member that does not lead, and 67
                // is from a source left out. None of them is a candidate, so the favourite scope
                // is empty.
                d.SetRadioGroup1ItemIndex(1);
            },
            NoScope, u"没有题目", MsgIcon::Question,
            [](DialogTest& t) {
                static_cast<CheckTest&>(t).sql(
                    QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(1,57,67)"));
            }),
        check(
            "nothing_answered_wrong",
            [](TFrmMLKC& d) {
                oneSingle(d);
                d.SetRadioGroup1ItemIndex(2);
            },
            NoScope, u"没有题目", MsgIcon::Question,
            [](DialogTest& t) {
                // These rows leave no candidate within the 错题重做 scope.
                static_cast<CheckTest&>(t).sql(
                    QStringLiteral("INSERT INTO 测试题目 VALUES(1,2,-1),(1,67,0)"));
            }),
        check(
            "asked_types_without_candidates",
            [](TFrmMLKC& d) {
                ask(d, QStringLiteral("主观题"), 2);
                // 科目一 alone has no 主观题 candidate, so the one type that was asked for has none.
                tickOnly(d.SourceBoxes, {QStringLiteral("科目一")});
            },
            u"所设题量的题型中没有符合试题范围要求的题目！", u"没有题目")),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, StartHandsTheDrawnPaperOverAndItBuilds) {
    SetPaper({999});
    TFrmMLKC dialog;
    // Three 单选题 and ten 多选题 are asked for. Only four 多选题 exist, so the paper holds seven
    // questions.
    const int result = RunAsUser(dialog, [](TFrmMLKC& d) {
        ask(d, QStringLiteral("单选题"), 3);
        ask(d, QStringLiteral("多选题"), 10);
        d.BitBtn1->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    const std::vector<int> paper = dialog.Paper().Numbers();
    ASSERT_EQ(paper.size(), 7u);
    // leadsIn is ascending, as binary_search requires; the three singles are random but must be
    // candidates.
    const std::vector<int> singles = leadsIn(QStringLiteral("111,211"), QStringLiteral("单选题"));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(std::binary_search(singles.begin(), singles.end(), paper[i])) << paper[i];
    // The 多选题 follow the 单选题, in field order, and all four are taken.
    EXPECT_EQ(std::vector<int>(paper.begin() + 3, paper.end()), (std::vector<int>{52, 53, 54, 55}));

    // What the main window then does with it.
    BuildQuestionPage(dialog.Paper());
    EXPECT_TRUE(CurrentPaper().PaperShown);
    EXPECT_EQ(CurrentPaper().ShiTiList.size(), 7u);
    EXPECT_EQ(CurrentPaper().Request.PageMode, TPageMode::MockExam);
    // Drops the built paper, so the next test does not find it current.
    DropCurrentPaper();
}

TEST_F(DialogTest, TheKeysAndButtonsCloseAsTheySay) {
    struct Case {
        const char* name;
        std::function<void(TFrmMLKC&)> close;
        int result;
    };
    const Case cases[] = {
        {"取消", [](TFrmMLKC& d) { d.BitBtn2->click(); }, QDialog::Rejected},
        {"Esc", [](TFrmMLKC& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
        {"Enter", [](TFrmMLKC& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPaper({999});
        TFrmMLKC dialog;
        const int result = RunAsUser(dialog, [&](TFrmMLKC& d) {
            ask(d, QStringLiteral("填空题"), 2);
            c.close(d);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(dialog.isVisible());
        // The paper handed over; the current one stays until the caller builds it.
        const std::vector<int> expected =
            c.result == QDialog::Accepted ? std::vector<int>{59, 60} : std::vector<int>{};
        EXPECT_EQ(dialog.Paper().Numbers(), expected);
        EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
    }
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(DialogTest, AFailingStatementLeavesThePaperAndTheDialog) {
    SetPaper({999});
    TFrmMLKC d;
    d.show();
    ask(d, QStringLiteral("单选题"), 1);
    d.SetRadioGroup1ItemIndex(2);
    // With 错题重做 as the scope, the start must read this table. Dropping it makes the start throw,
    // with the dialog still open.
    sql(QStringLiteral("DROP TABLE 测试题目"));
    EXPECT_THROW(d.BitBtn1Click(), DbError);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.Paper().XiaoTiList.empty());
    EXPECT_EQ(PaperNumbers(), std::vector<int>{999});
}

TEST_F(DialogTest, CaptionsShowCategoryNamesAsTheyAre) {
    // The source box for category 20 is the second box.
    sql(QStringLiteral("UPDATE 题目类别 SET 名称='科目&二' WHERE 编号=20"));
    TFrmMLKC d;
    // A lone "&" would become a shortcut mark; the box shows it as it is.
    EXPECT_EQ(d.SourceBoxes[1]->text(), QStringLiteral("科目&&二"));
    EXPECT_EQ(d.SubjectBoxes[1]->text(), QStringLiteral("科目&&二"));
    // Ticks by the caption as shown, with "&&". The draw still finds category 20 by its real name
    // and takes its 主观题, 64.
    tickOnly(d.SourceBoxes, {QStringLiteral("科目&&二")});
    ask(d, QStringLiteral("主观题"), 1);
    d.BitBtn1Click();
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(d.Paper().Numbers(), std::vector<int>{64});
}

TEST_F(DialogTest, EveryOpeningStartsAfresh) {
    {
        TFrmMLKC first;
        first.SetRadioGroup1ItemIndex(2);
        tickOnly(first.SourceBoxes, {});
        tickOnly(first.SubjectBoxes, {});
        ask(first, QStringLiteral("单选题"), 5);
    }
    TFrmMLKC second;
    EXPECT_EQ(second.RadioGroup1ItemIndex(), 0);
    for (const QCheckBox* box : second.SourceBoxes)
        EXPECT_TRUE(box->isChecked());
    for (const QCheckBox* box : second.SubjectBoxes)
        EXPECT_TRUE(box->isChecked());
    for (const QSpinBox* field : second.QuantityFields)
        EXPECT_EQ(field->value(), 0);
}
