#pragma once

#include <QMap>
#include <QString>
#include <functional>

// Processes events until `condition` holds; false when it still does not hold
// after `timeoutMs` (a bound against hanging, not a measured time).
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// A small UTF-8 HTML page: `head` and `body` go into the page as they are.
QByteArray HtmlPage(const QString& head, const QString& body);

// A 1×1 GIF picture.
QByteArray TinyGif();

class TDbConnection;

// 是否收藏 of every row of 小题, by 小题号.
QMap<int, int> FavouriteFlags(TDbConnection& connection);
