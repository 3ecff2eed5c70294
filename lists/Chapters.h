#pragma once

#include <QHash>
#include <QString>

// The chapter of a question's category: the category two levels below the top
// on its path (a section's questions belong to its chapter); a category higher
// up is its own chapter.
class TChapters final {
public:
    // Reads 题目类别 on ADOQuery2; raises DbError.
    TChapters();

    int Of(int category) const;
    QString Name(int chapter) const { return nodes_.value(chapter).name; }

private:
    struct Node {
        QString name;
        int parent = 0;
    };
    QHash<int, Node> nodes_;
};
