/*
 * Turns an error thrown by a page statement into a user message, chosen by the error's name and
 * its message text.
 */
#include "ScriptFailure.h"

#include <QRegularExpression>

QString ScriptFailure(const QString& statement, const QString& kind, const QString& message) {
    // Compiled once per run; "changeFont is not defined" captures "changeFont", while a message
    // with any other wording falls through to the general message.
    static const QRegularExpression undefinedName(QStringLiteral("^(\\S+) is not defined$"));
    const QRegularExpressionMatch missing = undefinedName.match(message);
    if (kind == QStringLiteral("ReferenceError") && missing.hasMatch())
        return QStringLiteral("当前显示的网页不支持这个操作：网页中没有“%1”，不能执行“%2”。")
            .arg(missing.captured(1), statement);
    if (kind == QStringLiteral("SyntaxError"))
        return QStringLiteral("网页脚本“%1”写法有误，不能执行。").arg(statement);
    return QStringLiteral("当前显示的网页执行“%1”时出错。").arg(statement);
}
