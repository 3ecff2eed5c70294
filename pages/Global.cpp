/*
 * Defines the appearance and title globals that Global.h declares extern.
 */
#include "Global.h"

QString UIFontName;
QString UIFontSize;
QString UIToolbarFontSize;
QString UIFontColor;
QString UIBackColor;
QString UILineSpacing;
QString SoftwareTitle;
QString SoftwareBrand;
