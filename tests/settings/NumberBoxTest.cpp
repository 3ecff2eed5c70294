// The number box of the appearance dialog: what it holds for a text, when it
// brings the number into its range, and which changes it reports.

#include "AppearanceNumberBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* text;
    int value;
};

class NumberBoxText : public ::testing::TestWithParam<TextCase> {};

} // namespace

// Any number typed counts as it is; text that is not a number counts as the minimum.
TEST_P(NumberBoxText, HoldsTheTypedNumber) {
    TNumberBox box(120, 400, 120);
    box.findChild<QLineEdit*>()->setText(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(box.Value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberBoxText,
                         ::testing::Values(TextCase{"200", 200}, TextCase{"1000", 1000},
                                           TextCase{"1", 1}, TextCase{"-5", -5},
                                           TextCase{"+150", 150}, TextCase{"", 120},
                                           TextCase{"-", 120}, TextCase{" 130 ", 130}));

TEST(NumberBox, RefusesTypedCharactersThatMakeNoNumber) {
    TNumberBox box(10, 48, 14);
    box.show();
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, QStringLiteral("2x0.5"));
    EXPECT_EQ(box.text(), QStringLiteral("205"));
    EXPECT_EQ(box.Value(), 205);
}

TEST(NumberBox, SetValueAndStepsStayInRange) {
    TNumberBox box(10, 48, 10);
    const std::pair<int, int> set[] = {{20, 20}, {99, 48}, {-3, 10}, {10, 10}};
    for (const auto& [value, shown] : set) {
        box.SetValue(value);
        EXPECT_EQ(box.Value(), shown) << value;
    }
    box.findChild<QLineEdit*>()->setText(QStringLiteral("1000"));
    box.stepBy(1); // from a number outside the range, a step lands inside it
    EXPECT_EQ(box.Value(), 48);
    box.stepBy(-40);
    EXPECT_EQ(box.Value(), 10);
    box.stepBy(-1);
    EXPECT_EQ(box.Value(), 10);
}

TEST(NumberBox, LeavingTheBoxBringsItsNumberIntoRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "400"}, {"5", "120"}, {"250", "250"}, {"", ""}};
    for (const auto& [typed, left] : cases) {
        TNumberBox box(120, 400, 140);
        box.findChild<QLineEdit*>()->setText(QString::fromUtf8(typed));
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(&box, &out);
        EXPECT_EQ(box.text(), QString::fromUtf8(left)) << typed;
    }
}

// A change of the number is reported once; a text with the same number is not
// a change.
TEST(NumberBox, ReportsEachChangeOfTheNumber) {
    TNumberBox box(120, 400, 140);
    QSignalSpy changes(&box, &TNumberBox::changed);
    QLineEdit* edit = box.findChild<QLineEdit*>();
    for (const char* text : {"1", "10", "100", "1000", "+1000", "", "-", "150"})
        edit->setText(QString::fromUtf8(text));
    box.SetValue(150);
    box.stepBy(1);
    QList<int> reported;
    for (const QList<QVariant>& change : changes)
        reported << change.at(0).toInt();
    EXPECT_EQ(reported, QList<int>({1, 10, 100, 1000, 120, 150, 151}));
}
