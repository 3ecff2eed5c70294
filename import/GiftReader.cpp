/*
 * Reads GIFT text into parsed questions. Read decodes the bytes, skips "//" lines and gathers the
 * other lines into blocks. A block ends at a blank line or at a "$CATEGORY:" line, and a category
 * line also sets the category path for the blocks after it. Each block goes to GiftBlock, which
 * hides escaped characters, drops a ::title:: and cuts out the first {…}. It then sorts the
 * answers into essay, true/false, short answer or choice and refuses numeric and matching
 * questions. Problems go straight into the shared ParsedFile as they are found.
 */
#include "GiftReader.h"

#include "ImportError.h"
#include "QuestionShape.h"
#include "TextDecoding.h"
#include "ZipArchive.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// Escaped characters stand in for themselves as private-use characters while
// the block is split at the unescaped ones.
constexpr char16_t escapeBase = 0xE000;
// The position in this string picks the private-use character, so "\{" becomes escapeBase + 3 and
// "\\" becomes escapeBase + 6.
const QString escapable = QStringLiteral("~=#{}:\\");

// "\n" becomes a real line break. A backslash before any character not in `escapable` is kept as
// it is.
QString hideEscapes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype index = i + 1 < text.size() ? escapable.indexOf(text[i + 1]) : -1;
        if (text[i] == u'\\' && index >= 0) {
            out += QChar(char16_t(escapeBase + index));
            ++i;
        } else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            out += QLatin1Char('\n');
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString restoreEscapes(QString text) {
    for (qsizetype i = 0; i < escapable.size(); ++i)
        text.replace(QChar(char16_t(escapeBase + i)), escapable[i]);
    return text;
}

// A text of the file as page markup: [html] keeps its tags, any other
// format ([moodle], [plain], [markdown] or none) is plain text.
QString pageText(const QString& hidden) {
    static const QRegularExpression format(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    QString text = hidden.trimmed();
    const QRegularExpressionMatch match = format.match(text);
    const bool html = match.hasMatch() && match.captured(1) == u"html";
    if (match.hasMatch())
        text = text.mid(match.capturedLength()).trimmed();
    text = restoreEscapes(text);
    return html ? text : text.toHtmlEscaped();
}

// Splits at '/' and drops empty parts. It also drops a leading "$word$" context and a leading
// "top" while nothing has been kept yet, so "$course$/top/Algebra/Week 1" gives ["Algebra", "Week
// 1"].
QStringList categoryPath(const QString& line) {
    static const QRegularExpression context(QStringLiteral("^\\$\\w+\\$$"));
    QStringList path;
    for (const QString& part : line.split(QLatin1Char('/'))) {
        const QString name = part.trimmed();
        if (name.isEmpty() ||
            (path.isEmpty() && (context.match(name).hasMatch() || name == u"top")))
            continue;
        path << name;
    }
    return path;
}

// One answer of the braces: =right or ~wrong, a weight %50%, a #feedback.
struct GiftAnswer {
    bool right = false;
    bool wrongMark = false; // written with ~: a choice's option
    // Only meaningful when `weighted` is set.
    double weight = 0;
    bool weighted = false;
    QString text;
    QString feedback;
};

// The first character is the = or ~ mark. A weight, when present, replaces that mark's verdict: a
// positive weight means right, zero or negative means wrong. So "~%50%half#note" gives wrongMark
// true, right true, weight 50, text "half" and feedback "note". Because escapes are hidden, only
// an unescaped '#' starts the feedback; with none, left(-1) keeps the whole text.
GiftAnswer readAnswer(QString part) {
    GiftAnswer answer;
    answer.right = part.startsWith(u'=');
    answer.wrongMark = part.startsWith(u'~');
    part = part.mid(1);
    static const QRegularExpression weight(QStringLiteral("^\\s*%(-?[0-9]+(?:\\.[0-9]+)?)%"));
    const QRegularExpressionMatch match = weight.match(part);
    if (match.hasMatch()) {
        answer.weighted = true;
        answer.weight = match.captured(1).toDouble();
        answer.right = answer.weight > 0;
        part = part.mid(match.capturedLength());
    }
    const qsizetype hash = part.indexOf(u'#');
    answer.text = part.left(hash).trimmed();
    if (hash >= 0)
        answer.feedback = part.mid(hash + 1).trimmed();
    return answer;
}

// Starts a new answer at each unescaped '=' or '~'; anything before the first mark is dropped. The
// loop runs one step past the end to close the last answer, so "=a ~b ~c" gives three answers.
std::vector<GiftAnswer> splitAnswers(const QString& braces) {
    std::vector<GiftAnswer> answers;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= braces.size(); ++i) {
        if (i < braces.size() && braces[i] != u'=' && braces[i] != u'~')
            continue;
        if (start >= 0)
            answers.push_back(readAnswer(braces.mid(start, i - start)));
        start = i;
    }
    return answers;
}

