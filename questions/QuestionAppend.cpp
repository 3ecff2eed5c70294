/*
 * Writes the sound part of a question set into an open data file inside one write transaction.
 * AppendQuestions reads the file's catalogue, checks the set against it, converts the texts and
 * hands all of these to Appender. Appender first numbers the accepted categories and questions
 * after the file's last numbers, then inserts types, categories, groups and questions; the commit
 * is reached only when something was written.
 */
#include "QuestionAppend.h"

#include "PageTexts.h"
#include "QuestionInserts.h"
#include "WriteTransaction.h"

#include <utility>

namespace {

// Gives the sound part of a set its numbers in the file and writes it.
class Appender final {
public:
    Appender(TDbConnection& connection, const QuestionSet& set, const SetCheck& check,
             const FileCatalogue& file, AppendReport& report)
        : inserts_(connection)
        , set_(set)
        , check_(check)
        , file_(file)
        , report_(report) {}

    // False when nothing was sound.
    bool Write() {
        // Both numberings run before any row is written, because a category's parent and a
        // question's group may be set numbers that appear later in the set, and their file numbers
        // must already be known.
        numberCategories();
        numberQuestions();
        writeTypes();
        writeCategories();
        writeGroups();
        writeQuestions();
        // Groups are not counted, since a group is written only along with its accepted lead
        // question.
        return report_.types + report_.categories.size() + report_.questions > 0;
    }

private:
    void numberCategories() {
        // Numbers continue from the file's last one in set order: with lastCategory 40 and three
        // sound categories they get 41, 42 and 43, and a refused one gets none.
        int last = file_.lastCategory;
        for (const BankCategory& c : set_.categories)
            if (!check_.refusedCategories.contains(c.id))
                report_.categories.insert(c.id, ++last);
    }

    void numberQuestions() {
        int last = file_.lastQuestion;
        report_.numbers.assign(set_.questions.size(), 0);
        for (size_t i = 0; i < set_.questions.size(); ++i)
            if (!check_.refused[i]) {
                report_.numbers[i] = ++last;
                numbers_.insert(set_.questions[i].number, last);
            }
    }

    // A number the set declares is its own; any other is the file's.
    int categoryNumber(int number) const { return report_.categories.value(number, number); }

    void writeTypes() {
        for (const BankType& t : set_.types)
            if (!check_.refusedTypes.contains(t.name) && !file_.Type(t.name)) {
                InsertRow(inserts_.type, t.name, t.note, t.score);
                ++report_.types;
            }
    }

    void writeCategories() {
        for (const BankCategory& c : set_.categories)
            if (report_.categories.contains(c.id))
                InsertRow(inserts_.category, report_.categories.value(c.id), c.name,
                          categoryNumber(c.parent), c.attribute);
    }

    void writeGroups() {
        for (const BankGroup& g : set_.groups)
            if (numbers_.contains(g.number) && g.number != 0) {
                InsertRow(inserts_.group, numbers_.value(g.number), g.text);
                ++report_.groups;
            }
    }

    void writeQuestions() {
        for (size_t i = 0; i < set_.questions.size(); ++i) {
            if (check_.refused[i])
                continue;
            const BankQuestion& q = set_.questions[i];
            const int number = report_.numbers[i];
            // A question standing alone names itself as its group, so here it gets its own file
            // number.
            const int group = numbers_.value(q.group);
            const int checkBoxes = check_.options.value(q.type) == OptionStyle::Multiple ? 1 : 0;
            InsertRow(inserts_.question, number, group, categoryNumber(q.category), q.type, q.text,
                      q.answer, q.explanation, checkBoxes);
            for (int o = 0; o < q.options.size(); ++o)
                InsertRow(inserts_.option, group, number, o + 1, q.options[o]);
            ++report_.questions;
        }
    }

    QuestionInserts inserts_;
    const QuestionSet& set_;
    const SetCheck& check_;
    const FileCatalogue& file_;
    AppendReport& report_;
    QHash<int, int> numbers_; // the file's number of each sound question, by its number in the set
};

} // namespace

// The catalogue is read inside the transaction, so the numbers stay free until
// the commit.
AppendReport AppendQuestions(TDbConnection& connection, QuestionSet set,
                             const std::function<void(const AppendReport&)>& alsoWrite) {
    TWriteTransaction transaction(connection);
    const FileCatalogue file = ReadFileCatalogue(connection);
    const SetCheck check = CheckQuestionSet(set, file);
    // Conversion follows the check, so every check sees the texts as they were read.
    ToPageTexts(set);
    AppendReport report;
    report.refused = check.problems;
    if (Appender(connection, set, check, file, report).Write()) {
        if (alsoWrite)
            alsoWrite(report);
        transaction.Commit();
    }
    return report;
}
