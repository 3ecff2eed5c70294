#pragma once

class QString;
class TBrowserHost;

// Builds the paper of XiaoTiList under `title` (BuildQuestionPage) and shows
// it in `browser`. Raises what BuildQuestionPage and the browser raise.
void BuildAndShowPaper(TBrowserHost& browser, const QString& title);

// Shows the paper written last in `browser` again, for example after the
// stylesheet was rewritten.
void ShowQuestionPage(TBrowserHost& browser);
