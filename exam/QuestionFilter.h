#pragma once

#include "MessageBox.h"
#include "PaperRequest.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDbQuery;

// The narrowing of the shown paper by the question filter, apart from its
// dialog, so that it can be driven with chosen settings.

// The questions the filter keeps, as the items of the scope group.
enum class FilterScope { All = 0, Favourites = 1, OnceWrong = 2 };

struct FilterSettings {
    FilterScope scope = FilterScope::All;
    int typeItems = 0; // how many types the dialog offers, ticked or not
    QStringList types; // the ticked types, in the order offered
};

// Either the numbers of the narrowed paper or the reason there are none, as
// the message box that tells the user.
struct FilterOutcome {
    std::vector<int> numbers;
    std::optional<MessageRequest> refusal;
};

// The question types of 类型说明, in table order: the types the filter offers.
QStringList LoadFilterTypes(TDbQuery& query);

// The numbers of the current paper's XiaoTiList, in list order.
std::vector<int> ShownPaperNumbers();

// The filtered paper of `shown`: these numbers, titled "试题过滤", its page mode kept.
TPaperRequest FilteredPaper(const TPaperRequest& shown, const std::vector<int>& numbers);

// Checks the settings and narrows `paper` to the questions in scope whose type
// is ticked, in the order the last statement returns them; every number kept
// is one of `paper`. With no type offered at all the types narrow nothing.
// Runs its statements on `query`; raises DbError when one fails. Nothing
// global changes either way.
FilterOutcome FilterPaper(const std::vector<int>& paper, const FilterSettings& settings,
                          TDbQuery& query);
