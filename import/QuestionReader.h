#pragma once

#include "ColumnFields.h"
#include "ParsedQuestion.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

// One kind of question file. A reader turns the file's bytes into questions
// with their places and the problems it found (ParsedQuestion.h), completing
// each question with CompleteQuestion (QuestionShape.h) so every kind gets the
// same keys, types from shape and checks. It writes nothing.
//
// A reader raises ImportError (a Chinese text for the user) for a file it
// cannot read at all: damaged, encrypted, not of its kind. A file it can read
// but finds no question in gives an empty ParsedFile with the reasons among
// its problems; ReadQuestionFile turns that into ImportError.
class QuestionReader {
public:
    virtual ~QuestionReader() = default;

    // The file suffixes it reads, lower case without the dot ("xlsx").
    virtual QStringList Suffixes() const = 0;
    // Whether the bytes are of its kind, from their first bytes and shape
    // (a zip with xl/workbook.xml, text that decodes…), whatever the name says.
    virtual bool Recognizes(const QByteArray& bytes) const = 0;
    // `choices` assigns headers the reader did not know (tables only).
    virtual ParsedFile Read(const QByteArray& bytes, const ColumnChoices& choices) const = 0;
};

// The readers of the program, in the order their Recognizes is asked.
const std::vector<std::unique_ptr<QuestionReader>>& QuestionReaders();
