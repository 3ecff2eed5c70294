#include "DailyPaperChoice.h"

#include "DbConnection.h"
#include "MemoryDays.h"
#include "MemoryModel.h"
#include "MemorySettings.h"
#include "PreparedStatement.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The questions due by `today`. With an exam date still ahead a due date
// after the exam counts as the exam day, so on the exam day every question
// with a state is due.
QString dueCondition(const MemorySettings& settings, int today) {
    if (settings.examDate && MemoryDays::DayOf(*settings.examDate) == today)
        return QStringLiteral("1");
    return QStringLiteral("到期日期<='") + MemoryDays::DateText(today) + QLatin1Char('\'');
}

struct DueQuestion {
    int question = 0;
    double recall = 0;
};

std::vector<DueQuestion> dueQuestions(TDbConnection& connection, const MemorySettings& settings,
                                      int today) {
    const MemoryModel model(settings.Weights());
    TPreparedStatement rows(connection,
                            QStringLiteral("SELECT 小题号,稳定性,上次复习 FROM 记忆状态 WHERE ") +
                                dueCondition(settings, today));
    std::vector<DueQuestion> due;
    while (rows.Step()) {
        const int last = MemoryDays::DayOfText(rows.Text(2)).value_or(today);
        const double stability = rows.Text(1).toDouble();
        due.push_back({int(rows.Integer(0)), model.Retrievability(today - last, stability)});
    }
    // The most forgotten first; equal recall in the bank's order.
    std::stable_sort(due.begin(), due.end(), [](const DueQuestion& a, const DueQuestion& b) {
        return a.recall < b.recall || (a.recall == b.recall && a.question < b.question);
    });
    return due;
}

// The members of every multi-question group, by group, in the bank's order,
// and each question's group.
struct Groups {
    QHash<int, std::vector<int>> members;
    QHash<int, int> groupOf;

    explicit Groups(TDbConnection& connection) {
        TPreparedStatement rows(connection,
                                QStringLiteral("SELECT 小题号,大题号 FROM 小题 WHERE 大题号 IN("
                                               "SELECT 大题号 FROM 小题 GROUP BY 大题号 "
                                               "HAVING COUNT(*)>1) ORDER BY 小题号"));
        while (rows.Step()) {
            const int question = int(rows.Integer(0));
            const int group = int(rows.Integer(1));
            members[group].push_back(question);
            groupOf.insert(question, group);
        }
    }

    // The question with its group mates, in the bank's order.
    std::vector<int> withMates(int question) const {
        const auto group = groupOf.find(question);
        if (group == groupOf.end())
            return {question};
        return members.value(*group);
    }
};

// Adds the question with its group; returns how many were added.
int addWhole(DailyPaperChoice& choice, QSet<int>& chosen, const Groups& groups, int question) {
    int added = 0;
    for (const int member : groups.withMates(question))
        if (!chosen.contains(member)) {
            chosen.insert(member);
            choice.questions.push_back(member);
            ++added;
        }
    return added;
}

void addFresh(TDbConnection& connection, const MemorySettings& settings, const Groups& groups,
              DailyPaperChoice& choice, QSet<int>& chosen) {
    // The bank numbers its questions chapter by chapter, in the catalogue's order.
    TPreparedStatement rows(connection,
                            QStringLiteral("SELECT 小题号 FROM 小题 WHERE 小题号 NOT IN("
                                           "SELECT 小题号 FROM 记忆状态) ORDER BY 小题号"));
    while (choice.fresh < settings.newPerDay && rows.Step()) {
        const int question = int(rows.Integer(0));
        if (chosen.contains(question))
            continue;
        const auto whole = groups.withMates(question);
        // A group that does not fit the rest of the day's share waits, unless
        // it is the first new one (a group larger than the share).
        if (choice.fresh > 0 && choice.fresh + int(whole.size()) > settings.newPerDay)
            break;
        choice.fresh += addWhole(choice, chosen, groups, question);
    }
}

} // namespace

DailyPaperChoice ChooseDailyPaper(TDbConnection& connection, int today) {
    const MemorySettings settings = ReadMemorySettings(connection);
    TReadTransaction reading(connection);
    const Groups groups(connection);
    DailyPaperChoice choice;
    QSet<int> chosen;
    for (const DueQuestion& due : dueQuestions(connection, settings, today)) {
        if (choice.due >= settings.reviewsPerDay)
            break;
        // A due group mate came with an earlier question; it counts all the same.
        if (!chosen.contains(due.question))
            addWhole(choice, chosen, groups, due.question);
        ++choice.due;
    }
    addFresh(connection, settings, groups, choice, chosen);
    return choice;
}

int DueQuestionCount(TDbConnection& connection, int today) {
    const MemorySettings settings = ReadMemorySettings(connection);
    TPreparedStatement count(connection, QStringLiteral("SELECT COUNT(*) FROM 记忆状态 WHERE ") +
                                             dueCondition(settings, today));
    return count.Step() ? int(count.Integer(0)) : 0;
}
