/*
 * Splits CSV or TSV text into rows of cells, each tagged with its line number. First the
 * "#name:value" lines at the top are read. The separator is then taken from them or guessed from
 * the first record, and a "#columns" line becomes the first row. Finally RecordReader walks the
 * remaining text one record at a time, and a record whose quote never closes adds a problem.
 */
#include "CsvTable.h"

#include <QRegularExpression>

namespace {

struct Header {
    QChar separator; // null until named or found
    CellMarkup markup = CellMarkup::Detect;
    QString columns;
};

// Case does not matter for the names, and any other single character is taken as it stands.
// Anything else gives a null QChar, which leaves the separator to be guessed.
QChar namedSeparator(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == u"tab" || v == u"\\t")
        return QLatin1Char('\t');
    if (v == u"comma")
        return QLatin1Char(',');
    if (v == u"semicolon")
        return QLatin1Char(';');
    if (v == u"pipe")
        return QLatin1Char('|');
    if (v == u"space")
        return QLatin1Char(' ');
    return v.size() == 1 ? v[0] : QChar();
}

// Reads the "#name:value" lines at the top; returns where the records start.
qsizetype readHeaderLines(const QString& text, Header& header) {
    // \G anchors each match at `at`, so only an unbroken run of header lines at the very start
    // counts, and the first line that does not match ends the header. The "$" alternative lets a
    // header line end the text without a line break.
    static const QRegularExpression line(QStringLiteral("\\G#([A-Za-z]+):([^\\r\\n]*)(\\r?\\n|$)"));
    qsizetype at = 0;
    for (;;) {
        const QRegularExpressionMatch m = line.match(text, at);
        if (!m.hasMatch())
            return at;
        const QString name = m.captured(1).toLower();
        if (name == u"separator")
            header.separator = namedSeparator(m.captured(2));
        else if (name == u"html")
            header.markup =
                m.captured(2).trimmed().toLower() == u"true" ? CellMarkup::Html : CellMarkup::Plain;
        else if (name == u"columns")
            header.columns = m.captured(2);
        at = m.capturedEnd();
    }
}

// The separator the first record uses most, outside quotes; a comma by default.
QChar guessSeparator(QStringView text) {
    // Counts only up to the first line break outside quotes, and a quote toggles the quoted state,
    // so separators inside quoted cells are ignored. Tab wins ties, and a semicolon needs strictly
    // more uses than commas: "a;b;c,d" has 2 semicolons and 1 comma and gives ';'.
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted)
            tabs += c == u'\t', commas += c == u',', semicolons += c == u';';
    }
    if (tabs > 0 && tabs >= commas && tabs >= semicolons)
        return QLatin1Char('\t');
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

struct RecordReader {
    QStringView text;
    QChar separator;
    qsizetype at = 0;
    int line = 1;

    bool atEnd() const { return at >= text.size(); }

    // Counts CR LF as one break and a lone CR or LF as one each, so `line` follows the lines an
    // editor shows.
    void lineBreak() {
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        ++at;
        ++line;
    }

    // A quoted cell from its opening quote; false when the text ends inside it.
    bool quotedCell(QString& cell) {
        ++at;
        while (at < text.size()) {
            const QChar c = text[at];
            if (c == u'"' && at + 1 < text.size() && text[at + 1] == u'"') {
                cell += u'"';
                at += 2;
            } else if (c == u'"') {
                ++at;
                return true;
            } else if (c == u'\n' || c == u'\r') {
                cell += u'\n';
                lineBreak();
            } else {
                cell += c;
                ++at;
            }
        }
        return false;
    }

    // One record; `open` tells of a quote the text ended in.
    QStringList record(bool& open) {
        QStringList cells;
        QString cell;
        while (!atEnd()) {
            const QChar c = text[at];
            // A quote opens a quoted cell only when nothing but blanks came before it in that
            // cell; those blanks are dropped. A quote in the middle of a cell stays literal, and
            // characters after the closing quote are added as plain text.
            if (c == u'"' && cell.trimmed().isEmpty()) {
                cell.clear();
                open = !quotedCell(cell);
            } else if (c == separator) {
                cells << cell;
                cell.clear();
                ++at;
            } else if (c == u'\n' || c == u'\r') {
                lineBreak();
                break;
            } else {
                cell += c;
                ++at;
            }
        }
        // The last cell is always added, so an empty line gives one empty cell and a trailing
        // separator gives a trailing empty cell.
        cells << cell;
        return cells;
    }
};

} // namespace

SheetTable ReadCsvTable(const QString& text, std::vector<ImportProblem>& problems) {
    Header header;
    const qsizetype start = readHeaderLines(text, header);
    const QStringView records = QStringView(text).mid(start);
    const QChar separator = header.separator.isNull() ? guessSeparator(records) : header.separator;
    // Counts the LFs in the header part so line numbers stay those of the whole file. With
    // "#separator:tab" and "#columns:a\tb" as the first two lines, headerLines is 2, the columns
    // row is numbered 2 and the first record is numbered 3.
    const int headerLines = int(QStringView(text).left(start).count(u'\n'));
    SheetTable table;
    table.markup = header.markup;
    if (!header.columns.isEmpty())
        table.rows.push_back({headerLines, header.columns.split(separator)});
    RecordReader reader{records, separator, 0, headerLines + 1};
    while (!reader.atEnd()) {
        // The line is taken before reading, so a record whose quoted cells span several lines is
        // reported at its first line.
        const int line = reader.line;
        bool open = false;
        table.rows.push_back({line, reader.record(open)});
        if (open)
            problems.push_back(
                {{QString(), line}, QStringLiteral("引号没有闭合，这一行读到了文件末尾"), false});
    }
    return table;
}
