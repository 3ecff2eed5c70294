/*
 * Sets up each settings test. The appearance globals start at the bank's stored values, no paper
 * is shown, beeps are counted, and a fresh small bank becomes the data file. Helpers read the
 * question scores and the stored appearance back through SQL. run replaces a dialog's modal loop:
 * it shows the dialog, lets the test act, then reads and hides it.
 */
#include "SettingsTest.h"

#include "Beep.h"
#include "Global.h"
#include "PaperList.h"

#include <QDialog>
#include <ostream>

// These match the 参数 lines SmallBankFiles writes, so SetUp leaves CurrentLook equal to this.
Look StoredLook() {
    return {QStringLiteral("宋体"),    QStringLiteral("14px"),    QStringLiteral("12px"),
            QStringLiteral("#000000"), QStringLiteral("#C8EDCC"), QStringLiteral("140")};
}

Look CurrentLook() {
    return {UIFontName, UIFontSize, UIToolbarFontSize, UIFontColor, UIBackColor, UILineSpacing};
}

void SetLook(const Look& look) {
    UIFontName = look.fontName;
    UIFontSize = look.fontSize;
    UIToolbarFontSize = look.toolbarFontSize;
    UIFontColor = look.fontColor;
    UIBackColor = look.backColor;
    UILineSpacing = look.lineSpacing;
}

void PrintTo(const Look& look, std::ostream* os) {
    *os << QStringList{look.fontName,  look.fontSize,  look.toolbarFontSize,
                       look.fontColor, look.backColor, look.lineSpacing}
               .join(QLatin1Char('|'))
               .toStdString();
}

void SettingsTest::SetUp() {
    SetLook(StoredLook());
    SetPaperShown(false);
    // The handler captures this fixture, and TearDown clears it so no later beep reaches a
    // finished test.
    SetBeepHandler([this] { ++beeps; });
    useBank(SmallBankFiles());
}

void SettingsTest::TearDown() {
    SetBeepHandler({});
}

QStringList SettingsTest::scores() {
    return rows(QStringLiteral("SELECT 题目类型 || '=' || 分数 FROM 类型说明"));
}

QStringList SettingsTest::storedLook() {
    QStringList values;
    // Only these five names are read. A name absent from 系统参数 yields "(none)", so the list always
    // has one entry per name.
    for (const char16_t* name : {u"字体", u"字号", u"颜色", u"背景色", u"行间距"})
        values << rows(QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名='%1'")
                           .arg(QString::fromUtf16(name)))
                      .value(0, QStringLiteral("(none)"));
    return values;
}

int SettingsTest::run(QDialog& dialog, const std::function<void(QDialog&)>& user) {
    dialog.show();
    user(dialog);
    const int result = dialog.result();
    dialog.hide();
    return result;
}

void SettingsTest::onModal(std::function<int(QDialog&)> user) {
    modal_ = std::move(user);
}

void SettingsTest::onPickColor(const QColor& color) {
    picked_ = color;
}
