/*
 * Builds a Bank or QuestionSet from the directives that ReadDirectives returns. ReadBank reads a
 * fixed series of files and hands each file's directives to a reader for that kind of file. Every
 * problem is appended to `errors` as "place: message", and reading goes on, so one pass reports
 * all problems of form. QuestionFileReader keeps the current category, group and question across
 * the directives of one file, so parts after an @题 attach to that question. Question numbers
 * follow position in the whole set.
 */
#include "BankReader.h"

#include "DirectiveReader.h"
#include "MarkupScan.h"

#include <QDir>

namespace {

QString place(const Directive& d, const QString& message) {
    return QStringLiteral("%1: %2").arg(d.at.Text(), message);
}

// Splits "a b c rest of line" into `count` single words and the rest.
QStringList splitWords(const QString& text, int count) {
    // Always returns count + 1 entries, with missing words left empty. With count 3, "1 0 属性 名称
    // 其余" gives ["1", "0", "属性", "名称 其余"]; "1" alone gives ["1", "", "", ""].
    QStringList parts;
    QString rest = text.trimmed();
    for (int i = 0; i < count; ++i) {
        const qsizetype space = FirstMarkupSpace(rest);
        parts << (space < 0 ? rest : rest.left(space));
        rest = space < 0 ? QString() : rest.mid(space + 1).trimmed();
    }
    parts << rest;
    return parts;
}

bool toNumber(const QString& text, int& out) {
    bool ok = false;
    // On a parse failure QString::toInt stores 0 in `out`, so a bad number also leaves the field
    // at 0.
    out = text.toInt(&ok);
    return ok;
}

void readParameters(const std::vector<Directive>& directives, Bank& bank, BankErrors& errors) {
    for (const Directive& d : directives) {
        if (d.keyword != QStringLiteral("参数")) {
            errors << place(d, QStringLiteral("未知的指令 @%1").arg(d.keyword));
            continue;
        }
        // parts[1] is the rest of the line, so a parameter's value may contain spaces.
        const QStringList parts = splitWords(d.argument, 1);
        if (parts[0].isEmpty())
            errors << place(d, QStringLiteral("@参数 缺少参数名"));
        else
            bank.parameters.push_back({parts[0], parts[1], d.at});
    }
}

void readTypes(const std::vector<Directive>& directives, Bank& bank, BankErrors& errors) {
    for (const Directive& d : directives) {
        if (d.keyword == QStringLiteral("类型")) {
            // An @类型 starts a new type with score 0 and single-choice options. Every later
            // directive up to the next @类型 changes this last type.
            bank.types.push_back({d.argument, 0, OptionStyle::Single, {}, d.at});
            continue;
        }
        if (bank.types.empty()) {
            errors << place(d, QStringLiteral("@%1 之前缺少 @类型").arg(d.keyword));
            continue;
        }
        BankType& type = bank.types.back();
        bool ok = true;
        if (d.keyword == QStringLiteral("分数"))
            type.score = d.argument.toDouble(&ok);
        else if (d.keyword == QStringLiteral("说明"))
            type.note = d.value;
        else if (d.keyword == QStringLiteral("选项") && d.argument == QStringLiteral("单选"))
            type.options = OptionStyle::Single;
        else if (d.keyword == QStringLiteral("选项") && d.argument == QStringLiteral("多选"))
            type.options = OptionStyle::Multiple;
        else if (d.keyword == QStringLiteral("选项") && d.argument == QStringLiteral("无"))
            type.options = OptionStyle::None;
        else
            ok = false;
        if (!ok)
            errors << place(d, QStringLiteral("无法识别的指令 @%1 %2").arg(d.keyword, d.argument));
    }
}

bool readCategory(const Directive& d, QuestionSet& bank, BankErrors& errors) {
    if (d.keyword != QStringLiteral("类别"))
        return false;
    // Needs four parts: id, parent, attribute and name, where the name may contain spaces.
    const QStringList parts = splitWords(d.argument, 3);
    BankCategory c;
    if (!toNumber(parts[0], c.id) || !toNumber(parts[1], c.parent) || parts[2].isEmpty() ||
        parts[3].isEmpty())
        errors << place(d, QStringLiteral("@类别 应写作“@类别 编号 父级编号 属性 名称”"));
    // A malformed category is still stored after it is reported, with 0 for any number that did
    // not parse. The function returns true for every @类别, so callers never report it as unknown as
    // well.
    c.attribute = parts[2];
    c.name = parts[3];
    c.at = d.at;
    bank.categories.push_back(c);
    return true;
}

// Reads the questions of one file of 题库/ (and the categories it declares).
class QuestionFileReader {
public:
    QuestionFileReader(QuestionSet& bank, BankErrors& errors)
        : bank_(bank)
        , errors_(errors) {}

