#pragma once

#include <QLatin1String>
#include <QStringView>
#include <span>

// Scanning of the bank's markup by hand, character by character: the checks
// and conversions of the build run once for every text of a bank, where a
// regular expression per line or tag cost more than the rest of the build.

// White space as the bank's rules count it: tab, line feed, vertical tab, form
// feed, carriage return and space.
inline bool IsMarkupSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// The first white space of a text, or -1.
inline qsizetype FirstMarkupSpace(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsMarkupSpace(text[i]))
            return i;
    return -1;
}

inline bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

inline bool IsAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return IsAsciiLetter(c) || (u >= u'0' && u <= u'9');
}

// One tag "<name ...>" or "</name ...>": a letter, then letters and digits,
// then anything but "<" and ">" up to the closing ">".
struct MarkupTag {
    bool closing = false;
    QStringView name;
    QStringView rest;  // between the name and ">"
    qsizetype end = 0; // just after ">"
};

// Where a tag's name ends when it starts at `at`, or -1 when no letter starts there.
inline qsizetype TagNameEnd(QStringView text, qsizetype at) {
    if (at >= text.size() || !IsAsciiLetter(text[at]))
        return -1;
    ++at;
    while (at < text.size() && IsAsciiLetterOrDigit(text[at]))
        ++at;
    return at;
}

// The tag whose "<" is at `lt`; false when the text there is no whole tag.
inline bool ReadMarkupTag(QStringView text, qsizetype lt, MarkupTag& tag) {
    qsizetype at = lt + 1;
    tag.closing = at < text.size() && text[at] == u'/';
    if (tag.closing)
        ++at;
    const qsizetype nameEnd = TagNameEnd(text, at);
    if (nameEnd < 0)
        return false;
    qsizetype gt = nameEnd;
    while (gt < text.size() && text[gt] != u'<' && text[gt] != u'>')
        ++gt;
    if (gt == text.size() || text[gt] != u'>')
        return false;
    tag.name = text.mid(at, nameEnd - at);
    tag.rest = text.mid(nameEnd, gt - nameEnd);
    tag.end = gt + 1;
    return true;
}

// Whether a tag's name is one of `names`, in any case.
inline bool IsTagNamed(QStringView name, std::span<const QLatin1String> names) {
    for (const QLatin1String known : names)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
