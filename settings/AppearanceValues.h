#pragma once

#include <QString>
#include <optional>

class TDbQuery;

// The current appearance values of Global.h as the appearance dialog reads,
// changes and stores them.
namespace Appearance {

// The look that "恢复默认值" brings back.
inline const QString DefaultFontName = QStringLiteral("宋体");
constexpr int DefaultFontSize = 14;
inline const QString DefaultFontColor = QStringLiteral("#000000");
inline const QString DefaultBackColor = QStringLiteral("C8EDCC");
constexpr int DefaultLineSpacing = 140;

// The ranges of the dialog's number boxes.
constexpr int MinFontSize = 10;
constexpr int MaxFontSize = 48;
constexpr int MinLineSpacing = 120;
constexpr int MaxLineSpacing = 400;

// Sets the five stored values to the defaults (UIToolbarFontSize stays as it is).
void RestoreDefaults();

// Sets UIFontSize to `size` pixels and UIToolbarFontSize to four pixels less,
// but never below MinFontSize.
void SetFontSize(int size);

// The number of pixels in a font size such as "14px": the whole number before
// the first "p". Empty when there is none.
std::optional<int> FontSizeNumber(const QString& size);
// The line spacing as a whole number. Empty when it is not one.
std::optional<int> LineSpacingNumber(const QString& spacing);

// Stores 字体, 字号, 颜色, 背景色 and 行间距 in 系统参数, in this order, each as
// bound text, all or none. Raises DbError; nothing is stored then.
void Store(TDbQuery& query);

} // namespace Appearance
