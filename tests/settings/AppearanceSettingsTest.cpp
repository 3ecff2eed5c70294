// The appearance dialog: its controls set from the current values, each change
// shown in a rebuilt preview, the defaults, and what "确定" and "取消" leave.

#include "AppearanceNumberBox.h"
#include "AppearanceSwatch.h"
#include "BrowserHost.h"
#include "DataError.h"
#include "Global.h"
#include "PaperList.h"
#include "SettingsCommands.h"
#include "SettingsTest.h"
#include "UISet.h"

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWebEngineView>
#include <algorithm>

namespace {

class AppearanceTest : public SettingsTest {
protected:
    // A value of the preview page.
    static QString page(TFrmUISet& d, const QString& statement) {
        return d.WebBrowser1->RunScript(statement).toString();
    }
    // A computed style property of the first element that `selector` finds.
    static QString computed(TFrmUISet& d, const QString& selector, const QString& property) {
        return page(d, QStringLiteral("getComputedStyle(document.querySelector('%1')).%2")
                           .arg(selector, property));
    }
    // The first installed font that is not `other`.
    static QString anotherFont(const TFrmUISet& d, const QString& other) {
        for (int i = 0; i < d.ComboBox1->count(); ++i)
            if (d.ComboBox1->itemText(i) != other)
                return d.ComboBox1->itemText(i);
        return {};
    }
    static void choose(TFrmUISet& d, const QString& font) {
        const int index = d.ComboBox1->findText(font);
        ASSERT_GE(index, 0);
        d.ComboBox1->setCurrentIndex(index);
        emit d.ComboBox1->activated(index);
    }

    QByteArray mainCss() { return ReadAll(folder->File(QStringLiteral("css/Main.css"))); }
};

// A paper that links the stylesheet as question pages do, with a tick box
// and a text field.
const QByteArray PaperWithAnswers =
    "<html><head><link href=\"Main.css\" rel=\"stylesheet\" type=\"text/css\" /></head>"
    "<body><input type=\"checkbox\" id=\"tick\"><input type=\"text\" id=\"typed\"></body>"
    "</html>";

// How many links to Main.css the page holds.
int mainLinks(TBrowserHost& browser) {
    return browser
        .RunScript(QStringLiteral("document.querySelectorAll('link[href^=\"Main.css\"]').length"))
        .toInt();
}

// The font box offers every public font of the machine once, sorted by name
// whatever the case, and nothing else.
void expectFontListing(const QStringList& items) {
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    })) << items.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), items.size()) << "a font twice";
    const QStringList installed = QFontDatabase::families();
    for (const QString& item : items)
        EXPECT_TRUE(installed.contains(item) && !QFontDatabase::isPrivateFamily(item))
            << item.toStdString();
    for (const QString& family : installed) {
        if (!QFontDatabase::isPrivateFamily(family)) {
            EXPECT_TRUE(items.contains(family)) << family.toStdString();
        }
    }
    EXPECT_TRUE(items.contains(QStringLiteral("Noto Sans CJK SC"))); // the font the package brings
}

} // namespace

