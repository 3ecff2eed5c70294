#pragma once

#include "BankFixture.h"
#include "ModalStandIn.h"
#include "QStringPrinter.h"
#include "ScriptedUi.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

class QDialog;

// The six appearance values of Global.h.
struct Look {
    QString fontName, fontSize, toolbarFontSize, fontColor, backColor, lineSpacing;
    bool operator==(const Look&) const = default;
};
// The look of the test bank's 系统参数 (toolbar size 12px).
Look StoredLook();
Look CurrentLook();
void SetLook(const Look& look);
void PrintTo(const Look& look, std::ostream* os);

// A data module on a temporary program folder with the small test bank; it is
// the program's DataModule1 while the test runs, the appearance values are
// those of the bank, message boxes are answered by a script, beeps are counted
// and no modal loop runs: `run` stands in for it.
class SettingsTest : public BankTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // 分数 of every question type, as "type=score" in table order.
    QStringList scores();
    // 参数值 of every appearance parameter, in the order the dialog stores them.
    QStringList storedLook();

    // Shows `dialog` as RunModal would and lets `user` act on it in place of the
    // modal loop; returns the dialog's result.
    int run(QDialog& dialog, const std::function<void(QDialog&)>& user);
    // Stands in for every modal dialog from now on.
    void onModal(std::function<int(QDialog&)> user);
    // Stands in for the colour picker: every pick returns `color` and records
    // the colour shown first.
    void onPickColor(const QColor& color);

    ScriptedUi ui;
    int beeps = 0;
    QList<QColor> pickerStarts;

private:
    std::function<int(QDialog&)> modal_;
    QColor picked_;
    // No modal loop ever runs: a dialog nobody stands in for is rejected at once.
    const ModalStandIn standIn_{
        {[this](QDialog& d) { return modal_ ? modal_(d) : int(QDialog::Rejected); },
         [](const QString&) { return QString(); },
         [this](const QColor& initial) {
             pickerStarts << initial;
             return picked_;
         }}};
};
