#include "Pictures.h"

#include <QIcon>

// The pictures live in a static library, whose resources the linker keeps only
// when something refers to them. (Q_INIT_RESOURCE must not stand in a namespace.)
static bool registerPictures() {
    Q_INIT_RESOURCE(pictures);
    return true;
}

QPixmap LoadPicture(const QString& name, const QSize& size) {
    static const bool registered = registerPictures();
    Q_UNUSED(registered);
    return QIcon(QStringLiteral(":/pictures/") + name).pixmap(size);
}
