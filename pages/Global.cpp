#include "Global.h"

#include <QCoreApplication>
#include <QDir>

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

namespace {
QString programFolder;
}

QString ProgramFolder() {
    if (programFolder.isEmpty())
        SetProgramFolder(QCoreApplication::applicationDirPath());
    return programFolder;
}

void SetProgramFolder(const QString& folder) {
    programFolder = QDir(folder).absolutePath();
    if (!programFolder.endsWith(QLatin1Char('/')))
        programFolder += QLatin1Char('/');
}
