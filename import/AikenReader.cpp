/*
 * Reads Aiken text line by line, with each line trimmed. Stem lines come first, then options
 * lettered in order from A, and an ANSWER line closes the question as a single choice. The first
 * fault in a question is kept with its line number, and the question is still stored but refused.
 * After a fault, a blank line starts the next question afresh. An ANSWER line with no open
 * question adds a problem without refusing anything. When the text ends, an open question is
 * closed as lacking its ANSWER line.
 */
#include "AikenReader.h"

#include "AnswerKey.h"
#include "ImportError.h"
#include "QuestionShape.h"
#include "TextDecoding.h"
#include "ZipArchive.h"

#include <QRegularExpression>

namespace {

// A place with only its line number set.
ImportPlace lineAt(int line) {
    ImportPlace place;
    place.line = line;
    return place;
}

// Accepts either an ASCII or a full-width colon in any letter case. Everything after the colon is
// captured as the key.
const QRegularExpression& answerLine() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*ANSWER\\s*[:：]\\s*(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A letter followed by ".", ")", "）" or "．", then at least one space. For example, "A.5" does not
// match because the space is missing.
const QRegularExpression& optionLine() {
    static const QRegularExpression pattern(QStringLiteral("^\\s*([A-Za-z])\\s*[.)）．]\\s+(.*)$"));
    return pattern;
}

// The question being read: its stem lines, then its options, then the key.
struct AikenBlock {
    ParsedFile& out;
    ParsedQuestion q;
    QStringList stem;
    bool open = false;
    QString fault;
    int faultLine = 0;

    void start(int line) {
        q = ParsedQuestion();
        q.at.line = line;
        stem.clear();
        fault.clear();
        open = true;
    }

    // A line is an option only if a stem already exists and its letter is the next one expected.
    // Before the first option, any other line, even "B. x", joins the stem. After options have
    // begun, a line that is not the next option is a fault.
    void addLine(const QString& line, int number) {
        if (!open)
            start(number);
        const QRegularExpressionMatch option = optionLine().match(line);
        // For example, after A and B the next letter is C, so "D. x" is reported as expected C but
        // found D.
        const QChar next(char16_t(u'A' + q.options.size()));
        if (option.hasMatch() && !stem.isEmpty() && option.captured(1).toUpper() == next) {
            q.options << option.captured(2).trimmed().toHtmlEscaped();
            return;
        }
        if (q.options.isEmpty()) {
            stem << line.trimmed();
            return;
        }
        if (fault.isEmpty())
            fail(number,
                 option.hasMatch()
                     ? QStringLiteral("选项应为“%1”，这里是“%2”").arg(next).arg(option.captured(1))
                     : QStringLiteral("选项之后应是“ANSWER: 字母”"));
    }

    void fail(int line, const QString& message) {
        if (fault.isEmpty()) {
            fault = message;
            faultLine = line;
        }
    }

    // The block is stored whether or not it has a fault. Only a block without a fault goes through
    // CompleteQuestion's checks.
    void finish(const QString& key) {
        if (!open)
            return;
        open = false;
        q.type = ImportTypes::Single;
        q.text = stem.join(QLatin1Char('\n')).toHtmlEscaped();
        q.answer = HalfWidth(key).trimmed().toUpper();
        if (fault.isEmpty()) {
            CompleteQuestion(q, out.problems);
        } else {
            q.refused = true;
            out.problems.push_back({lineAt(faultLine), fault, true});
        }
        out.questions.push_back(std::move(q));
    }

    // Blank lines may stand anywhere; after a fault one ends the question so
    // that the next starts afresh.
    void blank() {
        // Blank lines in a question without a fault are ignored, so a blank line between the stem
        // and the options does not split it.
        if (open && !fault.isEmpty())
            finish({});
    }

    // `line` is the text's line count, so the problem points at the last line.
    void end(int line) {
        if (!open)
            return;
        fail(line, q.options.isEmpty() ? QStringLiteral("试题没有选项和“ANSWER:”行")
                                       : QStringLiteral("缺少“ANSWER:”行"));
        finish({});
    }
};

} // namespace

QStringList AikenQuestionReader::Suffixes() const {
    return {QStringLiteral("txt"), QStringLiteral("aiken")};
}

// ZIP and PDF bytes are rejected by their opening bytes before any decoding. Text that cannot be
// decoded is not recognized either.
bool AikenQuestionReader::Recognizes(const QByteArray& bytes) const {
    if (ZipArchive::LooksLikeZip(bytes) || bytes.startsWith("%PDF"))
        return false;
    try {
        const QString text = DecodeQuestionText(bytes);
        static const QRegularExpression anyAnswer(QStringLiteral("^\\s*ANSWER\\s*[:：]"),
                                                  QRegularExpression::MultilineOption |
                                                      QRegularExpression::CaseInsensitiveOption);
        return text.contains(anyAnswer);
    } catch (const ImportError&) {
        return false;
    }
}

ParsedFile AikenQuestionReader::Read(const QByteArray& bytes, const ColumnChoices&) const {
    ParsedFile file;
    // Splitting on '\n' leaves a trailing '\r' on each line, and trimming removes it.
    const QStringList lines = DecodeQuestionText(bytes).split(QLatin1Char('\n'));
    AikenBlock block{file, {}, {}, false, {}, 0};
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QRegularExpressionMatch answer = answerLine().match(line);
        // A blank line is checked first. An ANSWER line only closes an open question, and every
        // other line goes into the block.
        if (line.isEmpty())
            block.blank();
        else if (answer.hasMatch() && block.open)
            block.finish(answer.captured(1));
        else if (answer.hasMatch())
            file.problems.push_back(
                {lineAt(i + 1), QStringLiteral("“ANSWER:”行之前没有试题"), false});
        else
            block.addLine(line, i + 1);
    }
    block.end(int(lines.size()));
    return file;
}
