#pragma once

class TBrowserHost;
struct TPaperRequest;

// Builds the paper `request` asks for (BuildQuestionPage), which makes it the
// current paper, and shows it in `browser`. Raises what BuildQuestionPage and
// the browser raise.
void BuildAndShowPaper(TBrowserHost& browser, const TPaperRequest& request);

// Shows the paper written last in `browser` again, for example after the
// stylesheet was rewritten.
void ShowQuestionPage(TBrowserHost& browser);
