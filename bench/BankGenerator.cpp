// tikora-bankgen OUT_DIR COUNT [SEED]: writes a synthetic question bank of
// COUNT questions in the bank's text format, shaped like the shipped bank:
// mostly single choice with four or five options, then multiple choice,
// true/false, fill-in and subjective questions, one question in ten in a group
// of three to five, six types, hundreds of sections. The same arguments give
// the same bank, byte for byte.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdio>

namespace {

// A small generator of its own, so that the bank does not depend on how the
// standard library spreads random numbers.
class Random {
public:
    // Seed 0 gives state 1 rather than 0, a state the shifts below would never leave; equal seeds
    // give equal sequences.
    explicit Random(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    // One 64-bit xorshift step with shifts 13, 7 and 17, returning bits 11 to 42 of the new state.
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return std::uint32_t(state_ >> 11);
    }
    // A value from 0 to n − 1 by remainder; n must be at least 1.
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    // Chance(15) is true when Below(100) gives 0 to 14.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

const char16_t* const Phrases[] = {
    u"一个算法必须在执行有限个步骤之后结束",
    u"下列关于栈和队列的叙述中",
    u"在面向对象方法中，继承是指类之间共享属性和操作的机制",
    u"若有定义语句 int a[10]，则对数组元素的正确引用是",
    u"数据库管理系统中负责数据模式定义的语言是",
    u"软件生命周期中所花费用最多的阶段是软件维护",
    u"对长度为 n 的线性表进行顺序查找，最坏情况下需要比较的次数为 n",
    u"构造函数在创建对象时被自动调用，用于初始化对象的数据成员",
    u"以下选项中合法的用户标识符是",
    u"派生类的对象可以访问基类中的公有成员",
    u"循环队列的存储空间为 Q(1:50)，初始状态为 front=rear=50",
    u"某二叉树中有 5 个度为 2 的结点，则该二叉树中的叶子结点数是",
    u"运算符重载时不能改变运算符的优先级与结合性",
    u"虚函数使得通过基类指针调用派生类的同名函数成为可能",
    u"结构化程序设计的三种基本控制结构是顺序、选择和循环",
    u"在 E-R 图中，用来表示实体联系的图形是菱形",
};

const char16_t* const Marks[] = {u"（　）。", u"是（　）。", u"，正确的是（　）。", u"："};

// Each call consumes one draw, so any added call shifts every later choice of the bank.
QString phrase(Random& r) {
    return QString::fromUtf16(Phrases[r.Below(int(std::size(Phrases)))]);
}

// One to `most` phrases, now and then with markup, program text or a
// character outside GBK, as the shipped bank has them.
QString sentence(Random& r, int most) {
    QString text = phrase(r);
    // With most = 3, Below(3) adds 0 to 2 phrases, one to three in all; most = 0 gives exactly
    // one.
    for (int i = most > 0 ? r.Below(most) : 0; i > 0; --i)
        text += QStringLiteral("，") + phrase(r);
    // About 15 in 100 sentences get a markup tail whose program text is already escaped as
    // entities.
    if (r.Chance(15))
        text += QStringLiteral("，其中<b>关键</b>的一步是 <code>a&lt;b &amp;&amp; b&gt;c</code>");
    // About 2 in 100 get characters outside the Basic Multilingual Plane.
    if (r.Chance(2))
        text += QString::fromUtf16(u"（记作 𝑛² 😀）");
    return text;
}

// A short C++ program as escaped HTML, printing a number from 0 to 99 times 2 to 11.
QString program(Random& r) {
    return QStringLiteral("<pre><code>#include &lt;iostream&gt;\nusing namespace std;\n"
                          "int main() {\n    int n = %1;\n    cout &lt;&lt; n * %2 &lt;&lt; endl;\n"
                          "    return 0;\n}</code></pre>")
        .arg(r.Below(100))
        .arg(r.Below(10) + 2);
}

// Six question types with score, answer mode and instructions; their names are the ones
// SectionWriter writes after @题.
const char16_t* const TypeFile = uR"(@类型 单选题
@分数 1
@选项 单选
@说明 下列各题A、B、C、D四个选项中，只有一个选项是正确的，请选出正确的一项。

@类型 多选题
@分数 2
@选项 多选
@说明 下列各题给出的选项中，有两个或两个以上是正确的，请选出全部正确的选项；多选、少选均不得分。

@类型 判断题
@分数 1
@选项 单选
@说明 判断下列各题的叙述是否正确，正确的选A，错误的选B。

@类型 综合题
@分数 2
@选项 单选
@说明 阅读下面给出的材料或程序，回答其后的各个问题。每题只有一个正确选项。

@类型 填空题
@分数 2
@选项 无
@说明 请将每一个空的正确答案写在对应的横线上，答完后显示答案自行核对。

@类型 主观题
@分数 5
@选项 无
@说明 请写出完整的解答或程序，答完后显示参考答案自行评分。
)";

const char16_t* const ParameterFile = uR"(@参数 字体 Noto Serif CJK SC
@参数 字号 16px
@参数 工具栏字号 12px
@参数 颜色 #1A1A1A
@参数 背景色 #FBFBF6
@参数 行间距 160
@参数 软件品牌 TikoraBank
@参数 软件标题 Tikora 考试练习系统 —— 合成题库
)";

