#include "LazyLayoutStyle.h"

#include "AdoptedStyle.h"
#include "PageScript.h"

#include <QWebEngineScript>

namespace {

// A paper is a run of sections (a type note or a group head with the questions
// after it), each a div. The browser lays out a section only when it comes
// near the view; until then the section takes the height given here, after
// that the height it had ("auto"). The question blocks themselves are tables,
// which the browser cannot skip this way. Printing lays out everything.
const QString LazyLayoutCss = QStringLiteral("@media screen {\n"
                                             "  body.TestBody div.MiddleFont {\n"
                                             "    content-visibility: auto;\n"
                                             "    contain-intrinsic-size: auto 600px;\n"
                                             "  }\n"
                                             "}\n");

} // namespace

QWebEngineScript LazyLayoutScript() {
    // An adopted style sheet: no element is added to the page. It is made when
    // the parser has created the first elements (a sheet made before that does
    // not take effect), which is before the page is first laid out.
    return PageScript(QStringLiteral("tikora-lazy-layout"),
                      AdoptStyleStatement(LazyLayoutCss) + QLatin1Char(';'),
                      QWebEngineScript::DocumentCreation, QWebEngineScript::ApplicationWorld);
}
