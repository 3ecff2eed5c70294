#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The fields a table's column can fill, found from its header.
enum class ColumnField {
    None,
    Type,
    Stem,
    Option, // with an option index 0–7
    Key,
    Explanation,
    Category,
    Points,
    Number,
    Group, // the common text of a multi-question group
};

struct ColumnRole {
    ColumnField field = ColumnField::None;
    int option = 0; // for ColumnField::Option: 0 is A
    bool operator==(const ColumnRole&) const = default;
};

// A header as the template and the usual Chinese templates write it: "题干",
// "题目内容", "选项A", "A", "正确答案", "章节"… (spaces, a trailing "：" or "*"
// and a note in brackets such as "题型（必填）" do not matter). None when unknown.
ColumnRole RoleOfHeader(const QString& header);

// The headers of the import template in their order, the same the export writes.
QStringList TemplateHeaders();

// The user's choice for headers the reader did not know: header -> role.
using ColumnChoices = QHash<QString, ColumnRole>;

// The fields a user can pick for an unknown header, with their captions.
struct RoleChoice {
    ColumnRole role;
    QString caption;
};
std::vector<RoleChoice> AssignableRoles();
