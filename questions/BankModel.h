#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The question bank as read from its text files, before it becomes a data file.

struct SourcePlace {
    QString file;
    int line = 0;
    // A place of the caller's own ("第 12 行", "Sheet1!C3"), said instead of file:line.
    QString label;
    QString Text() const {
        return label.isEmpty() ? QStringLiteral("%1:%2").arg(file).arg(line) : label;
    }
};

struct BankParameter {
    QString key;
    QString value;
    SourcePlace at;
};

enum class OptionStyle { Single, Multiple, None };

struct BankType {
    QString name;
    double score = 0;
    OptionStyle options = OptionStyle::Single;
    QString note;
    SourcePlace at;
};

struct BankCategory {
    int id = 0;
    int parent = 0;
    QString attribute;
    QString name;
    SourcePlace at;
};

struct BankQuestion {
    int number = 0;
    int group = 0; // the lead's number; equal to `number` for a stand-alone question
    int category = 0;
    QString type;
    QString text;
    QStringList options;
    QString answer;
    QString explanation;
    QString identity; // @标识: kept by every later version of the bank
    SourcePlace at;
    SourcePlace answerAt;
};

struct BankGroup {
    int number = 0; // number of its first question; 0 while it has none
    QString text;
    int members = 0;
    SourcePlace at;
};

struct BankTip {
    int id = 0;
    int parent = 0;
    QString name;
    QStringList articles;
    SourcePlace at;
};

// Questions with the types, categories and groups they need: a whole bank's,
// or a set to add to a data file (QuestionAppend.h).
struct QuestionSet {
    std::vector<BankType> types;
    std::vector<BankCategory> categories;
    std::vector<BankQuestion> questions;
    std::vector<BankGroup> groups;
    // Questions read from a candidate's own files often have no explanation;
    // a bank's author always writes one.
    bool explanationsOptional = false;
};

struct Bank : QuestionSet {
    std::vector<BankParameter> parameters;
    std::vector<BankTip> tips;
};

// Problems found in a bank, each "file:line: message".
using BankErrors = QStringList;