// Reads one block into `q` and reports its problems to `out`, which it shares with the other
// blocks of the file.
struct GiftBlock {
    ParsedFile& out;
    ParsedQuestion q;

    // A refused question gets no completion, and its problem is recorded with the flag set to
    // true.
    void refuse(const QString& message) {
        q.refused = true;
        out.problems.push_back({q.at, message, true});
    }
    // A doubted question is kept: the message goes both onto the question and into the file's
    // problems, with the flag set to false.
    void doubt(const QString& message) {
        q.doubts << message;
        out.problems.push_back({q.at, message, false});
    }

    // `key` arrives upper-cased, so both "T" and "TRUE" give 正确. The last non-empty '#' part
    // becomes the explanation, so "{TRUE#wrong#right}" gives "right", and it replaces any "####"
    // general feedback.
    void readTrueFalse(const QString& key, const QString& rest) {
        q.type = ImportTypes::TrueFalse;
        q.answer = key.startsWith(u'T') ? QStringLiteral("正确") : QStringLiteral("错误");
        // {TRUE#feedback if wrong#feedback if right}
        const QStringList feedback = rest.split(u'#', Qt::SkipEmptyParts);
        if (!feedback.isEmpty())
            q.explanation = pageText(feedback.last());
    }

    // Reached only when no answer was written with '~'. splitAnswers then yields at least one
    // answer, because the trimmed braces start with '=' or '~'.
    void readShortAnswer(const std::vector<GiftAnswer>& answers) {
        q.type = ImportTypes::FillIn;
        q.answer = restoreEscapes(answers.front().text);
        QStringList others;
        for (std::size_t i = 1; i < answers.size(); ++i)
            others << restoreEscapes(answers[i].text);
        if (!others.isEmpty())
            doubt(QStringLiteral("只取第一个答案“%1”，其他可接受的答案没有导入：%2")
                      .arg(q.answer, others.join(QStringLiteral("、"))));
    }

    // Options take letters in the order written, and every right answer adds its letter to the
    // key; more than one letter makes the question multiple choice. Partial weights between 0 and
    // 100 are summed, and a doubt is raised unless they add up to 100 within 0.5: three at 33.3
    // give 99.9 and raise none, while a single 50 raises one. Per-option feedback becomes the
    // explanation only when no general feedback came first.
    void readChoice(const std::vector<GiftAnswer>& answers) {
        QStringList feedback;
        double partial = 0;
        for (const GiftAnswer& answer : answers) {
            const QChar letter(char16_t(u'A' + q.options.size()));
            if (answer.right)
                q.answer += letter;
            if (answer.weighted && answer.weight > 0 && answer.weight < 100)
                partial += answer.weight;
            if (!answer.feedback.isEmpty())
                feedback << QStringLiteral("%1：%2").arg(letter, pageText(answer.feedback));
            q.options << pageText(answer.text);
        }
        q.type = q.answer.size() > 1 ? ImportTypes::Multiple : ImportTypes::Single;
        if (partial > 0 && std::abs(partial - 100) > 0.5)
            doubt(QStringLiteral("按比例给分的选项都按正确答案导入"));
        if (q.explanation.isEmpty())
            q.explanation = feedback.join(QLatin1Char('\n'));
    }