    void Read(const std::vector<Directive>& directives) {
        for (const Directive& d : directives)
            take(d);
        // A file that ends inside a group is reported at that group's @组 place. The reader is made
        // per file, so a group cannot span files.
        if (inGroup_)
            errors_
                << QStringLiteral("%1: @组 没有对应的 @组完").arg(bank_.groups.back().at.Text());
    }

private:
    void take(const Directive& d) {
        const QString& k = d.keyword;
        // Categories are tried first, so @类别 may appear anywhere in a question file.
        if (readCategory(d, bank_, errors_))
            return;
        if (k == QStringLiteral("所属")) {
            // The category applies to every later @题 in this file until the next @所属. A bad number
            // leaves it 0, which startQuestion then reports.
            if (!toNumber(d.argument, category_))
                errors_ << place(d, QStringLiteral("@所属 需要一个类别编号"));
        } else if (k == QStringLiteral("组")) {
            startGroup(d);
        } else if (k == QStringLiteral("组完")) {
            if (!inGroup_)
                errors_ << place(d, QStringLiteral("@组完 之前没有 @组"));
            inGroup_ = false;
            // Resetting the current question makes any part between @组完 and the next @题 an error.
            question_ = -1;
        } else if (k == QStringLiteral("题")) {
            startQuestion(d);
        } else if (question_ < 0) {
            errors_ << place(d, QStringLiteral("@%1 不属于任何题目").arg(k));
        } else {
            takeQuestionPart(d);
        }
    }

    void startGroup(const Directive& d) {
        if (inGroup_)
            errors_ << place(d, QStringLiteral("组不能嵌套：上一个 @组 还没有 @组完"));
        // The group's number stays 0 until its first question sets it. A nested @组 is reported but
        // still opens a new group, leaving the previous one without its @组完.
        bank_.groups.push_back({0, d.value, 0, d.at});
        inGroup_ = true;
        question_ = -1;
    }

    void startQuestion(const Directive& d) {
        BankQuestion q;
        // Numbering counts every question already in the set: when earlier files gave 40
        // questions, the first one here is 41.
        q.number = int(bank_.questions.size()) + 1;
        q.group = q.number;
        q.category = category_;
        q.at = d.at;
        const QStringList parts = splitWords(d.argument, 1);
        q.type = parts[0];
        // The text is what follows the first occurrence of the type word in the value. For "单选
        // Which one?" with type "单选" it is "Which one?".
        q.text = d.value.mid(d.value.indexOf(q.type) + q.type.size()).trimmed();
        if (category_ == 0)
            errors_ << place(d, QStringLiteral("题目之前缺少 @所属"));
        if (inGroup_) {
            BankGroup& g = bank_.groups.back();
            // The first member gives its number to the group. Questions 41, 42 and 43 in one group
            // all get group 41, and members becomes 3.
            if (g.number == 0)
                g.number = q.number;
            q.group = g.number;
            ++g.members;
        }
        bank_.questions.push_back(q);
        question_ = int(bank_.questions.size()) - 1;
    }

