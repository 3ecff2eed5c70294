/*
 * Maps table headers to the fields they fill. A header is first normalized, then looked up in a
 * fixed table of names, and failing that read as an option letter A to H. The file also supplies
 * the template's header order and the list of roles a user can pick for an unknown header; both
 * list the options A to H in the same places.
 */
#include "ColumnFields.h"

#include "AnswerKey.h"

#include <QRegularExpression>

namespace {

// Converts to half width first so that full-width brackets and spaces become ASCII before the
// patterns run. It then removes one bracketed note at the very end, all whitespace, colons and
// asterisks, and finally upper-cases the result. "题型（必填）" becomes "题型(必填)" and then "题型", and "选项
// a" becomes "选项A".
QString normalized(const QString& header) {
    static const QRegularExpression note(QStringLiteral("\\([^()]*\\)$"));
    static const QRegularExpression marks(QStringLiteral("[\\s:*]+"));
    QString h = HalfWidth(header).trimmed();
    h.remove(note);
    h.remove(marks);
    return h.toUpper();
}

// Accepts "选项X" or a bare "X" for X from A to H and gives the index X−'A', so "选项C" gives 2.
// Anything else gives the default role, None.
ColumnRole optionRole(const QString& h) {
    QString letter = h;
    if (letter.startsWith(QStringLiteral("选项")))
        letter = letter.mid(2);
    if (letter.size() == 1 && letter[0] >= QLatin1Char('A') && letter[0] <= QLatin1Char('H'))
        return {ColumnField::Option, letter[0].unicode() - u'A'};
    return {};
}

} // namespace

ColumnRole RoleOfHeader(const QString& header) {
    // Keys are written in their normalized form, because they are compared with the output of
    // normalized().
    static const QHash<QString, ColumnField> names = {
        {QStringLiteral("题型"), ColumnField::Type},
        {QStringLiteral("题目类型"), ColumnField::Type},
        {QStringLiteral("类型"), ColumnField::Type},
        {QStringLiteral("题干"), ColumnField::Stem},
        {QStringLiteral("题目"), ColumnField::Stem},
        {QStringLiteral("题目内容"), ColumnField::Stem},
        {QStringLiteral("问题"), ColumnField::Stem},
        {QStringLiteral("试题"), ColumnField::Stem},
        {QStringLiteral("答案"), ColumnField::Key},
        {QStringLiteral("正确答案"), ColumnField::Key},
        {QStringLiteral("参考答案"), ColumnField::Key},
        {QStringLiteral("标准答案"), ColumnField::Key},
        {QStringLiteral("解析"), ColumnField::Explanation},
        {QStringLiteral("答案解析"), ColumnField::Explanation},
        {QStringLiteral("解释"), ColumnField::Explanation},
        {QStringLiteral("说明"), ColumnField::Explanation},
        {QStringLiteral("章节"), ColumnField::Category},
        {QStringLiteral("分类"), ColumnField::Category},
        {QStringLiteral("所属章节"), ColumnField::Category},
        {QStringLiteral("知识点"), ColumnField::Category},
        {QStringLiteral("分值"), ColumnField::Points},
        {QStringLiteral("分数"), ColumnField::Points},
        {QStringLiteral("题号"), ColumnField::Number},
        {QStringLiteral("序号"), ColumnField::Number},
        {QStringLiteral("材料"), ColumnField::Group},
        {QStringLiteral("共同题干"), ColumnField::Group},
        {QStringLiteral("大题内容"), ColumnField::Group},
    };
    const QString h = normalized(header);
    // A known name wins over an option reading, so a header is tried as an option letter only when
    // it is not in the table.
    if (const auto it = names.constFind(h); it != names.constEnd())
        return {*it, 0};
    return optionRole(h);
}

// Gives 13 headers: type, stem, options A–H, key, explanation, category, points and group. No
// column is written for the Number field.
QStringList TemplateHeaders() {
    QStringList headers = {QStringLiteral("题型"), QStringLiteral("题干")};
    for (char16_t c = u'A'; c <= u'H'; ++c)
        headers << QStringLiteral("选项") + QChar(c);
    headers << QStringLiteral("答案") << QStringLiteral("解析") << QStringLiteral("章节")
            << QStringLiteral("分值") << QStringLiteral("材料");
    return headers;
}

// The first choice is None, captioned as not imported. The other captions match the template's
// headers.
std::vector<RoleChoice> AssignableRoles() {
    std::vector<RoleChoice> roles = {
        {{ColumnField::None, 0}, QStringLiteral("（不导入）")},
        {{ColumnField::Type, 0}, QStringLiteral("题型")},
        {{ColumnField::Stem, 0}, QStringLiteral("题干")},
    };
    for (int i = 0; i < 8; ++i)
        roles.push_back({{ColumnField::Option, i}, QStringLiteral("选项") + QChar(u'A' + i)});
    roles.push_back({{ColumnField::Key, 0}, QStringLiteral("答案")});
    roles.push_back({{ColumnField::Explanation, 0}, QStringLiteral("解析")});
    roles.push_back({{ColumnField::Category, 0}, QStringLiteral("章节")});
    roles.push_back({{ColumnField::Points, 0}, QStringLiteral("分值")});
    roles.push_back({{ColumnField::Group, 0}, QStringLiteral("材料")});
    return roles;
}
