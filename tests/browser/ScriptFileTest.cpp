// The program's page scripts as compiled-in files: read once, missing ones
// refused, and a call of a script's body in the real Qt WebEngine.

#include "ScriptFile.h"
#include "BrowserError.h"
#include "BrowserHost.h"
#include "QStringPrinter.h"
#include "ScriptLiteral.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(ScriptFile, ReadsACompiledInScriptOnceAndRefusesAMissingOne) {
    const QString path = QStringLiteral(":/browser/scripts/element-lookup.js");
    const QString& first = ScriptFile(path);
    EXPECT_TRUE(first.contains(QStringLiteral("function findElement(named, key)")));
    EXPECT_EQ(&first, &ScriptFile(path)); // the same text, not read again

    try {
        ScriptFile(QStringLiteral(":/browser/scripts/no-such-script.js"));
        ADD_FAILURE() << "a missing script was read";
    } catch (const BrowserError& e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("程序自带的网页脚本“:/browser/scripts/no-such-script.js”无法读取。"));
    }
}

TEST(ScriptFile, CallsABodyWithItsArgumentsAndKeepsItsNamesFromThePage) {
    QWidget place;
    auto* host = new TBrowserHost(&place); // freed with its place
    host->Navigate(QStringLiteral("about:blank"));
    const QString body = QStringLiteral("var joined = first + '|' + second;\n"
                                        "// a comment on the last line ends before the call\n"
                                        "return joined;");
    EXPECT_EQ(host->RunScript(ScriptCall(QStringLiteral("first, second"), body,
                                         ScriptString(u"一%1") + QStringLiteral(", ") +
                                             ScriptString(u"二")))
                  .toString(),
              QStringLiteral("一%1|二"));
    EXPECT_EQ(host->RunScript(QStringLiteral("typeof joined")).toString(),
              QStringLiteral("undefined"));
}
