/*
 * Builds the appearance dialog: a preview browser above a fixed-height panel with a font list, two
 * number boxes, two colour swatches and three buttons. Each control change writes straight into
 * the appearance values of Global.h and calls ReCreateUI, which replaces the browser and writes
 * the sample paper again from those values. FormCreate writes the first preview and then sets the
 * controls from the current values. "确定" stores the values and rewrites the main stylesheet before
 * accepting.
 */
#include "UISet.h"

#include "AppearanceNumberBox.h"
#include "AppearancePreview.h"
#include "AppearanceSwatch.h"
#include "AppearanceValues.h"
#include "BrowserHost.h"
#include "ColorConversion.h"
#include "DataModule.h"
#include "Global.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "StyleSheet.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

QFont dialogFont(QFont base) {
    // Families are tried in order, so characters the first family lacks can come from the second.
    base.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK SC")});
    base.setPixelSize(11);
    return base;
}

// The font families a page can name, sorted by name.
QStringList installedFonts() {
    QStringList names;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            names << family;
    // After this step each family name appears only once in the list.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QPoint at) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->move(at);
    // Only the top left corner is given, so the label is sized to fit its caption.
    l->adjustSize();
    return l;
}

template <class Widget> Widget* place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QColor colorOf(const QString& text) {
    return ColorFromNumber(HtmlToColor(text));
}

} // namespace

TFrmUISet::TFrmUISet(QWidget* parent)
    : QDialog(parent) {
    buildForm();
    FormCreate();
}

void TFrmUISet::buildForm() {
    setWindowTitle(QStringLiteral("考试界面设置"));
    setFont(dialogFont(font()));
    resize(915, 553);

    WebBrowserPlace = new QWidget(this);
    WebBrowserPlace->setObjectName(QStringLiteral("WebBrowser1"));
    // The layout holds the placeholder rather than the browser, and the browser is a child of the
    // placeholder.
    WebBrowser1 = new TBrowserHost(WebBrowserPlace);
    buildPanel();

    // The preview fills whatever the panel at the bottom leaves.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WebBrowserPlace, 1);
    layout->addWidget(Panel1);
}

void TFrmUISet::buildPanel() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(48);

    Label1 = label(Panel1, "Label1", QStringLiteral("字体"), {18, 16});
    ComboBox1 = place(new QComboBox(Panel1), "ComboBox1", {48, 12, 121, 21});
    Label2 = label(Panel1, "Label2", QStringLiteral("字号"), {192, 16});
    SpinEdit2 = place(new TNumberBox(Appearance::MinFontSize, Appearance::MaxFontSize,
                                     Appearance::MinFontSize, Panel1),
                      "SpinEdit2", {222, 12, 75, 22});
    Label3 = label(Panel1, "Label3", QStringLiteral("字体颜色"), {312, 16});
    Panel2 = place(new TColorSwatch(Panel1), "Panel2", {366, 6, 43, 31});
    Label4 = label(Panel1, "Label4", QStringLiteral("背景色"), {424, 16});
    Panel3 = place(new TColorSwatch(Panel1), "Panel3", {466, 6, 43, 31});
    Label5 = label(Panel1, "Label5", QStringLiteral("行间距"), {536, 16});
    SpinEdit1 = place(new TNumberBox(Appearance::MinLineSpacing, Appearance::MaxLineSpacing,
                                     Appearance::MinLineSpacing, Panel1),
                      "SpinEdit1", {578, 12, 71, 22});
    BitBtn1 =
        place(new QPushButton(QStringLiteral("恢复默认值"), Panel1), "BitBtn1", {655, 8, 82, 25});
    BitBtn2 = place(new QPushButton(QStringLiteral("确定"), Panel1), "BitBtn2", {743, 8, 75, 25});
    BitBtn2->setDefault(true);
    BitBtn3 = place(new QPushButton(QStringLiteral("取消"), Panel1), "BitBtn3", {824, 8, 75, 25});

    // activated fires only on a user's choice, so setCurrentIndex in selectFont never rebuilds the
    // preview.
    connect(ComboBox1, &QComboBox::activated, this, &TFrmUISet::ComboBox1Change);
    connect(SpinEdit2, &TNumberBox::changed, this, &TFrmUISet::SpinEdit2Change);
    connect(Panel2, &TColorSwatch::clicked, this, &TFrmUISet::Panel2Click);
    connect(Panel3, &TColorSwatch::clicked, this, &TFrmUISet::Panel3Click);
    connect(SpinEdit1, &TNumberBox::changed, this, &TFrmUISet::SpinEdit1Change);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmUISet::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmUISet::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmUISet::FormCreate() {
    // The preview is written from the current values before any control is set.
    CreateUI();
    ComboBox1->addItems(installedFonts());
    selectFont(UIFontName);
    // A stored value that is not a number leaves its box as it starts.
    if (const std::optional<int> spacing = Appearance::LineSpacingNumber(UILineSpacing))
        SpinEdit1->SetValue(*spacing);
    // Setting the swatches runs no handler, so the preview is not rebuilt for them.
    showColors();
    // The size box reports a change of its number, and with it the toolbar
    // size follows from the font size from the start.
    if (const std::optional<int> size = Appearance::FontSizeNumber(UIFontSize))
        SpinEdit2->SetValue(*size);
}

