/*
 * Each call writes a new mark from the static counter, so a title left by an earlier call cannot
 * end this wait.
 */
#include "PaintWait.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <stdexcept>

void WaitForPaint(QWebEnginePage& page) {
    static int frames = 0;
    const QString mark = QStringLiteral("tikora-painted-%1").arg(++frames);
    QEventLoop loop;
    bool painted = false;
    const auto watch =
        QObject::connect(&page, &QWebEnginePage::titleChanged, &loop, [&](const QString& title) {
            if (title == mark) {
                painted = true;
                loop.quit();
            }
        });
    // When the timer ends the loop first, painted stays false and the call throws.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    page.runJavaScript(QStringLiteral("requestAnimationFrame(function () {\n"
                                      "  requestAnimationFrame(function () {\n"
                                      "    document.title = '%1';\n"
                                      "  });\n"
                                      "});")
                           .arg(mark));
    loop.exec();
    // Needed because the lambda holds references to locals that die at return.
    QObject::disconnect(watch);
    if (!painted)
        throw std::runtime_error("the page drew no frame");
}
