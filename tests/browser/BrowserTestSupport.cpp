/*
 * Helpers for the browser tests: a wait that keeps the Qt event loop running, builders for a UTF-8
 * HTML page and a small GIF, and a reader that maps each 小题号 of 小题 to its 是否收藏.
 */
#include "BrowserTestSupport.h"

#include "DbQuery.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so one that already holds returns true even
    // with a zero timeout; the short sleep keeps the loop from spinning.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

QByteArray HtmlPage(const QString& head, const QString& body) {
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">%1</head>\n"
                          "<body>%2</body></html>\n")
        .arg(head, body)
        .toUtf8();
}

QByteArray TinyGif() {
    static const unsigned char bytes[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
        0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QMap<int, int> FavouriteFlags(TDbConnection& connection) {
    TDbQuery query(connection);
    query.AddLine(QStringLiteral("SELECT 小题号, 是否收藏 FROM 小题"));
    query.Open();
    QMap<int, int> flags;
    // QMap::insert replaces, so a repeated 小题号 keeps the value of its last row.
    for (; !query.Eof(); query.Next())
        flags.insert(query.FieldAsInteger(QStringLiteral("小题号")),
                     query.FieldAsInteger(QStringLiteral("是否收藏")));
    return flags;
}
