#include "ApplicationEnd.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
bool requested = false;
}

void RequestApplicationEnd() {
    if (requested)
        return;
    requested = true;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool ApplicationEndRequested() {
    return requested;
}

void ResetApplicationEnd() {
    requested = false;
}
