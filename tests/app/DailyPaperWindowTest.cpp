// Today's paper in the main window: the tile's count of questions due, the
// paper it opens, its grading stored as a daily paper whose answers are
// reviews, the next day's count, and the settings reached from the paper.

#include "AnswerToolbar.h"
#include "DataModule.h"
#include "MainWindowFixture.h"
#include "MemorySettings.h"
#include "ModalStandIn.h"
#include "PictureButton.h"
#include "PracticeClock.h"
#include "PracticeSettingsDialog.h"
#include "ReviewLog.h"
#include "ShownPaper.h"
#include "TileBar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class DailyPaperWindow : public MainWindowTest {
protected:
    void SetUp() override {
        SetPracticeToday(today);
        ASSERT_TRUE(start());
        // 5 (fill-in) answered wrong nineteen days ago, 7 wrong ten days ago:
        // both due today, 5 the more forgotten.
        RecordReviews(DataModule1->ADOConnection1, {review(5, 19), review(7, 10)});
        window->ShowDueCount();
    }
    void TearDown() override { SetPracticeToday(std::nullopt); }

    Review review(int question, int daysAgo) const {
        return {question, QDateTime(today.addDays(-daysAgo), QTime(10, 0)), ReviewGrade::Again,
                ReviewSource::StoredTest, std::nullopt};
    }
    QString count() const { return window->TileBar()->CountOf(DailyPaperTile); }
    void openDailyPaper() {
        window->TileBar()->ActClickExecute(window->TileBar()->Tile(DailyPaperTile));
    }

    const QDate today = QDate::currentDate();
};

std::vector<int> keyOrder() {
    std::vector<int> numbers;
    for (const auto& question : CurrentPaper().ShiTiList)
        numbers.push_back(question->XiaoTiHao);
    return numbers;
}

} // namespace

TEST_F(DailyPaperWindow, TheTileCountsTheDuePaperAndItsAnswersBecomeReviews) {
    EXPECT_EQ(count(), QStringLiteral("2"));
    openDailyPaper();
    const TPaperRequest& request = CurrentPaper().Request;
    EXPECT_EQ(request.PaperKind, QStringLiteral("每日练习"));
    EXPECT_EQ(request.Numbers(), (std::vector<int>{5, 7, 1, 2, 3, 4, 6}));
    // The page keeps that order: its choice questions 7, then 1 to 4.
    EXPECT_EQ(keyOrder(), (std::vector<int>{7, 1, 2, 3, 4}));
    EXPECT_TRUE(window->CoolBar1->PracticeSettings->isVisibleTo(window.get()));

    {
        // Nothing answered: every choice question is wrong. Yes to storing.
        const ModalStandIn standIn([](QDialog& dialog) {
            dialog.reject();
            return int(QDialog::Rejected);
        });
        window->CoolBar1->ToolButton8->click();
    }
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 测试结果 WHERE 试卷类型='每日练习'")),
              1);
    // The blank fill-in 5 is judged wrong by its key; the subjective 6 is not judged.
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 复习记录 WHERE 来源='每日练习'")), 6);
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 复习记录 WHERE 来源='每日练习' AND "
                                       "小题号=6")),
              0);
    // Nothing is due today any more; tomorrow the six wrong ones are.
    EXPECT_EQ(count(), QString());
    SetPracticeToday(today.addDays(1));
    window->ShowDueCount();
    EXPECT_EQ(count(), QStringLiteral("6"));

    // Another paper hides the settings of today's paper.
    window->TileBar()->ActClickExecute(window->TileBar()->Tile(PracticeTile));
    clickNode(QStringLiteral("第1章 基础"));
    EXPECT_FALSE(window->CoolBar1->PracticeSettings->isVisibleTo(window.get()));
}

TEST_F(DailyPaperWindow, TheSettingsOfTheDailyPaperAreWrittenAndAnExamDateBringsReviewsForward) {
    openDailyPaper();
    const QDate exam = today.addDays(3);
    {
        const ModalStandIn standIn(ActingUser<TFrmPracticeSettings>([&](TFrmPracticeSettings& d) {
            EXPECT_EQ(d.Retention->value(), 90);
            EXPECT_EQ(d.NewPerDay->value(), 20);
            EXPECT_EQ(d.ReviewsPerDay->value(), 200);
            EXPECT_FALSE(d.HasExamDate->isChecked());
            d.Retention->setValue(85);
            d.NewPerDay->setValue(5);
            d.HasExamDate->setChecked(true);
            d.ExamDate->setDate(exam);
            d.OkButton->click();
        }));
        window->CoolBar1->PracticeSettings->click();
    }
    const MemorySettings settings = ReadMemorySettings(DataModule1->ADOConnection1);
    EXPECT_DOUBLE_EQ(settings.desiredRetention, 0.85);
    EXPECT_EQ(settings.newPerDay, 5);
    EXPECT_EQ(settings.examDate, std::optional(exam));

    // 1 and 2 answered easily now: their next reviews fall after the exam,
    // which brings them forward to the exam day; 5 and 7 stay due.
    const QDateTime now(today, QTime(11, 0));
    RecordReviews(DataModule1->ADOConnection1,
                  {{1, now, ReviewGrade::Easy, ReviewSource::PracticeAnswer, std::nullopt},
                   {2, now, ReviewGrade::Easy, ReviewSource::PracticeAnswer, std::nullopt}});
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 记忆状态 WHERE 到期日期>'%1'")
                            .arg(exam.toString(Qt::ISODate))),
              2);
    SetPracticeToday(exam.addDays(-1));
    window->ShowDueCount();
    EXPECT_EQ(count(), QStringLiteral("2"));
    SetPracticeToday(exam);
    window->ShowDueCount();
    EXPECT_EQ(count(), QStringLiteral("4"));
    SetPracticeToday(exam.addDays(1)); // after the exam the ordinary schedule
    window->ShowDueCount();
    EXPECT_EQ(count(), QStringLiteral("2"));
}
