/*
 * Normalizes a question read from any file and checks it. CompleteQuestion maps a stated type to
 * its canonical name or derives one from options and key, gives a 判断题 its options, then sends the
 * question either to the checks for choice questions or to those for questions without options.
 * Each check records its problem through Check, which marks the question and appends to the shared
 * problem list.
 */
#include "QuestionShape.h"

#include "AnswerKey.h"

#include <QHash>

namespace {

using namespace ImportTypes;

// Binds one question to the file's problem list; refuse marks the question refused while doubt
// only adds to its doubts, and both append the problem at the question's place.
struct Check {
    ParsedQuestion& q;
    std::vector<ImportProblem>& problems;

    void refuse(const QString& message) {
        q.refused = true;
        problems.push_back({q.at, message, true});
    }
    void doubt(const QString& message) {
        q.doubts << message;
        problems.push_back({q.at, message, false});
    }
};

// A key counts as fill-in only when it has no line break, splits into at least one blank, and no
// blank is longer than 20 characters; anything else makes a question without options subjective.
bool shortKeys(const QString& key) {
    if (key.contains(QLatin1Char('\n')))
        return false;
    const QStringList blanks = BlankKeys(key);
    if (blanks.isEmpty())
        return false;
    for (const QString& blank : blanks)
        if (blank.size() > 20)
            return false;
    return true;
}

// A 判断题 without options gets 正确 and 错误, its key the letter of the word.
void makeTrueFalse(Check& c) {
    ParsedQuestion& q = c.q;
    if (q.options.isEmpty())
        q.options = {QStringLiteral("正确"), QStringLiteral("错误")};
    // A key that is not a recognized true/false word stays as written, and checkChoice then judges
    // it as letters.
    if (const std::optional<bool> key = TrueFalseKey(q.answer))
        q.answer = *key ? QStringLiteral("A") : QStringLiteral("B");
}

QString typeFromShape(const ParsedQuestion& q) {
    // Zero or one letter gives 单选题; a key without letters is then refused by checkChoice.
    if (!q.options.isEmpty())
        return ChoiceLetters(q.answer).size() > 1 ? Multiple : Single;
    if (TrueFalseKey(q.answer))
        return TrueFalse;
    return shortKeys(q.answer) ? FillIn : Subjective;
}

QString optionRange(int count) {
    // For 4 options this gives "A–D".
    return count == 1 ? QStringLiteral("A") : QStringLiteral("A–%1").arg(QChar(u'A' + count - 1));
}

void checkLetters(Check& c, const QString& letters) {
    const ParsedQuestion& q = c.q;
    // Letter E against four options gives 4, which is not below 4, so the question is refused with
    // "不在选项 A–D 中"; only the first bad letter is reported.
    for (const QChar letter : letters)
        if (letter.unicode() - u'A' >= q.options.size())
            return c.refuse(QStringLiteral("答案“%1”不在选项 %2 中")
                                .arg(letter)
                                .arg(optionRange(int(q.options.size()))));
    if (q.type == Single && letters.size() > 1)
        c.refuse(QStringLiteral("单选题的答案只能是一个字母，这里是“%1”").arg(letters));
    else if (q.type == Multiple && letters.size() < 2)
        c.refuse(QStringLiteral("多选题的答案至少两个字母，这里是“%1”").arg(letters));
}

void checkChoice(Check& c) {
    ParsedQuestion& q = c.q;
    // Option count and empty options are checked before the key, and each failure returns, so a
    // question gets at most one refusal here.
    if (q.options.size() < 2)
        return c.refuse(QStringLiteral("选择题至少需要两个选项"));
    if (q.options.size() > 8)
        return c.refuse(QStringLiteral("选项超过 8 个（A–H）"));
    for (int i = 0; i < q.options.size(); ++i)
        if (q.options[i].trimmed().isEmpty())
            return c.refuse(QStringLiteral("选项%1为空").arg(QChar(u'A' + i)));
    if (q.answer.trimmed().isEmpty())
        return c.refuse(QStringLiteral("没有找到答案"));
    const QString letters = ChoiceLetters(q.answer);
    if (letters.isEmpty())
        return c.refuse(QStringLiteral("答案“%1”不是选项字母").arg(q.answer.trimmed()));
    // The normalized letters replace the raw key, so the letter checks and the bank see only
    // letters.
    q.answer = letters;
    checkLetters(c, letters);
}

void checkWithoutOptions(Check& c) {
    ParsedQuestion& q = c.q;
    if (!q.options.isEmpty())
        return c.refuse(QStringLiteral("“%1”不应有选项").arg(q.type));
    if (q.answer.trimmed().isEmpty()) {
        // A subjective question without a key is kept with a doubt; any other type without options
        // is refused.
        if (q.type == Subjective)
            return c.doubt(QStringLiteral("没有参考答案"));
        return c.refuse(QStringLiteral("没有找到答案"));
    }
}

} // namespace

