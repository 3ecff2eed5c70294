#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The question bank as read from its text files, before it becomes a data file.

struct SourcePlace {
    QString file;
    int line = 0;
    QString Text() const { return QStringLiteral("%1:%2").arg(file).arg(line); }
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

struct Bank {
    std::vector<BankParameter> parameters;
    std::vector<BankType> types;
    std::vector<BankCategory> categories;
    std::vector<BankQuestion> questions;
    std::vector<BankGroup> groups;
    std::vector<BankTip> tips;
};

// Problems found in a bank, each "file:line: message".
using BankErrors = QStringList;
