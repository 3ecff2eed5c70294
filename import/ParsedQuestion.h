#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a reader makes of a question file, before anything is written. Every
// reader (spreadsheets, documents, exchange formats) fills the same values.

// Where something stands in the file it was read from. A spreadsheet sets
// `sheet` (empty for CSV), `row` and, where one cell is meant, `column` (from 1);
// a document sets `paragraph` and, for plain text, `line` (both from 1).
struct ImportPlace {
    QString sheet;
    int row = 0;
    int column = 0;
    int paragraph = 0;
    int line = 0;

    // "第 12 行", "工作表“题目”第 12 行 F 列", "第 3 段", "第 40 行" (a text file's line).
    QString Text() const;
};

// One problem with its place. A refusing problem keeps the question out of the
// import; any other marks it as doubtful in the preview and lets it in.
struct ImportProblem {
    ImportPlace at;
    QString message;
    bool refuses = true;

    // "第 12 行：答案“E”不在选项 A–D 中"
    QString Text() const;
};

// One question as read. Texts are the page's markup (a plain cell has its
// <, > and & escaped; line breaks stay "\n" and become <br /> when written),
// options without their letters, the key as the letters of the right options
// in order ("ABD") or, for a question without options, the key's text.
struct ParsedQuestion {
    QString type;            // as the target names it ("单选题"); see QuestionShape.h
    bool typeStated = false; // the file named the type (else it came from the shape)
    QString text;
    QStringList options;
    QString answer;
    QString explanation;
    QStringList categoryPath; // "第一章/1.1" as {"第一章", "1.1"}; empty when not given
    double points = 0;        // 0 when the file gave none
    // Questions of one multi-question group share a group key; their common
    // text is `groupText`. Empty for a question that stands alone.
    QString groupKey;
    QString groupText;
    ImportPlace at;
    // Doubts that do not keep it out (shown with the question in the preview).
    QStringList doubts;
    bool refused = false; // a refusing problem was found; not imported
};

// A header the reader did not know, which the user may assign to a field.
struct UnknownColumn {
    int column = 0; // from 1
    QString header;
};

struct ParsedFile {
    std::vector<ParsedQuestion> questions;
    std::vector<ImportProblem> problems;
    std::vector<UnknownColumn> unknownColumns;

    int SoundCount() const;
};