TEST_F(AppearanceTest, OpensWithTheControlsOfTheCurrentValues) {
    TFrmUISet d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("考试界面设置"));
    EXPECT_EQ(d.size(), QSize(915, 553));
    EXPECT_NE(d.minimumSize(), d.maximumSize()); // resizable
    EXPECT_EQ(d.font().pixelSize(), 11);
    EXPECT_EQ(d.font().families().value(0), QStringLiteral("Tahoma"));

    const std::tuple<QWidget*, QString, QRect> controls[] = {
        {d.ComboBox1, {}, {48, 12, 121, 21}},
        {d.SpinEdit2, {}, {222, 12, 75, 22}},
        {d.Panel2, {}, {366, 6, 43, 31}},
        {d.Panel3, {}, {466, 6, 43, 31}},
        {d.SpinEdit1, {}, {578, 12, 71, 22}},
        {d.BitBtn1, QStringLiteral("恢复默认值"), {655, 8, 82, 25}},
        {d.BitBtn2, QStringLiteral("确定"), {743, 8, 75, 25}},
        {d.BitBtn3, QStringLiteral("取消"), {824, 8, 75, 25}}};
    for (const auto& [control, caption, place] : controls) {
        EXPECT_EQ(control->parentWidget(), d.Panel1) << control->objectName().toStdString();
        EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), caption);
        }
    }
    const std::pair<QLabel*, QString> labels[] = {{d.Label1, QStringLiteral("字体")},
                                                  {d.Label2, QStringLiteral("字号")},
                                                  {d.Label3, QStringLiteral("字体颜色")},
                                                  {d.Label4, QStringLiteral("背景色")},
                                                  {d.Label5, QStringLiteral("行间距")}};
    const QPoint labelPlaces[] = {{18, 16}, {192, 16}, {312, 16}, {424, 16}, {536, 16}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i].first->text(), labels[i].second);
        EXPECT_EQ(labels[i].first->pos(), labelPlaces[i]);
    }
    EXPECT_TRUE(d.BitBtn2->isDefault());

    // The preview above a panel 48 pixels high at the bottom.
    d.show();
    EXPECT_EQ(d.Panel1->geometry(), QRect(0, 553 - 48, 915, 48));
    EXPECT_EQ(d.WebBrowserPlace->geometry(), QRect(0, 0, 915, 553 - 48));
    d.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.WebBrowserPlace->geometry(), QRect(0, 0, 1000, 700 - 48));
    EXPECT_EQ(d.WebBrowser1->View()->size(), QSize(1000, 700 - 48));

    EXPECT_FALSE(d.ComboBox1->isEditable());
    QStringList items;
    for (int i = 0; i < d.ComboBox1->count(); ++i)
        items << d.ComboBox1->itemText(i);
    expectFontListing(items);
    // 宋体 where it is installed, no selection elsewhere.
    EXPECT_EQ(d.ComboBox1->currentIndex(), items.indexOf(QStringLiteral("宋体")));

    EXPECT_EQ(std::make_pair(d.SpinEdit2->Minimum(), d.SpinEdit2->Maximum()),
              std::make_pair(10, 48));
    EXPECT_EQ(d.SpinEdit2->Value(), 14);
    EXPECT_EQ(std::make_pair(d.SpinEdit1->Minimum(), d.SpinEdit1->Maximum()),
              std::make_pair(120, 400));
    EXPECT_EQ(d.SpinEdit1->Value(), 140);
    EXPECT_EQ(d.Panel2->Color(), QColor(0, 0, 0));
    EXPECT_EQ(d.Panel3->Color(), QColor(0xC8, 0xED, 0xCC));

    // The size box went from 10 to 14: the toolbar size follows from it.
    Look expected = StoredLook();
    expected.toolbarFontSize = QStringLiteral("10px");
    EXPECT_EQ(CurrentLook(), expected);

    EXPECT_EQ(page(d, QStringLiteral("document.title")), QStringLiteral("界面设置"));
    EXPECT_EQ(computed(d, QStringLiteral("body"), QStringLiteral("backgroundColor")),
              QStringLiteral("rgb(200, 237, 204)"));
    EXPECT_EQ(computed(d, QStringLiteral(".TestContent"), QStringLiteral("lineHeight")),
              QStringLiteral("19.6px"));
    EXPECT_EQ(computed(d, QStringLiteral("#ToolBar1"), QStringLiteral("fontSize")),
              QStringLiteral("10px"));
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// The boxes start at their minimum and take the stored numbers, brought into
// their ranges; a box whose number changes applies it.
struct OpeningCase {
    const char* fontSize;
    const char* lineSpacing;
    int sizeBox;
    int spacingBox;
    const char* nowFontSize;
    const char* nowToolbar;
    const char* nowSpacing;
};

