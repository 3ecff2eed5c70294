#include "PaperPrintStyle.h"

QString PaperPrintStyle() {
    // The links sit in the toolbar table under each question (class TestToolBar).
    return QStringLiteral(".TestToolBar { display: none !important; }\n"
                          "body { background: none !important; }\n");
}
