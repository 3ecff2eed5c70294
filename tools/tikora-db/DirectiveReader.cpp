/*
 * Splits a UTF-8 text file into directives. A line starting with "@" opens one: the keyword runs
 * up to the first whitespace, the argument follows, and the argument plus the lines up to the next
 * directive make its value. Lines starting "@@" are text with one "@" removed. Problems go into
 * errors with the shown name and 1-based line number; an unreadable or non-UTF-8 file yields an
 * empty list. Directives with keyword "注" are dropped at the end, together with their lines.
 */
#include "DirectiveReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Drops blank or whitespace-only lines at both ends and keeps those inside; for example {"", "a",
// "", "b", " "} becomes "a\n\nb".
QString joinValue(QStringList lines) {
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::vector<Directive> ReadDirectives(const QString& path, const QString& shownName,
                                      BankErrors& errors) {
    std::vector<Directive> directives;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("%1: 无法读取文件").arg(shownName);
        return directives;
    }
    // The decoder flags invalid UTF-8 byte sequences through hasError instead of failing the read.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder(file.readAll());
    if (decoder.hasError()) {
        errors << QStringLiteral("%1: 文件不是 UTF-8 编码").arg(shownName);
        return directives;
    }
    QStringList pending;
    // Gives the collected lines to the latest directive; it runs before each new directive and
    // once at the end.
    auto finish = [&] {
        if (!directives.empty())
            directives.back().value = joinValue(pending);
        pending.clear();
    };
    // Splitting on "\n" and chopping a trailing "\r" accepts both LF and CRLF files.
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const bool literal = line.startsWith(QStringLiteral("@@"));
        if (line.startsWith(QLatin1Char('@')) && !literal) {
            finish();
            const int space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
            Directive d;
            // "@题型 单选" gives keyword "题型" and argument "单选"; with no whitespace, the whole rest
            // after "@" is the keyword.
            d.keyword = line.mid(1, space < 0 ? -1 : space - 1);
            d.argument = space < 0 ? QString() : line.mid(space + 1).trimmed();
            d.at = {shownName, i + 1};
            directives.push_back(d);
            // The argument is the value's first line; when it is empty, joinValue trims it away.
            pending << d.argument;
            continue;
        }
        if (literal)
            line.remove(0, 1);
        // Blank lines before the first directive are allowed; other text is reported, and reading
        // goes on.
        if (directives.empty()) {
            if (!line.trimmed().isEmpty())
                errors
                    << QStringLiteral("%1:%2: 第一个指令之前不能有文字").arg(shownName).arg(i + 1);
            continue;
        }
        pending << line;
    }
    finish();
    // Erased only after values are assigned, so lines under a "注" directive vanish with it instead
    // of joining the directive before.
    std::erase_if(directives, [](const Directive& d) { return d.keyword == QStringLiteral("注"); });
    return directives;
}
