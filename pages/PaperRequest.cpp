/*
 * Names the kind of paper each page mode is stored under with a test, and builds paper requests
 * from lists of question numbers, keeping the numbers in the given order.
 */
#include "PaperRequest.h"

QString PaperKindOf(TPageMode mode) {
    switch (mode) {
    case TPageMode::Catalogue:
        return QStringLiteral("章节练习");
    case TPageMode::MockExam:
        return QStringLiteral("模拟考试");
    case TPageMode::Search:
        return QStringLiteral("试题查找");
    case TPageMode::Favourites:
        return QStringLiteral("收藏夹");
    case TPageMode::Review:
        return QStringLiteral("温故知新");
    case TPageMode::WrongBook:
        return QStringLiteral("错题本");
    case TPageMode::DailyPaper:
        return QStringLiteral("每日练习");
    }
    // Reached only for a value outside the listed modes, such as an integer cast to TPageMode; the
    // kind is then empty.
    return QString();
}

std::vector<int> TPaperRequest::Numbers() const {
    std::vector<int> numbers;
    numbers.reserve(XiaoTiList.size());
    for (const TXiaoTi& question : XiaoTiList)
        numbers.push_back(question.XiaoTiHao);
    return numbers;
}

TPaperRequest PaperRequest(TPageMode mode, const QString& title, const std::vector<int>& numbers) {
    TPaperRequest request;
    request.XiaoTiList.reserve(numbers.size());
    for (const int number : numbers)
        request.XiaoTiList.push_back(TXiaoTi{number});
    request.PageMode = mode;
    request.PaperTitle = title;
    request.PaperKind = PaperKindOf(mode);
    return request;
}
