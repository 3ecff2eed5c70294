#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TBrowserHost;
class TShiTi;

// What grading reads off the shown paper, in one script call that also marks
// the wrong questions: a paper of ten thousand questions has tens of thousands
// of options, and each call into the page costs a walk over it.
struct TPaperReading {
    // The ticked state of each option, question after question in the order of
    // the answer key. It ends before the first option the page lacks.
    QList<bool> states;
    // The first title the page lacks of a wrong question: its place in the
    // answer key, or past the key the place of a wrong text answer's title
    // (key size + i); -1 when there is none. Titles after it were left as
    // they were.
    qsizetype missingTitleOf = -1;
};

// Reads the ticks of the questions of `key` and turns the title of each
// question whose ticked letters differ from its key (upper-cased) red, in the
// same pass, then the titles `wrongTextTitles`; each element is the first
// whose id or name matches, as the page generator numbers them. Raises
// BrowserError.
TPaperReading ReadPaper(TBrowserHost& browser, const std::vector<std::unique_ptr<TShiTi>>& key,
                        const QStringList& wrongTextTitles);

// Ids as the page generator writes them: option i of question n is "n/i", the
// title of question n is "Tn_n".
QString OptionId(int number, int option);
QString TitleId(int number);
// Only a to z change: the key is neither trimmed nor otherwise normalised.
QString UpperLetters(QString key);
