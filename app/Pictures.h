#pragma once

#include <QPixmap>
#include <QString>

// A picture of the program's resources at its logical size; the @2x variant is
// taken on a high-density screen.
QPixmap LoadPicture(const QString& name, const QSize& size);