class OpeningTest : public SettingsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningTest, SetsTheBoxesFromTheStoredNumbers) {
    const OpeningCase& c = GetParam();
    UIFontSize = QString::fromUtf8(c.fontSize);
    UILineSpacing = QString::fromUtf8(c.lineSpacing);
    TFrmUISet d;
    EXPECT_EQ(d.SpinEdit2->Value(), c.sizeBox);
    EXPECT_EQ(d.SpinEdit1->Value(), c.spacingBox);
    EXPECT_EQ(UIFontSize, QString::fromUtf8(c.nowFontSize));
    EXPECT_EQ(UIToolbarFontSize, QString::fromUtf8(c.nowToolbar));
    EXPECT_EQ(UILineSpacing, QString::fromUtf8(c.nowSpacing));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTest,
    ::testing::Values(OpeningCase{"20px", "140", 20, 140, "20px", "16px", "140"},
                      OpeningCase{"12px", "140", 12, 140, "12px", "10px", "140"},
                      OpeningCase{"48px", "400", 48, 400, "48px", "44px", "400"},
                      OpeningCase{"60px", "1000", 48, 400, "48px", "44px", "400"},
                      OpeningCase{"14px", "200", 14, 200, "14px", "10px", "200"},
                      // Already at the boxes' start: no change, the values stay as stored.
                      OpeningCase{"10px", "120", 10, 120, "10px", "12px", "120"},
                      // Not of the stored form: the boxes stay at their start.
                      OpeningCase{"大", "宽", 10, 120, "大", "12px", "宽"}));

// The font size box: the size and the toolbar size four pixels smaller, never
// below 10, both shown in the preview.
struct SizeCase {
    int size;
    const char* fontSize;
    const char* toolbar;
};

class FontSizeTest : public SettingsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(FontSizeTest, SetsBothSizesAndShowsThem) {
    const SizeCase& c = GetParam();
    TFrmUISet d;
    d.SpinEdit2->SetValue(c.size);
    EXPECT_EQ(UIFontSize, QString::fromUtf8(c.fontSize));
    EXPECT_EQ(UIToolbarFontSize, QString::fromUtf8(c.toolbar));
    const auto style = [&d](const char* selector) {
        return d.WebBrowser1
            ->RunScript(QStringLiteral("getComputedStyle(document.querySelector('%1')).fontSize")
                            .arg(QLatin1String(selector)))
            .toString();
    };
    EXPECT_EQ(style(".TestContent"), QString::fromUtf8(c.fontSize));
    EXPECT_EQ(style(".TestMainTitle"), QString::fromUtf8(c.fontSize));
    EXPECT_EQ(style("#ToolBar1"), QString::fromUtf8(c.toolbar));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontSizeTest,
    ::testing::Values(SizeCase{48, "48px", "44px"}, SizeCase{10, "10px", "10px"},
                      SizeCase{20, "20px", "16px"}, SizeCase{15, "15px", "11px"},
                      SizeCase{13, "13px", "10px"}, SizeCase{99, "48px", "44px"}));

// The arrows and the keys step within the range; each step is a change.
TEST_F(AppearanceTest, ArrowKeysStepTheBoxes) {
    TFrmUISet d;
    QTest::keyClick(d.SpinEdit2, Qt::Key_Up);
    EXPECT_EQ(UIFontSize, QStringLiteral("15px"));
    EXPECT_EQ(UIToolbarFontSize, QStringLiteral("11px"));
    QTest::keyClick(d.SpinEdit1, Qt::Key_Down);
    EXPECT_EQ(UILineSpacing, QStringLiteral("139"));
    d.SpinEdit1->SetValue(400);
    QTest::keyClick(d.SpinEdit1, Qt::Key_Up);
    EXPECT_EQ(d.SpinEdit1->Value(), 400);
    EXPECT_EQ(UILineSpacing, QStringLiteral("400"));
    EXPECT_EQ(computed(d, QStringLiteral(".TestContent"), QStringLiteral("lineHeight")),
              QStringLiteral("60px")); // 400% of 15px
}