const char16_t* const TipFile = uR"(@技巧 1 0 备考策略
@技巧 11 1 考试大纲解读
@技巧 12 1 复习计划
)";

// Writes the questions of one section file, one after another.
class SectionWriter {
public:
    // Holds references only: the generator and the chapter text must outlive the writer.
    SectionWriter(Random& random, QString& out)
        : r_(random)
        , out_(out) {}

    // Writes `count` questions (a group counts all its members) and returns how many it wrote.
    int Write(int count) {
        int written = 0;
        // Each step writes a group or one lone question; a group never takes more than is left, so
        // the loop ends at exactly `count`, and zero writes nothing.
        while (written < count) {
            // With three or more left, 3 steps in 100 start a group of three to five, clipped to
            // what is left: four left and a draw of five give four.
            if (count - written >= 3 && r_.Chance(3)) {
                written += group(std::min(count - written, 3 + r_.Below(3)));
                continue;
            }
            single();
            ++written;
        }
        return written;
    }

private:
    // A blank line, the type tag, a stem of one to three phrases, then an ending.
    void question(const QString& type) {
        out_ += QStringLiteral("\n@题 ") + type + QLatin1Char('\n') + sentence(r_, 3) +
                QString::fromUtf16(Marks[r_.Below(int(std::size(Marks)))]) + QLatin1Char('\n');
    }
    void options(int count) {
        for (int i = 0; i < count; ++i)
            out_ += QStringLiteral("@") + QChar(u'A' + i) + QLatin1Char(' ') + sentence(r_, 1) +
                    QLatin1Char('\n');
    }
    void explanation() {
        out_ += QStringLiteral("@解释 ") + sentence(r_, 4) + QStringLiteral("。\n") +
                sentence(r_, 3) + QStringLiteral("。\n");
    }

    // The mix of lone questions: about 55 % single, 15 % multiple choice,
    // 15 % true/false, 10 % fill-in and 5 % subjective.
    void single() {
        const int pick = r_.Below(100);
        if (pick < 55) {
            // Four options in 80 draws of 100, otherwise five.
            const int count = r_.Chance(80) ? 4 : 5;
            question(QStringLiteral("单选题"));
            options(count);
            out_ += QStringLiteral("@答案 ") + QChar(u'A' + r_.Below(count)) + QLatin1Char('\n');
        } else if (pick < 70) {
            const int count = r_.Chance(70) ? 4 : 5;
            question(QStringLiteral("多选题"));
            options(count);
            QString key;
            for (int i = 0; i < count; ++i)
                if (r_.Chance(50))
                    key += QChar(u'A' + i);
            // Fewer than two letters drawn makes the key AC, so every multiple-choice key has at
            // least two letters.
            if (key.size() < 2)
                key = QStringLiteral("AC");
            out_ += QStringLiteral("@答案 ") + key + QLatin1Char('\n');
        } else if (pick < 85) {
            question(QStringLiteral("判断题"));
            out_ += QStringLiteral("@A 正确\n@B 错误\n@答案 ") + QChar(u'A' + r_.Below(2)) +
                    QLatin1Char('\n');
        } else if (pick < 95) {
            question(QStringLiteral("填空题"));
            out_ += QStringLiteral("@答案 ") + sentence(r_, 0) + QLatin1Char('\n');
        } else {
            question(QStringLiteral("主观题"));
            out_ += QStringLiteral("@答案 ") + program(r_) + QLatin1Char('\n');
        }
        explanation();
    }

