#include "LazyLayoutStyle.h"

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
    QString css = LazyLayoutCss;
    css.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return PageScript(QStringLiteral("tikora-lazy-layout"),
                      QStringLiteral("(function () {\n"
                                     "    function adopt() {\n"
                                     "        var sheet = new CSSStyleSheet();\n"
                                     "        sheet.replaceSync('%1');\n"
                                     "        document.adoptedStyleSheets =\n"
                                     "            document.adoptedStyleSheets.concat([sheet]);\n"
                                     "    }\n"
                                     "    if (document.documentElement) {\n"
                                     "        adopt();\n"
                                     "        return;\n"
                                     "    }\n"
                                     "    var watch = new MutationObserver(function () {\n"
                                     "        watch.disconnect();\n"
                                     "        adopt();\n"
                                     "    });\n"
                                     "    watch.observe(document, { childList: true });\n"
                                     "})();")
                          .arg(css),
                      QWebEngineScript::DocumentCreation, QWebEngineScript::ApplicationWorld);
}
