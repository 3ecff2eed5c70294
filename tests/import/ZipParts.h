#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A zip made in memory from named parts (through libzip), for workbooks laid
// out as a given program saves them.
using ZipPart = QPair<QString, QByteArray>;
QByteArray ZipOf(const QList<ZipPart>& parts);

// A minimal workbook: one sheet "Sheet1" with the given sheet XML (and shared
// strings when given), with its relations.
QByteArray WorkbookOf(const QByteArray& sheetXml, const QByteArray& sharedStringsXml = {});
