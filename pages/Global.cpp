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
