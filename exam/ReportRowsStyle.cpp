#include "ReportRowsStyle.h"

#include "AdoptedStyle.h"

namespace {

// The cells keep the widths of their width attributes, borders included as a
// table counts them, and their text centred both ways as in a table cell. An
// unlaid row takes the height of one line of the report until it is shown.
const char* const RowsCss = "@media screen {"
                            " body > table:first-of-type,"
                            " body > table:first-of-type > tbody { display: block; }"
                            " body > table:first-of-type > tbody > tr {"
                            " display: flex; content-visibility: auto;"
                            " contain-intrinsic-size: auto 27px; }"
                            " body > table:first-of-type > tbody > tr > td {"
                            " display: flex; flex: none; box-sizing: border-box;"
                            " align-items: center; justify-content: center; }"
                            " }";

} // namespace

QString ReportRowsStyleStatement() {
    return AdoptStyleStatement(QString::fromLatin1(RowsCss));
}
