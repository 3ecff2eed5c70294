/*
 * Loads the whole 题目类别 tree once into nodes_ and finds a category's chapter by walking parent
 * links until parent 0; an unknown id counts as having parent 0.
 */
#include "Chapters.h"

#include "DataModule.h"

#include <vector>

TChapters::TChapters() {
    TDbQuery& query = DataModule1->ADOQuery2;
    query.OpenLines({QStringLiteral("SELECT 编号, 名称, 父级编号 FROM 题目类别")});
    for (; !query.Eof(); query.Next())
        nodes_.insert(query.FieldAsInteger(QStringLiteral("编号")),
                      {query.FieldAsString(QStringLiteral("名称")),
                       query.FieldAsInteger(QStringLiteral("父级编号"))});
    query.Close();
}

int TChapters::Of(int category) const {
    std::vector<int> path;
    // The bound keeps a damaged tree with a cycle from looping.
    for (int node = category; node != 0 && path.size() <= size_t(nodes_.size());
         node = nodes_.value(node).parent)
        path.push_back(node);
    // path runs from the category up to the top, so path[size-3] is two levels below the top; e.g.
    // 7→4→2→1 gives 4, and a path of one or two nodes returns the category itself.
    return path.size() >= 3 ? path[path.size() - 3] : category;
}