    // The braces' content: a general feedback "####…" and the answers.
    void readAnswers(QString braces) {
        const qsizetype general = braces.indexOf(QStringLiteral("####"));
        if (general >= 0) {
            q.explanation = pageText(braces.mid(general + 4));
            braces.truncate(general);
        }
        const QString trimmed = braces.trimmed();
        static const QRegularExpression trueFalse(
            QStringLiteral("^(TRUE|FALSE|T|F)\\s*(#.*)?$"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch tf = trueFalse.match(trimmed);
        if (trimmed.isEmpty())
            q.type = ImportTypes::Subjective;
        else if (tf.hasMatch())
            readTrueFalse(tf.captured(1).toUpper(), tf.captured(2));
        else if (trimmed.startsWith(u'#'))
            refuse(QStringLiteral("不支持数值题"));
        else if (trimmed.contains(QStringLiteral("->")))
            refuse(QStringLiteral("不支持匹配题"));
        else if (!trimmed.startsWith(u'=') && !trimmed.startsWith(u'~'))
            refuse(QStringLiteral("答案应以“=”或“~”开始"));
        else
            readAnswerList(splitAnswers(trimmed));
    }

    // One '~' anywhere makes the block a choice question; answers written only with '=' are the
    // accepted answers of a short-answer question.
    void readAnswerList(const std::vector<GiftAnswer>& answers) {
        bool options = false;
        for (const GiftAnswer& answer : answers)
            options = options || answer.wrongMark;
        if (options)
            readChoice(answers);
        else
            readShortAnswer(answers);
    }

    void read(const QString& block) {
        // Escapes are hidden first, so an escaped brace, colon or '#' never counts as syntax.
        QString text = hideEscapes(block);
        static const QRegularExpression title(QStringLiteral("^\\s*::(.*?)::"),
                                              QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch titled = title.match(text);
        if (titled.hasMatch())
            text = text.mid(titled.capturedLength());
        // Only the first '{' and the next '}' after it count. Text after that closing brace is
        // joined to the stem with a blank in their place, and the title serves as the stem when
        // none is written.
        const qsizetype open = text.indexOf(u'{');
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (open < 0 || close < 0) {
            q.text = pageText(text);
            return refuse(open < 0 ? QStringLiteral("没有答案部分“{…}”")
                                   : QStringLiteral("答案部分缺少“}”"));
        }
        const QString before = text.left(open).trimmed();
        const QString after = text.mid(close + 1).trimmed();
        // A question with text after the braces has its blank where they stand.
        q.text = after.isEmpty() ? pageText(before)
                                 : pageText(before + QStringLiteral("（　）") + after);
        if (q.text.isEmpty() && titled.hasMatch())
            q.text = pageText(titled.captured(1));
        readAnswers(text.mid(open + 1, close - open - 1));
        if (!q.refused)
            CompleteQuestion(q, out.problems);
    }
};

ImportPlace lineAt(int line) {
    ImportPlace place;
    place.line = line;
    return place;
}

} // namespace

QStringList GiftQuestionReader::Suffixes() const {
    return {QStringLiteral("gift"), QStringLiteral("txt")};
}

// Zip and PDF bytes are ruled out before decoding, and bytes that fail to decode as text are not
// recognized.
bool GiftQuestionReader::Recognizes(const QByteArray& bytes) const {
    if (ZipArchive::LooksLikeZip(bytes) || bytes.startsWith("%PDF"))
        return false;
    try {
        const QString text = DecodeQuestionText(bytes);
        return (text.contains(u'{') && text.contains(u'}')) ||
               text.contains(QStringLiteral("$CATEGORY:"));
    } catch (const ImportError&) {
        return false;
    }
}

ParsedFile GiftQuestionReader::Read(const QByteArray& bytes, const ColumnChoices&) const {
    ParsedFile file;
    const QStringList lines = DecodeQuestionText(bytes).split(QLatin1Char('\n'));
    QStringList category;
    QStringList block;
    int blockLine = 0;
    // Builds a question from the gathered lines; blockLine is the 1-based number of its first
    // line. Does nothing when no lines are gathered, so runs of blank lines add no empty
    // questions.
    const auto finish = [&] {
        if (block.isEmpty())
            return;
        GiftBlock reading{file, {}};
        reading.q.at = lineAt(blockLine);
        reading.q.categoryPath = category;
        reading.read(block.join(QLatin1Char('\n')));
        file.questions.push_back(std::move(reading.q));
        block.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // A comment line is skipped without ending the current block.
        if (line.startsWith(QStringLiteral("//")))
            continue;
        if (line.startsWith(QStringLiteral("$CATEGORY:"))) {
            finish();
            // 10 is the length of "$CATEGORY:". The new path applies only to blocks that start
            // after this line.
            category = categoryPath(line.mid(10));
        } else if (line.isEmpty()) {
            finish();
        } else {
            if (block.isEmpty())
                blockLine = i + 1;
            block << line;
        }
    }
    finish();
    return file;
}
