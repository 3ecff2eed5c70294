/*
 * Drives the real main window over a synthetic bank. The constructor points the program at the
 * bank and installs a message handler that answers every Yes/No question with No and records any
 * other message. It then starts and shows the window and waits for the first paper to paint.
 * ShowFavourites builds a favourites paper of every question and waits for its frame, and
 * RequireNoMessage throws if any message was recorded after startup.
 */
#include "ProgramDesk.h"

#include "BrowserHost.h"
#include "DataModule.h"
#include "Figure.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "PaintWait.h"
#include "PaperDisplay.h"
#include "ProgramFolders.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <stdexcept>

TProgramDesk::TProgramDesk(int questions) {
    SetProgramFolder(BenchBankFolder(questions));
    SetMessageHandler([this](const MessageRequest& request) {
        if (request.buttons == MsgButtons::YesNo)
            return MsgResult::No;
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        messages_ << request.text;
        return MsgResult::Ok;
    });
    window_ = std::make_unique<TFrmMain>();
    window_->resize(1280, 900);
    if (!window_->FormCreate())
        throw std::runtime_error("the main window did not start");
    window_->show();
    // The synthetic bank's first node may hold no questions of its own: then
    // there is no first paper, and a message said so.
    if (window_->WebBrowser1->HasShownPage())
        WaitForPaint(PaperPage());
    // Startup messages, such as the one about a node with no questions, are dropped so that
    // RequireNoMessage reports only later ones.
    messages_.clear();
}

TProgramDesk::~TProgramDesk() {
    // The window goes first so that messages raised while it closes still reach the handler.
    window_.reset();
    SetMessageHandler({});
}

QWebEnginePage& TProgramDesk::PaperPage() {
    return *window_->WebBrowser1->View()->page();
}

void TProgramDesk::PutFavourites() {
    TDbQuery& q = DataModule1->ADOQuery2;
    // No 小题号=大题号 filter, so the members of multi-question groups are included too.
    q.OpenLines({QStringLiteral("SELECT 小题号 FROM 小题")});
    std::vector<int> numbers;
    for (; !q.Eof(); q.Next())
        numbers.push_back(q.FieldAsInteger(QStringLiteral("小题号")));
    q.Close();
    favourites_ = PaperRequest(TPageMode::Favourites, FavouritesTitle(), numbers);
}

void TProgramDesk::ShowFavourites() {
    PutFavourites();
    BuildAndShowPaper(*window_->WebBrowser1, favourites_);
    WaitForPaint(PaperPage());
}

void TProgramDesk::RequireNoMessage() const {
    if (!messages_.isEmpty())
        throw std::runtime_error("the program said: " + messages_.join(u' ').toStdString());
}

QString TProgramDesk::FavouritesTitle() {
    return QStringLiteral("收藏夹试题");
}
