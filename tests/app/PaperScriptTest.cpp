// The paper's own script in the real browser, and its way back into the
// program through `external`.

#include "Global.h"
#include "MainWindowFixture.h"

TEST_F(MainWindowTest, ShowAnswerFlipsOneAnswerAndItsLabel) {
    ASSERT_TRUE(start());
    const QString label = QStringLiteral("document.getElementById('ShowButton2').innerText");
    page(QStringLiteral("document.getElementById('ShowButton2').click()"));
    EXPECT_EQ(page(label).toString(), QStringLiteral("隐藏答案"));
    EXPECT_EQ(page(QStringLiteral("document.getElementById('Answer2').style.display")).toString(),
              QString());
    EXPECT_EQ(page(QStringLiteral("document.getElementById('Answer1').style.display")).toString(),
              QStringLiteral("none"));
    page(QStringLiteral("document.getElementById('ShowButton2').click()"));
    EXPECT_EQ(page(label).toString(), QStringLiteral("显示答案"));
}

// The link is no address: a click leaves the paper where it was scrolled to,
// and a favourite's link says that it is one, after the click and in every
// paper built later.
TEST_F(MainWindowTest, TheFavouriteLinkStaysInPlaceAndShowsTheMark) {
    ASSERT_TRUE(start());
    const QString linkText = QStringLiteral("document.getElementById('1').textContent.trim()");
    EXPECT_EQ(page(linkText).toString(), QStringLiteral("收藏本题"));
    page(QStringLiteral("document.body.style.height = '5000px'; window.scrollTo(0, 300)"));
    const QString url = page(QStringLiteral("location.href")).toString();
    page(QStringLiteral("document.getElementById('1').click()"));
    EXPECT_EQ(page(QStringLiteral("window.scrollY")).toInt(), 300);
    EXPECT_EQ(page(QStringLiteral("location.href")).toString(), url);
    EXPECT_EQ(page(linkText).toString(), QStringLiteral("已收藏"));
    EXPECT_EQ(page(QStringLiteral("document.getElementById('0').textContent.trim()")).toString(),
              QStringLiteral("收藏本题"));

    const QString chapter = page(QStringLiteral("document.title")).toString();
    clickNode(QStringLiteral("第2章 进阶"));
    clickNode(chapter); // the same chapter's paper built anew
    EXPECT_EQ(page(linkText).toString(), QStringLiteral("已收藏"));
    EXPECT_EQ(page(QStringLiteral("document.getElementById('0').textContent.trim()")).toString(),
              QStringLiteral("收藏本题"));
}

TEST_F(MainWindowTest, TheFavouriteLinkMarksTheQuestionThroughExternal) {
    ASSERT_TRUE(start());
    // The link under the second question carries the id "1" and its number 2.
    for (int click = 0; click < 2; ++click) {
        page(QStringLiteral("document.getElementById('1').click()"));
        EXPECT_EQ(sqlNumber(QStringLiteral("SELECT 是否收藏 FROM 小题 WHERE 小题号=2")), 1);
    }
    ASSERT_EQ(ui.Shown().size(), 2);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("已经成功地收藏了本题!"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("收藏成功"));
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 小题 WHERE 是否收藏=1")), 1);
    EXPECT_EQ(page(QStringLiteral("external.DoSeaarchData('3')")).toString(), QStringLiteral("ok"));
}

TEST_F(MainWindowTest, ExternalRefusesWhatIsNotAQuestionNumber) {
    ASSERT_TRUE(start());
    for (const QString& text : {QStringLiteral("12a"), QString()}) {
        EXPECT_EQ(page(QStringLiteral("external.DoSeaarchData('%1')").arg(text)).toString(),
                  QStringLiteral("Error"));
    }
    EXPECT_EQ(ui.Texts(), (QStringList{QStringLiteral("收藏失败，请重新操作!"),
                                       QStringLiteral("收藏失败，请重新操作!")}));
    EXPECT_EQ(sqlNumber(QStringLiteral("SELECT count(*) FROM 小题 WHERE 是否收藏<>0")), 0);
}
