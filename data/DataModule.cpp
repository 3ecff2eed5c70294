#include "DataModule.h"

#include "MessageBox.h"

#include <optional>

TDataModule1* DataModule1 = nullptr;

namespace {

// A decimal whole number that fits the question number, with an optional sign
// and nothing else: no spaces, no exponent, no other digits than 0 to 9.
std::optional<int> parseQuestionNumber(const QString& text) {
    const int start =
        text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (text.size() == start)
        return std::nullopt;
    for (int i = start; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

QString TDataModule1::SCBT(const QString& TiHao) {
    bool updated = false;
    try {
        if (const std::optional<int> number = parseQuestionNumber(TiHao)) {
            ADOQuery2.Close();
            ADOQuery2.ClearSql();
            ADOQuery2.AddLine(QStringLiteral("UPDATE 小题 SET 是否收藏=1"));
            ADOQuery2.AddLine(QStringLiteral("WHERE 小题号=?"));
            ADOQuery2.Bind(1, *number);
            ADOQuery2.ExecSQL();
            updated = true;
        }
    } catch (...) {
        updated = false;
    }
    if (!updated) {
        ADOQuery2.Close();
        ShowMessage(QStringLiteral("收藏失败，请重新操作!"), QStringLiteral("收藏失败"),
                    MsgIcon::Information);
        return QStringLiteral("Error");
    }
    // Shown whether or not a row matched: a favourite stays one.
    ShowMessage(QStringLiteral("已经成功地收藏了本题!"), QStringLiteral("收藏成功"),
                MsgIcon::Information);
    ADOQuery2.Close();
    return QStringLiteral("ok");
}
