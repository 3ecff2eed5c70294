#include "TableClauses.h"

#include <QSet>

namespace {

// Any character above 0x7f counts as a word character, so a non-ASCII name such as 题目类型 stays one
// token.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 0x7f;
}

// The end of a quoted run starting at `at` (its opening quote `close` or '['),
// a doubled closing quote standing for itself.
qsizetype quotedEnd(const QString& sql, qsizetype at, QChar close) {
    // For quote characters a doubled close stands for one character and scanning goes on; for ']'
    // the first one ends the run. An unterminated run extends to the end of the text.
    qsizetype i = at + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            if (close != u']' && i + 1 < sql.size() && sql[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return sql.size();
}

QStringList tokens(const QString& sql) {
    QStringList out;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end + 1;
        } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (c == u'\'') {
            const qsizetype end = quotedEnd(sql, i, u'\'');
            // String literals keep their quotes, so 'x' stays distinct from the identifier "x",
            // which becomes x.
            out << sql.mid(i, end - i);
            i = end;
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = quotedEnd(sql, i, close);
            QString name = sql.mid(i + 1, end - i - 2);
            if (close != u']')
                name.replace(QString(2, close), QString(close));
            out << name;
            i = end;
        } else if (isWordChar(c)) {
            qsizetype end = i;
            while (end < sql.size() && isWordChar(sql[end]))
                ++end;
            // Bare words are upper-cased, so check and Check both give CHECK; quoted names keep
            // their case.
            out << sql.mid(i, end - i).toUpper();
            i = end;
        } else {
            out << QString(c);
            ++i;
        }
    }
    return out;
}

const QSet<QString>& clauseWords() {
    static const QSet<QString> words = {QStringLiteral("CHECK"),   QStringLiteral("REFERENCES"),
                                        QStringLiteral("FOREIGN"), QStringLiteral("CONFLICT"),
                                        QStringLiteral("COLLATE"), QStringLiteral("GENERATED"),
                                        QStringLiteral("AS"),      QStringLiteral("CONSTRAINT"),
                                        QStringLiteral("UNIQUE"),  QStringLiteral("DEFERRABLE")};
    return words;
}

} // namespace

QStringList TableClauses(const QString& createSql) {
    QStringList clauses;
    QStringList part;
    bool marked = false;
    int depth = 0;
    const auto endPart = [&] {
        if (marked)
            clauses << part.join(u' ');
        part.clear();
        marked = false;
    };
    for (const QString& token : tokens(createSql)) {
        // Only the first '(' opens the list. Deeper parentheses stay in the part, and the ')' that
        // brings depth back to zero ends the last part. For "CREATE TABLE t(a INT CHECK(a>0), b
        // TEXT)", the parts are "A INT CHECK ( A > 0 )", which is kept, and "B TEXT", which is
        // dropped.
        if (token == QLatin1String("(") && ++depth == 1)
            continue;
        if (token == QLatin1String(")") && --depth == 0) {
            endPart();
            continue;
        }
        // Tokens before the list and after it, such as WITHOUT ROWID, are ignored.
        if (depth < 1)
            continue;
        if (depth == 1 && token == QLatin1String(",")) {
            endPart();
            continue;
        }
        part << token;
        // One clause word anywhere in a part, even inside nested parentheses, marks the whole
        // part.
        marked = marked || clauseWords().contains(token);
    }
    return clauses;
}