    void takeQuestionPart(const Directive& d) {
        const QString& k = d.keyword;
        BankQuestion& q = bank_.questions[size_t(question_)];
        // Options are the single letters A to H and must come in order. After A and B, a @D
        // reports "应是 C" but is still stored as the third option.
        if (k.size() == 1 && k[0] >= QLatin1Char('A') && k[0] <= QLatin1Char('H')) {
            const int expected = int(q.options.size());
            if (k[0].unicode() - 'A' != expected)
                errors_ << place(d, QStringLiteral("选项应依次为 A、B、C……，这里应是 %1")
                                        .arg(QChar('A' + expected)));
            q.options << d.value;
        } else if (k == QStringLiteral("答案")) {
            q.answer = d.value;
            q.answerAt = d.at;
        } else if (k == QStringLiteral("解释")) {
            q.explanation = d.value;
        } else if (k == QStringLiteral("标识")) {
            // A second @标识 is reported and then replaces the first.
            if (!q.identity.isEmpty())
                errors_ << place(d, QStringLiteral("一道题只能有一个 @标识"));
            q.identity = d.value.trimmed();
        } else {
            errors_ << place(d, QStringLiteral("未知的指令 @%1").arg(k));
        }
    }

    QuestionSet& bank_;
    BankErrors& errors_;
    int category_ = 0;
    bool inGroup_ = false;
    int question_ = -1; // index of the question being read
};

void readTips(const std::vector<Directive>& directives, Bank& bank, BankErrors& errors) {
    for (const Directive& d : directives) {
        if (d.keyword == QStringLiteral("技巧")) {
            const QStringList parts = splitWords(d.argument, 2);
            BankTip tip;
            if (!toNumber(parts[0], tip.id) || !toNumber(parts[1], tip.parent) ||
                parts[2].isEmpty())
                errors << place(d, QStringLiteral("@技巧 应写作“@技巧 编号 父级编号 名称”"));
            // A malformed tip is still stored after it is reported.
            tip.name = parts[2];
            tip.at = d.at;
            bank.tips.push_back(tip);
        } else if (d.keyword == QStringLiteral("文章") && !bank.tips.empty()) {
            bank.tips.back().articles << d.argument;
        } else {
            errors << place(d, QStringLiteral("无法识别的指令 @%1").arg(d.keyword));
        }
    }
}

std::vector<Directive> readFile(const QDir& dir, const QString& name, BankErrors& errors) {
    // A missing file is reported once, and its reader then sees no directives.
    if (!dir.exists(name)) {
        errors << QStringLiteral("%1: 文件不存在").arg(name);
        return {};
    }
    return ReadDirectives(dir.filePath(name), name, errors);
}

} // namespace

Bank ReadBank(const QString& folder, BankErrors& errors) {
    Bank bank;
    const QDir dir(folder);
    // Files are read in this fixed order. Questions are numbered in the name order of the 题库
    // files, so renaming a file can renumber the questions.
    readParameters(readFile(dir, QStringLiteral("参数.txt"), errors), bank, errors);
    readTypes(readFile(dir, QStringLiteral("类型.txt"), errors), bank, errors);
    for (const Directive& d : readFile(dir, QStringLiteral("目录.txt"), errors))
        if (!readCategory(d, bank, errors))
            errors << place(d, QStringLiteral("目录.txt 只能包含 @类别"));
    // Only the *.txt files in 题库 are read, sorted by name.
    const QStringList files = QDir(dir.filePath(QStringLiteral("题库")))
                                  .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString name = QStringLiteral("题库/") + file;
        // A fresh reader per file means each question file needs its own @所属 before its first
        // question.
        QuestionFileReader(bank, errors).Read(readFile(dir, name, errors));
    }
    readTips(readFile(dir, QStringLiteral("技巧.txt"), errors), bank, errors);
    return bank;
}

QuestionSet ReadQuestionFile(const QString& path, const QString& shownName, BankErrors& errors) {
    QuestionSet set;
    // Unlike ReadBank, this reads `path` without checking first that it exists.
    QuestionFileReader(set, errors).Read(ReadDirectives(path, shownName, errors));
    return set;
}
