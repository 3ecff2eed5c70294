#include "LazyLayoutStyle.h"

#include <QWebEngineScript>

namespace {

// The height a table takes until it has been laid out once; after that the
// browser remembers its real height ("auto"). About one question with four
// options, or one toolbar line, so that the scroll bar is roughly right before
// the user scrolls.
const QString LazyLayoutCss = QStringLiteral("body.TestBody table {\n"
                                             "  content-visibility: auto;\n"
                                             "  contain-intrinsic-size: auto 120px;\n"
                                             "}\n"
                                             "body.TestBody table.TestToolBar {\n"
                                             "  contain-intrinsic-size: auto 30px;\n"
                                             "}\n");

} // namespace

QWebEngineScript LazyLayoutScript() {
    // An adopted style sheet: no element is added to the page. It is made when
    // the parser has created the first elements (a sheet made before that does
    // not take effect), which is before the page is first laid out.
    QWebEngineScript script;
    script.setName(QStringLiteral("tikora-lazy-layout"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    QString css = LazyLayoutCss;
    css.replace(QLatin1Char('\n'), QLatin1Char(' '));
    script.setSourceCode(QStringLiteral("(function () {\n"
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
                             .arg(css));
    return script;
}