QString CanonicalTypeName(const QString& stated) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("单选"), Single},         {QStringLiteral("单选题"), Single},
        {QStringLiteral("单项选择"), Single},     {QStringLiteral("单项选择题"), Single},
        {QStringLiteral("选择题"), Single},       {QStringLiteral("多选"), Multiple},
        {QStringLiteral("多选题"), Multiple},     {QStringLiteral("多项选择"), Multiple},
        {QStringLiteral("多项选择题"), Multiple}, {QStringLiteral("不定项选择题"), Multiple},
        {QStringLiteral("判断"), TrueFalse},      {QStringLiteral("判断题"), TrueFalse},
        {QStringLiteral("是非题"), TrueFalse},    {QStringLiteral("填空"), FillIn},
        {QStringLiteral("填空题"), FillIn},       {QStringLiteral("简答"), Subjective},
        {QStringLiteral("简答题"), Subjective},   {QStringLiteral("问答题"), Subjective},
        {QStringLiteral("主观"), Subjective},     {QStringLiteral("主观题"), Subjective},
        {QStringLiteral("论述题"), Subjective},
    };
    // Width, repeated spaces and inner spaces are ignored, so "单 选" finds 单选题; a name not in the
    // table is returned trimmed but otherwise as written.
    const QString name = HalfWidth(stated).simplified().remove(QLatin1Char(' '));
    return names.value(name, stated.trimmed());
}

bool TakesOptions(const ParsedQuestion& q) {
    return !q.options.isEmpty();
}

bool TakesSeveralLetters(const ParsedQuestion& q) {
    // Besides 多选题, a type outside the table counts as several letters when it has options and a
    // key longer than one character.
    return q.type == Multiple || (q.type != Single && q.answer.size() > 1 && TakesOptions(q));
}

void CompleteQuestion(ParsedQuestion& q, std::vector<ImportProblem>& problems) {
    Check c{q, problems};
    // A blank type becomes empty, so typeStated is false and the shape decides the type.
    q.type = q.type.trimmed().isEmpty() ? QString() : CanonicalTypeName(q.type);
    q.typeStated = !q.type.isEmpty();
    if (!q.typeStated)
        q.type = typeFromShape(q);
    // An empty stem refuses the question but the checks still run, so the question's other
    // problems are reported too.
    if (q.text.trimmed().isEmpty())
        c.refuse(QStringLiteral("题干为空"));
    // Runs before the dispatch so that a 判断题 already has its options and a letter key when
    // checkChoice sees it.
    if (q.type == TrueFalse)
        makeTrueFalse(c);
    const bool choiceType = q.type == Single || q.type == Multiple || q.type == TrueFalse;
    // A type outside the table goes by its shape: without options it is checked like fill-in or
    // subjective, with options like a choice question.
    if (q.type == FillIn || q.type == Subjective || (!choiceType && q.options.isEmpty()))
        checkWithoutOptions(c);
    else
        checkChoice(c);
}
