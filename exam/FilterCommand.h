#pragma once

class QWidget;
class TBrowserHost;

// The filter button of the answer sheet: on a shown paper, after the user
// agrees to lose the current answers, runs the filter dialog centred over
// `parent`; when the paper was narrowed, builds its page titled "试题过滤"
// (its page mode kept) and shows it in `mainBrowser`. A failing statement or page
// raises DbError, PageError or BrowserError for the general error report.
void RunQuestionFilter(TBrowserHost& mainBrowser, QWidget* parent);
