// The filter button's command on a paper shown in the real browser: the guard,
// the question, the dialog and the narrowed page that replaces the old one.

#include "FilterCommand.h"
#include "BrowserHost.h"
#include "FilterTest.h"
#include "Global.h"
#include "ModalStandIn.h"
#include "PaperList.h"
#include "QuestionPage.h"
#include "STGL.h"
#include "ScriptedUi.h"

#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>

namespace {

const QString Question = QStringLiteral("试题过滤会清除当前所选择的答案，是否继续？(Y/N)");

// The numbers of the question titles on the page, in page order.
const QString PageQuestions =
    QStringLiteral("Array.from(document.querySelectorAll('span[id]')).map(function (s) {"
                   "  var m = /^T(\\d+)_\\1$/.exec(s.id); return m ? Number(m[1]) : 0;"
                   "}).filter(function (n) { return n > 0; })");

class FilterCommand : public FilterTest {
protected:
    void SetUp() override {
        FilterTest::SetUp();
        mainWindow.setGeometry(100, 60, 1100, 760);
    }

    // Stands in for the user at the filter dialog.
    int filterDialog(QDialog& dialog) {
        auto& d = dynamic_cast<TFrmSTGL&>(dialog);
        ++dialogs;
        EXPECT_EQ(d.parentWidget(), nullptr);
        const QPoint offset = d.frameGeometry().center() - mainWindow.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2);
        d.show();
        if (user)
            user(d);
        return d.result();
    }

    // Builds the paper of these questions as a catalogue node does and shows it.
    void show(const std::vector<int>& numbers) {
        BuildQuestionPage(
            PaperRequest(CurrentPaper().Request.PageMode, QStringLiteral("第1章"), numbers));
        host->Navigate(folder->File(QStringLiteral("css/Question.html")));
    }

    std::vector<int> pageQuestions() {
        std::vector<int> numbers;
        for (const QVariant& n : host->RunScript(PageQuestions).toList())
            numbers.push_back(n.toInt());
        return numbers;
    }

    QString pageTitle() { return host->RunScript(QStringLiteral("document.title")).toString(); }

    int ticks() {
        return host->RunScript(QStringLiteral("document.querySelectorAll('input:checked').length"))
            .toInt();
    }

    // Ticks option A of a choice question, as a click would.
    void tickA(int number) {
        host->RunScript(
            QStringLiteral("document.getElementById('%1/0').checked = true").arg(number));
    }

    void filter() { RunQuestionFilter(*host, &mainWindow); }

    // A fresh script for each round of a test.
    ScriptedUi& freshUi() {
        ui.reset();
        return ui.emplace();
    }

    std::optional<ScriptedUi> ui{std::in_place};
    QWidget mainWindow;
    QWidget place;
    TBrowserHost* host = new TBrowserHost(&place); // freed with its place
    std::function<void(TFrmSTGL&)> user;
    int dialogs = 0;
    const ModalStandIn standIn{[this](QDialog& d) { return filterDialog(d); }};
};

void expectQuestionAsked(const MessageRequest& shown) {
    EXPECT_EQ(shown.text, Question);
    EXPECT_EQ(shown.caption, QStringLiteral("询问"));
    EXPECT_EQ(shown.icon, MsgIcon::Question);
    EXPECT_EQ(shown.buttons, MsgButtons::YesNo);
}

} // namespace

