/*
 * Reads the program's script resources into a cache kept for the run, and wraps a script body in a
 * function that is called at once.
 */
#include "ScriptFile.h"

#include "BrowserError.h"

#include <QFile>

#include <map>

const QString& ScriptFile(const QString& path) {
    // A map's entries stay where they are as others are added.
    static std::map<QString, QString> read;
    // A path already read returns the cached text without opening the file; a failed read raises
    // before anything is stored, so a later call tries again.
    const auto found = read.find(path);
    if (found != read.end())
        return found->second;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BrowserError(QStringLiteral("程序自带的网页脚本“%1”无法读取。").arg(path));
    return read.emplace(path, QString::fromUtf8(file.readAll())).first->second;
}

QString ScriptCall(const QString& parameters, const QString& body, const QString& arguments) {
    // The three-argument arg fills all placeholders in one pass, so a "%1" inside the body stays
    // as it is; ScriptCall("a", "return a;", "1") gives "(function (a) {\nreturn a;\n})(1)".
    return QStringLiteral("(function (%1) {\n%2\n})(%3)").arg(parameters, body, arguments);
}
