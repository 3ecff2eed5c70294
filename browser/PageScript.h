#pragma once

#include <QWebEngineScript>

class QString;

// A script of the program's own that every page shown runs in its main frame,
// at `when`, in `world` (ApplicationWorld: page script neither sees nor
// changes it).
QWebEngineScript PageScript(const QString& name, const QString& source,
                            QWebEngineScript::InjectionPoint when, quint32 world);
