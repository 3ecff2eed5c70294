/*
 * Keeps window layout, catalogue width and collapse, question map collapse, paper text step and
 * the last catalogue node in an INI file. Keys that go through bankKey depend on KeyOfOpenBank;
 * window geometry, maximized state and map collapse are written under their plain names.
 * ShowWindow restores the layout at start, BankOpened reloads the bank-keyed values, and Save
 * writes the layout back. SelectRememberedNode acts once per start or bank opening.
 */
#include "UserMemory.h"

#include "BankMemory.h"
#include "BrowserHost.h"
#include "MainWindow.h"
#include "ProgramFolders.h"
#include "QuestionMap.h"
#include "ScriptFile.h"

#include <QApplication>
#include <QSettings>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace {

const QString Geometry = QStringLiteral("window/geometry");
const QString Maximized = QStringLiteral("window/maximized");
const QString CatalogueWidth = QStringLiteral("catalogue/width");
const QString CatalogueCollapsed = QStringLiteral("catalogue/collapsed");
const QString MapCollapsed = QStringLiteral("map/collapsed");
const QString TextStepKey = QStringLiteral("paper/textStep");
const QString LastNode = QStringLiteral("catalogue/lastNode");

constexpr int DefaultStep = 3;

QString bankKey(const QString& key) {
    return BankMemory::KeyOfOpenBank(key);
}

int levelOf(const QTreeWidgetItem* node) {
    int level = 0;
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        ++level;
    return level;
}

} // namespace

TUserMemory::TUserMemory(TFrmMain& window)
    : window_(window) {
    // Steps run from 0 to 6, and the default of 3 is the page's own size.
    textStep_ = std::clamp(Settings().value(bankKey(TextStepKey), DefaultStep).toInt(), 0, 6);
    applyTextStep();
}

void TUserMemory::BankOpened() {
    textStep_ = std::clamp(Settings().value(bankKey(TextStepKey), DefaultStep).toInt(), 0, 6);
    applyTextStep();
    // This lets the next SelectRememberedNode call select the remembered node of the newly opened
    // bank.
    startDone_ = false;
    showCatalogue(Settings());
}

void TUserMemory::showCatalogue(const QSettings& s) {
    // A missing or zero width leaves the catalogue at its current width.
    if (const int width = s.value(bankKey(CatalogueWidth), 0).toInt(); width > 0)
        window_.SetCatalogueWidth(width);
    // BitBtn1Click toggles the catalogue, so it is called only when the stored state differs from
    // the current one. Save writes BitBtn1Tag == 1 as collapsed.
    if (s.value(bankKey(CatalogueCollapsed), false).toBool() != (window_.BitBtn1Tag == 1))
        window_.BitBtn1Click();
}

QSettings TUserMemory::Settings() {
    // In the user's data folder, beside the data file: the program writes nowhere else.
    return QSettings(UserMemoryPath(), QSettings::IniFormat);
}

void TUserMemory::ShowWindow() {
    const QSettings s = Settings();
    window_.QuestionMap->SetCollapsed(s.value(MapCollapsed, false).toBool());
    // The window opens maximized when no geometry is stored, when restoring the stored geometry
    // fails, or when it was maximized at the last save.
    if (!s.contains(Geometry) || !window_.restoreGeometry(s.value(Geometry).toByteArray()) ||
        s.value(Maximized, false).toBool())
        window_.showMaximized();
    else
        window_.show();
    // The splitter shares out its width once the window has its size.
    QApplication::processEvents();
    showCatalogue(s);
}

void TUserMemory::Save() {
    QSettings s = Settings();
    s.setValue(Geometry, window_.saveGeometry());
    s.setValue(Maximized, window_.isMaximized());
    s.setValue(bankKey(CatalogueWidth), window_.CatalogueWidth());
    s.setValue(bankKey(CatalogueCollapsed), window_.BitBtn1Tag == 1);
    s.setValue(MapCollapsed, window_.QuestionMap->Collapsed());
}

void TUserMemory::ChangeTextStep(int delta) {
    // The step is clamped before it is stored: at step 6 a further +1 stays at 6.
    textStep_ = std::clamp(textStep_ + delta, 0, 6);
    Settings().setValue(bankKey(TextStepKey), textStep_);
    applyTextStep();
}

// Pages start at their own size; this script takes each new one to the step.
void TUserMemory::applyTextStep() {
    // The script gets the offset from the default, from -3 to 3. For example, step 5 passes 2.
    window_.WebBrowser1->AddPageScript(
        QStringLiteral("tikora-text-step"),
        ScriptCall(QStringLiteral("steps"),
                   ScriptFile(QStringLiteral(":/app/scripts/text-step.js")),
                   QString::number(textStep_ - DefaultStep)) +
            QLatin1Char(';'));
}

void TUserMemory::NodeShown(int id) {
    Settings().setValue(bankKey(LastNode), id);
}

bool TUserMemory::SelectRememberedNode(QTreeWidget& tree) {
    if (startDone_)
        return false;
    // The flag is set before the lookup, so a missing or unmatched node is not searched for again.
    startDone_ = true;
    bool ok = false;
    const int id = Settings().value(bankKey(LastNode)).toInt(&ok);
    if (!ok)
        return false;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const auto* info =
            static_cast<const TTreeNodeInfo*>((*it)->data(0, Qt::UserRole).value<void*>());
        // The item's user data holds a TTreeNodeInfo pointer. Only nodes with at least two
        // ancestors can match: a top-level node is level 0 and its grandchild is level 2.
        if (info && info->ID == id && levelOf(*it) >= 2) {
            tree.setCurrentItem(*it);
            tree.scrollToItem(*it);
            return true;
        }
    }
    return false;
}