// A typed number counts at once, even outside the range; leaving the box brings
// it back into the range.
TEST_F(AppearanceTest, TypedLineSpacingIsBroughtIntoRangeOnLeavingTheBox) {
    TFrmUISet d;
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.SpinEdit1->setFocus();
    d.SpinEdit1->selectAll();
    QTest::keyClicks(d.SpinEdit1, QStringLiteral("1000"));
    EXPECT_EQ(d.SpinEdit1->text(), QStringLiteral("1000"));
    EXPECT_EQ(UILineSpacing, QStringLiteral("1000"));
    d.ComboBox1->setFocus(Qt::MouseFocusReason); // a click elsewhere
    EXPECT_TRUE(d.ComboBox1->hasFocus());
    EXPECT_EQ(d.SpinEdit1->text(), QStringLiteral("400"));
    EXPECT_EQ(UILineSpacing, QStringLiteral("400"));
    EXPECT_EQ(computed(d, QStringLiteral(".TestContent"), QStringLiteral("lineHeight")),
              QStringLiteral("56px"));
    EXPECT_TRUE(ui.Shown().isEmpty());
}

// Enter confirms the dialog while the typed number is still out of range: the
// number is brought into range before anything is stored.
TEST_F(AppearanceTest, EnterInABoxStoresOnlyNumbersInRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "10px"}, {"999999999", "48px"}, {"30", "30px"}};
    for (const auto& [typed, stored] : cases) {
        TFrmUISet d;
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.SpinEdit2->setFocus();
        d.SpinEdit2->selectAll();
        QTest::keyClicks(d.SpinEdit2, QString::fromUtf8(typed));
        QTest::keyClick(d.SpinEdit2, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted) << typed;
        EXPECT_EQ(storedLook().value(1), QString::fromUtf8(stored)) << typed;
        EXPECT_EQ(UIFontSize, QString::fromUtf8(stored)) << typed;
    }
}

// A line spacing that cannot be applied is refused with a message and the box
// goes back to 140, which is applied in turn. Here the preview browser is gone
// for good, so applying 140 fails once more; the box is at 140 then, so the
// second setting back changes nothing and the refusals end.
TEST_F(AppearanceTest, AFailedRebuildSetsTheLineSpacingBackTo140) {
    TFrmUISet d;
    d.SpinEdit1->SetValue(200);
    ASSERT_TRUE(ui.Shown().isEmpty());
    delete d.WebBrowser1->View();
    d.SpinEdit1->SetValue(300);
    EXPECT_EQ(d.SpinEdit1->Value(), 140);
    EXPECT_EQ(UILineSpacing, QStringLiteral("140"));
    ASSERT_EQ(ui.Shown().size(), 2);
    for (const MessageRequest& shown : ui.Shown()) {
        EXPECT_EQ(shown.text, QStringLiteral("请输入正确的行间距值!"));
        EXPECT_EQ(shown.caption, QStringLiteral("设置错误"));
        EXPECT_EQ(shown.icon, MsgIcon::Warning);
        EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    }
}

TEST_F(AppearanceTest, ChosenFontIsUsedByThePreview) {
    TFrmUISet d;
    const QString font = anotherFont(d, UIFontName);
    ASSERT_FALSE(font.isEmpty());
    choose(d, font);
    EXPECT_EQ(UIFontName, font);
    EXPECT_TRUE(
        computed(d, QStringLiteral(".TestMainTitle"), QStringLiteral("fontFamily")).contains(font));
}

// The colour picker starts from the swatch's colour; a confirmed colour is set
// as "#RRGGBB", shown by the swatch and the preview; a cancelled one changes nothing.
struct ColorCase {
    bool background;
    QColor picked;
    const char* value; // empty: unchanged
    const char* preview;
};

class ColorTest : public AppearanceTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ColorTest, PickedColourIsSetAndShown) {
    const ColorCase& c = GetParam();
    TFrmUISet d;
    const Look before = CurrentLook();
    TColorSwatch* swatch = c.background ? d.Panel3 : d.Panel2;
    const QColor shownBefore = swatch->Color();
    const QWebEngineView* view = d.WebBrowser1->View();
    onPickColor(c.picked);
    d.show();
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(pickerStarts, QList<QColor>{shownBefore});

