/*
 * Reads, changes and stores the appearance values kept in Global.h. Restored defaults are written
 * back as text, and a new font size also sets the toolbar size. Stored texts are turned back into
 * numbers for the dialog's number boxes. Store writes the five values to 系统参数 inside one
 * transaction.
 */
#include "AppearanceValues.h"

#include "DbQuery.h"
#include "Global.h"
#include "WriteTransaction.h"

#include <algorithm>
#include <utility>

namespace Appearance {

namespace {

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    // Blanks around the number are allowed, but a unit is not, so "14px" fails here;
    // FontSizeNumber cuts at the "p" first.
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

void RestoreDefaults() {
    UIFontName = DefaultFontName;
    UIFontSize = QStringLiteral("%1px").arg(DefaultFontSize);
    UIFontColor = DefaultFontColor;
    UIBackColor = DefaultBackColor;
    UILineSpacing = QString::number(DefaultLineSpacing);
}

void SetFontSize(int size) {
    UIFontSize = QStringLiteral("%1px").arg(size);
    // For example, 14 gives "10px", and 12 gives max(8, 10), which is "10px".
    UIToolbarFontSize = QStringLiteral("%1px").arg(std::max(size - 4, MinFontSize));
}

std::optional<int> FontSizeNumber(const QString& size) {
    // In "14px" the "p" is at index 2, so left(2) passes "14" on.
    const qsizetype p = size.indexOf(QLatin1Char('p'));
    if (p < 0)
        return std::nullopt;
    return wholeNumber(size.left(p));
}

std::optional<int> LineSpacingNumber(const QString& spacing) {
    return wholeNumber(spacing);
}

void Store(TDbQuery& query) {
    const std::pair<QString, const QString*> parameters[] = {
        {QStringLiteral("字体"), &UIFontName},
        {QStringLiteral("字号"), &UIFontSize},
        {QStringLiteral("颜色"), &UIFontColor},
        {QStringLiteral("背景色"), &UIBackColor},
        {QStringLiteral("行间距"), &UILineSpacing}};
    // The look is stored whole or not at all.
    TWriteTransaction transaction(query.Connection());
    for (const auto& [name, value] : parameters) {
        // The statement is set again for each parameter; the name and the value go in as bound
        // parameters and are never spliced into the SQL.
        query.SetLines({QStringLiteral("UPDATE 系统参数 SET 参数值=:value"),
                        QStringLiteral("WHERE 参数名=:name")});
        query.Bind(QStringLiteral(":value"), *value);
        query.Bind(QStringLiteral(":name"), name);
        query.ExecSQL();
    }
    transaction.Commit();
}

} // namespace Appearance
