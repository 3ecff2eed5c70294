#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Questions as rows of the import template: what the export writes and the
// template shows, read back by TableQuestions. Texts are the page's markup.
struct QuestionRow {
    QString type;
    QString text;
    QStringList options; // without letters, at most 8
    QString answer;
    QString explanation;
    QString category;  // "第一章/1.1"
    double points = 0; // 0: not written
    QString group;     // the common text of the question's multi-question group
};

// The cells of a row in the order of TemplateHeaders().
QStringList TemplateCells(const QuestionRow& row);

// One example of each type, and a group of two, for the template.
std::vector<QuestionRow> TemplateExamples();