    Look expected = before;
    (c.background ? expected.backColor : expected.fontColor) =
        *c.value ? QString::fromUtf8(c.value)
                 : (c.background ? before.backColor : before.fontColor);
    EXPECT_EQ(CurrentLook(), expected);
    EXPECT_EQ(swatch->Color(), c.picked.isValid() ? c.picked : shownBefore);
    EXPECT_EQ(d.WebBrowser1->View() != view, c.picked.isValid()); // rebuilt only on a change
    EXPECT_EQ(computed(d, QStringLiteral("body"),
                       c.background ? QStringLiteral("backgroundColor") : QStringLiteral("color")),
              QString::fromUtf8(c.preview));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTest,
    ::testing::Values(ColorCase{false, QColor(255, 0, 0), "#FF0000", "rgb(255, 0, 0)"},
                      ColorCase{false, QColor(0x12, 0xab, 0x3c), "#12AB3C", "rgb(18, 171, 60)"},
                      ColorCase{true, QColor(0x12, 0x34, 0x56), "#123456", "rgb(18, 52, 86)"},
                      ColorCase{false, QColor(), "", "rgb(0, 0, 0)"},
                      ColorCase{true, QColor(), "", "rgb(200, 237, 204)"}));

// Every change rebuilds the preview in a new browser.
TEST_F(AppearanceTest, EveryChangeReplacesThePreviewBrowser) {
    TFrmUISet d;
    onPickColor(QColor(1, 2, 3));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"font", [&] { choose(d, anotherFont(d, UIFontName)); }},
        {"size", [&] { d.SpinEdit2->SetValue(30); }},
        {"text colour", [&] { d.Panel2Click(); }},
        {"background", [&] { d.Panel3Click(); }},
        {"spacing", [&] { d.SpinEdit1->SetValue(300); }},
        {"defaults", [&] { d.BitBtn1->click(); }}};
    for (const auto& [name, change] : changes) {
        const QWebEngineView* before = d.WebBrowser1->View();
        change();
        EXPECT_NE(d.WebBrowser1->View(), before) << name;
        EXPECT_EQ(page(d, QStringLiteral("document.querySelectorAll('input[type=radio]').length")),
                  QStringLiteral("25"))
            << name;
    }
}

// Changes everything away from the defaults, then "恢复默认值".
class DefaultsTest : public AppearanceTest {
protected:
    void restoreDefaults(TFrmUISet& d) {
        onPickColor(QColor(0x33, 0x66, 0x99));
        choose(d, anotherFont(d, QStringLiteral("宋体")));
        d.SpinEdit2->SetValue(30);
        d.SpinEdit1->SetValue(250);
        d.Panel2Click();
        d.Panel3Click();
        ASSERT_EQ(CurrentLook(),
                  (Look{anotherFont(d, QStringLiteral("宋体")), QStringLiteral("30px"),
                        QStringLiteral("26px"), QStringLiteral("#336699"),
                        QStringLiteral("#336699"), QStringLiteral("250")}));
        d.BitBtn1->click();
    }

    static Look defaults() {
        return {QStringLiteral("宋体"),    QStringLiteral("14px"),   QStringLiteral("10px"),
                QStringLiteral("#000000"), QStringLiteral("C8EDCC"), QStringLiteral("140")};
    }
};

