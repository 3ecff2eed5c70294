#pragma once

#include "BankModel.h"

#include <QHash>

class TDbConnection;

// What a data file holds that questions added to it must fit.

struct FileType {
    QString name;
    // As papers show the type's questions: 填空题 and 主观题 with a text field,
    // others with check boxes once one of its questions has them.
    OptionStyle options = OptionStyle::Single;
    // Papers show the type so already: it has questions, or it has a text field.
    bool settled = false;
};

struct FileCategory {
    int number = 0;
    int parent = 0;
    int level = 0; // 0 for the top; -1 when its parents never reach the top
};

struct FileCatalogue {
    std::vector<FileType> types; // in table order
    QHash<int, FileCategory> categories;
    int lastQuestion = 0; // the highest question or group number any row names
    int lastCategory = 0; // the highest category number any row names

    const FileType* Type(const QString& name) const;
};

// Reads the catalogue of an open data file; raises DbError.
FileCatalogue ReadFileCatalogue(TDbConnection& connection);
