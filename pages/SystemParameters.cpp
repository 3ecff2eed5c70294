/*
 * Reads the display settings, the brand and the window title from the 系统参数 table into globals, and
 * checks the stored brand against the current deployment's brand as soon as it has been read.
 */
#include "SystemParameters.h"

#include "ApplicationEnd.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MessageBox.h"
#include "StatementText.h"

namespace {

// An absent key gives an empty value.
QString readParameter(TDbQuery& query, const QString& key) {
    // Each call reopens the same shared query with a new statement, so earlier results are gone.
    // The key goes into the SQL text through StatementText::Quoted rather than as a bound value.
    query.OpenLines(
        {QStringLiteral("SELECT * FROM 系统参数 WHERE 参数名="), StatementText::Quoted(key)});
    return query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
}

void compareBrand() {
    const DeploymentSettings& settings = CurrentDeployment();
    // Brands match only when the strings are exactly equal; an empty stored brand matches only an
    // empty deployment brand.
    if (SoftwareBrand == settings.brand)
        return;
    ShowMessage(QStringLiteral(" 程序版本错误！请联系%1（%2）解决。 ")
                    .arg(settings.maker, settings.contact),
                QStringLiteral("版本错误"), MsgIcon::Information);
    RequestApplicationEnd();
}

} // namespace

void LoadSystemParameters() {
    TDbQuery& query = DataModule1->ADOQuery2;
    UIFontName = readParameter(query, QStringLiteral("字体"));
    UIFontSize = readParameter(query, QStringLiteral("字号"));
    UIToolbarFontSize = readParameter(query, QStringLiteral("工具栏字号"));
    UIFontColor = readParameter(query, QStringLiteral("颜色"));
    UIBackColor = readParameter(query, QStringLiteral("背景色"));
    UILineSpacing = readParameter(query, QStringLiteral("行间距"));
    SoftwareBrand = readParameter(query, QStringLiteral("软件品牌"));
    // Runs straight after SoftwareBrand is assigned, so the comparison sees the value just loaded.
    // The title is still read after a mismatch.
    compareBrand();
    SoftwareTitle = readParameter(query, QStringLiteral("软件标题"));
    // One Close after the last read releases the query that DataModule1 shares.
    query.Close();
}
