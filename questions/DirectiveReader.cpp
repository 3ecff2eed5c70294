/*
 * Reads a bank source file into directives: each line starting with "@" opens one, and the lines
 * up to the next directive become its value. Lines are scanned as views into the decoded text. A
 * directive's value is built only when the next directive starts or the file ends.
 */
#include "DirectiveReader.h"

#include "MarkupScan.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The lines of a value joined by line feeds, leading and trailing blank lines dropped.
QString joinValue(const std::vector<QStringView>& lines) {
    // A blank line holds white space only, and blank lines inside the value are kept: ["", "a", "
    // ", "b", ""] joins to "a\n \nb".
    size_t first = 0;
    size_t end = lines.size();
    while (first < end && lines[first].trimmed().isEmpty())
        ++first;
    while (end > first && lines[end - 1].trimmed().isEmpty())
        --end;
    // One extra character per line reserves room for the line feeds.
    qsizetype size = 0;
    for (size_t i = first; i < end; ++i)
        size += lines[i].size() + 1;
    QString value;
    value.reserve(size);
    for (size_t i = first; i < end; ++i) {
        if (i > first)
            value += QLatin1Char('\n');
        value += lines[i];
    }
    return value;
}

} // namespace

// The lines are views into the file's text; only what a directive keeps is copied.
std::vector<Directive> ReadDirectives(const QString& path, const QString& shownName,
                                      BankErrors& errors) {
    std::vector<Directive> directives;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << QStringLiteral("%1: 无法读取文件").arg(shownName);
        return directives;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder(file.readAll());
    // A file that fails to decode gives only this error and no directives.
    if (decoder.hasError()) {
        errors << QStringLiteral("%1: 文件不是 UTF-8 编码").arg(shownName);
        return directives;
    }
    std::vector<QStringView> pending;
    // Gives the lines gathered so far to the last directive; before the first directive they are
    // dropped.
    auto finish = [&] {
        if (!directives.empty())
            directives.back().value = joinValue(pending);
        pending.clear();
    };
    const QStringView text(content);
    int number = 0;
    // Running up to the size itself also reads the text after the last line feed, so a file ending
    // with a line feed yields a final empty line.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        start = end + 1;
        ++number;
        // Lines ending in CR LF lose the CR, so those files read like files with plain line feeds.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const bool literal = line.startsWith(QStringLiteral("@@"));
        if (line.startsWith(QLatin1Char('@')) && !literal) {
            finish();
            const qsizetype space = FirstMarkupSpace(line);
            Directive& d = directives.emplace_back();
            // The keyword runs from after "@" to the first white space, or to the end of the line.
            // The trimmed rest becomes the argument and also the first line of the value.
            d.keyword = line.mid(1, space < 0 ? -1 : space - 1).toString();
            const QStringView argument = space < 0 ? QStringView() : line.mid(space + 1).trimmed();
            d.argument = argument.toString();
            d.at = {shownName, number, QString()};
            pending.push_back(argument);
            continue;
        }
        if (literal)
            line = line.mid(1);
        if (directives.empty()) {
            if (!line.trimmed().isEmpty())
                errors
                    << QStringLiteral("%1:%2: 第一个指令之前不能有文字").arg(shownName).arg(number);
            continue;
        }
        pending.push_back(line);
    }
    finish();
    // Comment directives are dropped only after reading, so their continuation lines go with them
    // instead of joining the directive before.
    std::erase_if(directives, [](const Directive& d) { return d.keyword == QStringLiteral("注"); });
    return directives;
}
