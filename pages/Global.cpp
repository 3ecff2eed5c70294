#include "Global.h"

QString UIFontName;
QString UIFontSize;
QString UIToolbarFontSize;
QString UIFontColor;
QString UIBackColor;
QString UILineSpacing;
QString SoftwareTitle;
QString SoftwareBrand;

std::vector<std::unique_ptr<TXiaoTi>> XiaoTiList;
int PageMode = 1;
std::vector<std::unique_ptr<TShiTi>> ShiTiList;
bool PaperShown = false;
QString PaperTitle;
QString PaperKind;
QHash<int, QString> EarlierAnswers;

QString PaperKindOf(int pageMode) {
    switch (pageMode) {
    case 1:
        return QStringLiteral("章节练习");
    case 2:
        return QStringLiteral("模拟考试");
    case 3:
        return QStringLiteral("试题查找");
    case 4:
        return QStringLiteral("收藏夹");
    case 5:
        return QStringLiteral("温故知新");
    case 6:
        return QStringLiteral("错题本");
    default:
        return QString();
    }
}