TEST_F(FilterCommand, WithoutAPaperItAsksForOne) {
    host->Navigate(QStringLiteral("about:blank"));
    filter();
    ASSERT_EQ(ui->Shown().size(), 1);
    EXPECT_EQ(ui->Shown()[0].text, QStringLiteral("请先选择试卷！"));
    EXPECT_EQ(ui->Shown()[0].caption, QStringLiteral("未选择试卷"));
    EXPECT_EQ(ui->Shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(host->Location(), QStringLiteral("about:blank"));
}

TEST_F(FilterCommand, KeepsThreeOfTwentyOnANewPageWithoutTicks) {
    sql(QStringLiteral("UPDATE 小题 SET 是否收藏=1 WHERE 小题号 IN(2,9,17,21)"));
    // A mock exam paper lists a group by its lead only; the page shows it whole.
    const struct {
        int mode;
        std::vector<int> paper;
    } papers[] = {
        {1, Numbers(1, 20)}, {2, Joined(Numbers(1, 13), Numbers(16, 20))}, {4, Numbers(1, 20)}};
    for (const auto& [mode, numbers] : papers) {
        SCOPED_TRACE(mode);
        SetPageMode(mode);
        show(numbers);
        ASSERT_EQ(Sorted(pageQuestions()), Numbers(1, 20));
        tickA(2);
        tickA(9);
        ASSERT_EQ(ticks(), 2);
        ui->Answer(MsgResult::Yes);
        user = [](TFrmSTGL& d) {
            d.SetRadioGroup1ItemIndex(1);
            d.BitBtn1->click();
        };
        filter();

        ASSERT_EQ(ui->Shown().size(), 1);
        expectQuestionAsked(ui->Shown()[0]);
        EXPECT_EQ(Sorted(PaperNumbers()), (std::vector<int>{2, 9, 17}));
        EXPECT_EQ(host->Location(), folder->File(QStringLiteral("css/Question.html")));
        EXPECT_EQ(pageTitle(), QStringLiteral("试题过滤"));
        EXPECT_EQ(Sorted(pageQuestions()), (std::vector<int>{2, 9, 17}));
        EXPECT_EQ(ticks(), 0);
        EXPECT_EQ(CurrentPaper().ShiTiList.size(), 2u); // the answer key of the new page: 2 and 9
        EXPECT_TRUE(CurrentPaper().PaperShown);
        EXPECT_EQ(int(CurrentPaper().Request.PageMode), mode);
        freshUi();
    }
    EXPECT_EQ(dialogs, 3);
}

TEST_F(FilterCommand, AGroupStaysWhole) {
    show(Numbers(1, 20));
    user = [](TFrmSTGL& d) {
        for (int i = 0; i < d.CheckListBox1->count(); ++i)
            d.CheckListBox1->item(i)->setCheckState(
                d.CheckListBox1->item(i)->text() == QStringLiteral("综合题") ? Qt::Checked
                                                                             : Qt::Unchecked);
        d.BitBtn1->click();
    };
    filter();
    EXPECT_EQ(pageQuestions(), (std::vector<int>{13, 14, 15}));
    EXPECT_TRUE(
        host->RunScript(QStringLiteral("document.body.textContent.indexOf('阅读材料。') >= 0"))
            .toBool());
}

// Ways the command ends before a new page: the old page, its ticks and the
// paper stay as they were.
TEST_F(FilterCommand, TheOldPageStaysUnlessTheFilterSucceeds) {
    struct Case {
        const char* name;
        MsgResult answer;
        std::function<void(TFrmSTGL&)> user;
        QStringList shown;
        int dialogs;
    };
    const Case cases[] = {
        {"answer_no", MsgResult::No, {}, {Question}, 0},
        {"cancel", MsgResult::Yes, [](TFrmSTGL& d) { d.BitBtn2->click(); }, {Question}, 1},
        {"no_favourite_then_cancel",
         MsgResult::Yes,
         [](TFrmSTGL& d) {
             d.SetRadioGroup1ItemIndex(1);
             d.BitBtn1->click();
             d.BitBtn2->click();
         },
         {Question, QStringLiteral("没有符合试题范围的试题!")},
         1},
    };
    show(Numbers(1, 20));
    tickA(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshUi();
        dialogs = 0;
        ui->Answer(c.answer);
        user = c.user;
        filter();
        EXPECT_EQ(ui->Texts(), c.shown);
        expectQuestionAsked(ui->Shown().value(0));
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(PaperNumbers(), Numbers(1, 20));
        EXPECT_EQ(pageTitle(), QStringLiteral("第1章"));
        EXPECT_EQ(pageQuestions(), Numbers(1, 20));
        EXPECT_EQ(ticks(), 1);
        EXPECT_EQ(CurrentPaper().ShiTiList.size(), 15u); // 8 单选题, 4 多选题, 3 综合题
    }
}