void TFrmUISet::selectFont(const QString& name) {
    // A font that is not installed leaves the list without a selection.
    ComboBox1->setCurrentIndex(ComboBox1->findText(name, Qt::MatchFixedString));
}

void TFrmUISet::showColors() {
    Panel2->SetColor(colorOf(UIFontColor));
    Panel3->SetColor(colorOf(UIBackColor));
}

void TFrmUISet::CreateUI() {
    AppearancePreview::Write(*WebBrowser1);
}

void TFrmUISet::ReCreateUI() {
    // The browser is replaced first because Write expects a blank document.
    WebBrowser1->Replace();
    CreateUI();
}

void TFrmUISet::ComboBox1Change() {
    UIFontName = ComboBox1->currentText();
    ReCreateUI();
}

void TFrmUISet::SpinEdit2Change() {
    Appearance::SetFontSize(SpinEdit2->Value());
    ReCreateUI();
}

void TFrmUISet::Panel2Click() {
    // An invalid colour from PickColor leaves the value, the swatch and the preview as they are.
    const QColor color = PickColor(this, Panel2->Color());
    if (!color.isValid())
        return;
    UIFontColor = ColorToHtml(color);
    // The swatch is set from the stored text rather than from `color`, so it shows what that text
    // converts back to.
    Panel2->SetColor(colorOf(UIFontColor));
    ReCreateUI();
}

void TFrmUISet::Panel3Click() {
    const QColor color = PickColor(this, Panel3->Color());
    if (!color.isValid())
        return;
    UIBackColor = ColorToHtml(color);
    Panel3->SetColor(colorOf(UIBackColor));
    ReCreateUI();
}

void TFrmUISet::SpinEdit1Change() {
    try {
        UILineSpacing = QString::number(SpinEdit1->Value());
        // Any std::exception from setting the value or rebuilding the preview leads to a warning,
        // and the box is reset to 140.
        ReCreateUI();
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("请输入正确的行间距值!"), QStringLiteral("设置错误"),
                    MsgIcon::Warning);
        // Its change event applies the default again.
        SpinEdit1->SetValue(Appearance::DefaultLineSpacing);
    }
}

void TFrmUISet::BitBtn1Click() {
    Appearance::RestoreDefaults();
    // The font list and swatches are then brought in line with the restored values; neither runs a
    // handler.
    selectFont(UIFontName);
    showColors();
    // Each box that changes applies its number; the size box derives the toolbar size.
    SpinEdit2->SetValue(Appearance::DefaultFontSize);
    SpinEdit1->SetValue(Appearance::DefaultLineSpacing);
    // The rebuild runs even if neither box changed, since the font and colours were reset without
    // any handler rebuilding the preview.
    ReCreateUI();
}

void TFrmUISet::BitBtn2Click() {
    // A number typed out of range and confirmed without leaving its box is
    // brought into range (and applied) before anything is stored.
    for (TNumberBox* box : {SpinEdit2, SpinEdit1})
        box->SetValue(box->Value());
    Appearance::Store(DataModule1->ADOQuery2);
    // If Store raises DbError, both the stylesheet rewrite and accept are skipped, so the dialog
    // stays open.
    WriteMainStyleSheet();
    accept();
}
