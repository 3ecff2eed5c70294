#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class TBrowserHost;
class TPendingScript;
class TShiTi;

// What grading reads off the shown paper in one script call: a paper of ten
// thousand questions has tens of thousands of options, and every walk over it
// costs. The call also finds the titles that grading may colour; the
// colouring is a second call (StartMarking), which the page can run while the
// program builds the report in a browser of its own.
struct TPaperReading {
    // The ticked state of each option, question after question in the order of
    // the answer key. It ends before the first option the page lacks.
    QList<bool> states;
    // The place in the answer key of the first wrong question whose title the
    // page lacks; -1 when there is none.
    qsizetype missingTitleOf = -1;
    // Every text field of the paper with its self-score, for TextAnswersFrom:
    // [number, typed text, self-score] per question, in page order.
    QVariant textFields;
    // For each of those, whether the page has its question's title.
    QList<bool> textTitleFound;
};

// Reads the ticks of the questions of `key` and the text fields. A question
// is wrong when its ticked letters differ from its key (upper-cased). Each
// option and title is the first element whose id or name matches, as the page
// generator numbers them. Raises BrowserError.
TPaperReading ReadPaper(TBrowserHost& browser, const std::vector<std::unique_ptr<TShiTi>>& key);
// The same in two steps, for a caller that works elsewhere meanwhile.
TPendingScript StartReading(TBrowserHost& browser, const std::vector<std::unique_ptr<TShiTi>>& key);
TPaperReading FinishReading(TBrowserHost& browser, const TPendingScript& started,
                            const std::vector<std::unique_ptr<TShiTi>>& key);

// Starts turning red, after ReadPaper on the same page, the titles of the
// wrong choice questions it read (those before the first missing option or
// title) and then the titles of the text fields at the places `wrongTexts`
// (each one's title found), in that order.
TPendingScript StartMarking(TBrowserHost& browser, const QList<qsizetype>& wrongTexts);
// Waits until the marking has ended. Raises BrowserError.
void FinishMarking(TBrowserHost& browser, const TPendingScript& marking);

// The options of all questions of `key`.
qsizetype OptionCount(const std::vector<std::unique_ptr<TShiTi>>& key);

// Ids as the page generator writes them: option i of question n is "n/i", the
// title of question n is "Tn_n".
QString OptionId(int number, int option);
QString TitleId(int number);
// Only a to z change: the key is neither trimmed nor otherwise normalised.
QString UpperLetters(QString key);