    // Shared material of sentences and a program sits between @组 and @组完; returning `members` lets
    // Write count every member question.
    int group(int members) {
        out_ += QStringLiteral("\n@组\n") + sentence(r_, 4) + QStringLiteral("：\n") + program(r_) +
                QLatin1Char('\n');
        for (int i = 0; i < members; ++i) {
            question(QStringLiteral("综合题"));
            options(4);
            out_ += QStringLiteral("@答案 ") + QChar(u'A' + r_.Below(4)) + QLatin1Char('\n');
            explanation();
        }
        out_ += QStringLiteral("@组完\n");
        return members;
    }

    Random& r_;
    QString& out_;
};

// WriteOnly replaces any old content; an open, write or flush failure prints the path and returns
// false.
bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Three subjects, each with chapters of several sections; questions go to the
// sections, where a mock exam draws from. One file per chapter.
bool writeBank(const QString& folder, int count, std::uint64_t seed) {
    Random r(seed);
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("题库")))
        return false;
    // About one section per 40 questions, kept between 24 and 600: 10,000 questions give 250
    // sections in 42 chapters of six, and 100 questions still give 24 sections.
    const int sections = std::clamp(count / 40, 24, 600);
    const int sectionsPerChapter = 6;
    const int chapters = (sections + sectionsPerChapter - 1) / sectionsPerChapter;
    // A root with id 1 and three subjects below it, with ids 100000, 200000 and 300000.
    QString catalogue = QStringLiteral("@类别 1 0 1 合成题库\n");
    const int subjects = 3;
    for (int s = 1; s <= subjects; ++s)
        catalogue += QStringLiteral("@类别 %1 1 0 科目%2\n").arg(s * 100000).arg(s);
    int remaining = count;
    for (int c = 0; c < chapters; ++c) {
        // Chapters go round the subjects in turn: c = 0 gives 100100 under subject 1, c = 1 gives
        // 200100, c = 3 gives 100200, and its sections take 100101 to 100106.
        const int chapterId = (c % subjects + 1) * 100000 + (c / subjects + 1) * 100;
        QString file = QStringLiteral("@类别 %1 %2 1 第%3章 %4\n")
                           .arg(chapterId)
                           .arg((c % subjects + 1) * 100000)
                           .arg(c + 1)
                           .arg(phrase(r).left(8));
        for (int s = 1; s <= sectionsPerChapter; ++s)
            file += QStringLiteral("@类别 %1 %2 1 第%3节 %4\n")
                        .arg(chapterId + s)
                        .arg(chapterId)
                        .arg(s)
                        .arg(phrase(r).left(10));
        // An even share of what is still left, so the last chapter's share is all that remains and
        // the total is exact; 10,000 over 42 chapters gives the first 238.
        const int share = remaining / (chapters - c);
        SectionWriter writer(r, file);
        int written = 0;
        for (int s = 1; s <= sectionsPerChapter; ++s) {
            // Sections split the share the same way: 238 becomes 39, 39, 40, 40, 40 and 40.
            const int want = (share - written) / (sectionsPerChapter - s + 1);
            file += QStringLiteral("\n@所属 %1\n").arg(chapterId + s);
            written += writer.Write(want);
        }
        remaining -= written;
        // Zero-padding keeps the files in chapter order by name: chapter 1 becomes 0001-第1章.txt.
        const QString name =
            QStringLiteral("题库/%1-第%2章.txt").arg(c + 1, 4, 10, QLatin1Char('0')).arg(c + 1);
        if (!writeFile(dir.filePath(name), file))
            return false;
    }
    // The shared files come only after every chapter file was written; the first failure stops the
    // rest.
    return writeFile(dir.filePath(QStringLiteral("目录.txt")), catalogue) &&
           writeFile(dir.filePath(QStringLiteral("类型.txt")), QString::fromUtf16(TypeFile)) &&
           writeFile(dir.filePath(QStringLiteral("参数.txt")), QString::fromUtf16(ParameterFile)) &&
           writeFile(dir.filePath(QStringLiteral("技巧.txt")), QString::fromUtf16(TipFile));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // COUNT must parse as a whole number of at least 1; an unparseable SEED reads as 0, and a
    // missing one as 1.
    bool ok = args.size() >= 2;
    const int count = ok ? args[1].toInt(&ok) : 0;
    const std::uint64_t seed = args.size() > 2 ? args[2].toULongLong() : 1;
    if (!ok || count < 1) {
        std::fputs("usage: tikora-bankgen OUT_DIR COUNT [SEED]\n", stderr);
        return 2;
    }
    return writeBank(args[0], count, seed) ? 0 : 1;
}