TEST_F(DefaultsTest, DefaultsThenOkStoreTheDefaultLook) {
    const QStringList before = storedLook();
    TFrmUISet d;
    const int result = run(d, [this, &before](QDialog& shown) {
        auto& s = static_cast<TFrmUISet&>(shown);
        restoreDefaults(s);
        EXPECT_EQ(CurrentLook(), defaults());
        EXPECT_EQ(storedLook(), before); // nothing stored yet
        EXPECT_EQ(s.ComboBox1->currentIndex(), s.ComboBox1->findText(QStringLiteral("宋体")));
        EXPECT_EQ(s.Panel2->Color(), QColor(0, 0, 0));
        EXPECT_EQ(s.Panel3->Color(), QColor(0xC8, 0xED, 0xCC));
        EXPECT_EQ(s.SpinEdit2->Value(), 14);
        EXPECT_EQ(s.SpinEdit1->Value(), 140);
        EXPECT_EQ(computed(s, QStringLiteral("body"), QStringLiteral("backgroundColor")),
                  QStringLiteral("rgb(200, 237, 204)"));
        s.BitBtn2->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(storedLook(), (QStringList{QStringLiteral("宋体"), QStringLiteral("14px"),
                                         QStringLiteral("#000000"), QStringLiteral("C8EDCC"),
                                         QStringLiteral("140")}));
    // The toolbar size is not stored; it reaches the pages through Main.css.
    EXPECT_EQ(rows(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='工具栏字号'")),
              QStringList{QStringLiteral("12px")});
    const QStringList css = GbkLines(mainCss());
    ASSERT_EQ(css.size(), 30);
    EXPECT_EQ(css[0], QStringLiteral("BODY{FONT-SIZE:14px;COLOR:#000000;background-color:C8EDCC;"
                                     "LINE-HEIGHT:140%; font-family:宋体,serif;margin:10px;  "
                                     "WORD-BREAK:break-all;}"));
    EXPECT_EQ(css[21], QStringLiteral(".TestToolBar{font-family:\"宋体\";font-size:14px;font-size:"
                                      "10px;text-align:right;}"));
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(DefaultsTest, DefaultsThenCancelStoreNothingButKeepTheDefaults) {
    const QStringList before = storedLook();
    const QByteArray css = mainCss();
    TFrmUISet d;
    const int result = run(d, [this](QDialog& shown) {
        auto& s = static_cast<TFrmUISet&>(shown);
        restoreDefaults(s);
        s.BitBtn3->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(storedLook(), before);
    EXPECT_EQ(mainCss(), css);
    EXPECT_EQ(CurrentLook(), defaults()); // until the program ends

    // The next opening starts from them.
    TFrmUISet next;
    EXPECT_EQ(next.SpinEdit2->Value(), 14);
    EXPECT_EQ(next.Panel3->Color(), QColor(0xC8, 0xED, 0xCC));
    EXPECT_EQ(CurrentLook(), defaults());
}

// "确定" stores the values as they are: a picked colour with its "#", the
// background as stored without one.
TEST_F(AppearanceTest, OkStoresTheCurrentValuesAsText) {
    UIBackColor = QStringLiteral("C8EDCC");
    TFrmUISet d;
    onPickColor(QColor(0xAB, 0xCD, 0xEF));
    d.Panel2Click();
    d.SpinEdit2->SetValue(22);
    d.SpinEdit1->SetValue(185);
    d.BitBtn2->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(storedLook(), (QStringList{QStringLiteral("宋体"), QStringLiteral("22px"),
                                         QStringLiteral("#ABCDEF"), QStringLiteral("C8EDCC"),
                                         QStringLiteral("185")}));
    const QStringList css = GbkLines(mainCss());
    ASSERT_EQ(css.size(), 30);
    EXPECT_TRUE(css[0].startsWith(QStringLiteral(
        "BODY{FONT-SIZE:22px;COLOR:#ABCDEF;background-color:C8EDCC;LINE-HEIGHT:185%;")));
    EXPECT_TRUE(css[21].contains(QStringLiteral("font-size:18px;")));
}

// A failing update ends "确定": nothing of the look is stored (the values
// before it neither), the stylesheet is not rewritten and the dialog stays open.
TEST_F(AppearanceTest, AFailingUpdateLeavesTheStylesheet) {
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON 系统参数 "
                       "WHEN OLD.参数名='颜色' BEGIN SELECT RAISE(ABORT, '拒绝更新'); END"));
    const QByteArray css = mainCss();
    TFrmUISet d;
    d.SpinEdit2->SetValue(30);
    EXPECT_THROW(d.BitBtn2Click(), DbError);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(storedLook(), (QStringList{QStringLiteral("宋体"), QStringLiteral("14px"),
                                         QStringLiteral("#000000"), QStringLiteral("#C8EDCC"),
                                         QStringLiteral("140")}));
    EXPECT_EQ(mainCss(), css);
}

// The main window's command and the reload that follows an OK.
TEST_F(AppearanceTest, CommandTellsWhetherItEndedWithOk) {
    QWidget mainWindow;
    for (const bool ok : {true, false}) {
        QWidget* parent = nullptr;
        onModal([&](QDialog& dialog) {
            parent = dialog.parentWidget();
            auto& s = dynamic_cast<TFrmUISet&>(dialog);
            s.SpinEdit1->SetValue(ok ? 160 : 170);
            (ok ? s.BitBtn2 : s.BitBtn3)->click();
            return dialog.result();
        });
        EXPECT_EQ(ShowAppearanceSettings(&mainWindow), ok);
        EXPECT_EQ(parent, &mainWindow);
        EXPECT_EQ(storedLook().last(), QStringLiteral("160")); // the OK of the first run
    }
}

// While a paper is shown, it takes the rewritten stylesheet in place and keeps
// what the user entered; otherwise the page is left alone.
TEST_F(AppearanceTest, TheShownPaperTakesTheNewLookAndKeepsItsAnswers) {
    WriteAll(folder->File(QStringLiteral("css/Question.html")), PaperWithAnswers);
    const QString background = QStringLiteral("getComputedStyle(document.body).backgroundColor");
    QWidget place;
    TBrowserHost browser(&place);
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        WriteAll(folder->File(QStringLiteral("css/Main.css")),
                 "BODY{background-color:#010203}\r\n");
        browser.Navigate(folder->File(QStringLiteral("css/Question.html")));
        browser.RunScript(QStringLiteral("document.getElementById('tick').click();"
                                         "document.getElementById('typed').value='答案'"));
        WriteAll(folder->File(QStringLiteral("css/Main.css")),
                 "BODY{background-color:#123456}\r\n");
        SetPaperShown(shown);
        ApplyStyleToShownPaper(browser);
        EXPECT_EQ(browser.HasElement(QStringLiteral("tick")), true);
        if (shown) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return browser.RunScript(background).toString() ==
                               QStringLiteral("rgb(18, 52, 86)") &&
                           mainLinks(browser) == 1;
                },
                10000));
        } else {
            EXPECT_EQ(browser.RunScript(background).toString(), QStringLiteral("rgb(1, 2, 3)"));
        }
        EXPECT_EQ(browser
                      .RunScript(QStringLiteral(
                          "document.querySelector('link[href^=\"Main.css?\"]')!==null"))
                      .toBool(),
                  shown);
        EXPECT_TRUE(browser.Checked(QStringLiteral("tick")));
        EXPECT_EQ(browser.RunScript(QStringLiteral("document.getElementById('typed').value")),
                  QStringLiteral("答案"));
    }
}

// A stylesheet that cannot be read leaves the page with the look it had.
TEST_F(AppearanceTest, AStyleSheetThatCannotBeReadKeepsTheOldLook) {
    WriteAll(folder->File(QStringLiteral("css/Question.html")), PaperWithAnswers);
    WriteAll(folder->File(QStringLiteral("css/Main.css")), "BODY{background-color:#010203}\r\n");
    QWidget place;
    TBrowserHost browser(&place);
    browser.Navigate(folder->File(QStringLiteral("css/Question.html")));
    QFile::remove(folder->File(QStringLiteral("css/Main.css")));
    SetPaperShown(true);
    ApplyStyleToShownPaper(browser);
    // The failed link takes itself out again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainLinks(browser) == 1; }, 10000));
    EXPECT_EQ(browser.RunScript(QStringLiteral("getComputedStyle(document.body).backgroundColor"))
                  .toString(),
              QStringLiteral("rgb(1, 2, 3)"));
}
