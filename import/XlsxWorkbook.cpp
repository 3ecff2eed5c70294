/*
 * Reads the sheets of an XLSX workbook into tables of cell texts. ReadXlsxSheets opens the zip,
 * lists the worksheets from workbook.xml and its relations, reads the shared strings once, then
 * runs a SheetReader over each worksheet's XML. SheetReader walks rows and cells in document
 * order, turning shared strings, booleans and numbers into the texts the table readers expect.
 */
#include "XlsxWorkbook.h"

#include "ImportError.h"
#include "LongWork.h"
#include "XmlPart.h"
#include "ZipArchive.h"

#include <QHash>

namespace {

struct SheetEntry {
    QString name;
    QString part;
};

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml".
QString partPath(const QString& target) {
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml"; "/xl/worksheets/sheet2.xml" only
    // loses its slash.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

QHash<QString, QString> relations(ZipArchive& zip) {
    const QString name = QStringLiteral("xl/_rels/workbook.xml.rels");
    QHash<QString, QString> targets;
    if (!zip.Contains(name))
        return targets;
    XmlPart xml(zip.Read(name), name);
    while (xml.Next())
        if (xml.IsStart(u"Relationship") && !xml.Attribute(u"Type").endsWith(u"/chartsheet"))
            targets.insert(xml.Attribute(u"Id"), partPath(xml.Attribute(u"Target")));
    return targets;
}

std::vector<SheetEntry> sheetEntries(ZipArchive& zip) {
    const QHash<QString, QString> targets = relations(zip);
    const QString name = QStringLiteral("xl/workbook.xml");
    XmlPart xml(zip.Read(name), name);
    std::vector<SheetEntry> sheets;
    int index = 0;
    while (xml.Next()) {
        if (!xml.IsStart(u"sheet"))
            continue;
        // The index counts every sheet element, so the fallback name matches the sheet's position.
        ++index;
        // Without relations, sheetN.xml in order is what every writer does.
        const QString fallback = QStringLiteral("xl/worksheets/sheet%1.xml").arg(index);
        // The fallback applies only when there are no relations at all; with relations, an id they
        // lack gives an empty part and the sheet is skipped, as is any part absent from the zip.
        const QString part = targets.isEmpty() ? fallback : targets.value(xml.Attribute(u"id"));
        if (!part.isEmpty() && zip.Contains(part))
            sheets.push_back({xml.Attribute(u"name"), part});
    }
    return sheets;
}

// The text of one <si> or <is>: its <t> elements, except those of phonetic runs.
QString stringItem(XmlPart& xml, QStringView end) {
    QString text;
    bool inText = false;
    int phonetic = 0;
    // Stops at the end element, having consumed it; the counter lets phonetic runs nest.
    while (xml.Next() && !xml.IsEnd(end)) {
        if (xml.IsStart(u"rPh"))
            ++phonetic;
        else if (xml.IsEnd(u"rPh"))
            --phonetic;
        else if (xml.IsStart(u"t"))
            inText = true;
        else if (xml.IsEnd(u"t"))
            inText = false;
        else if (xml.IsText() && inText && phonetic == 0)
            text += xml.Text();
    }
    return text;
}

QStringList sharedStrings(ZipArchive& zip) {
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    QStringList strings;
    if (!zip.Contains(name))
        return strings;
    XmlPart xml(zip.Read(name), name);
    while (xml.Next())
        if (xml.IsStart(u"si"))
            strings << stringItem(xml, u"si");
    return strings;
}

// "C12" as column 3; 0 when the reference has no letters.
int referenceColumn(QStringView reference) {
    int column = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // "AA1": 1, then 1 × 26 + 1 = 27.
        column = column * 26 + (u - u'A' + 1);
        // Past 16384, Excel's last column XFD, the reference counts as having no letters.
        if (column > 16384)
            return 0;
    }
    return column;
}

QString numberText(const QString& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Fifteen significant digits drop binary noise: "0.30000000000000004" gives "0.3" and "3"
    // stays "3"; text that is no number is returned as is.
    return ok ? QString::number(number, 'g', 15) : value;
}

constexpr int MaxColumns = 256;

struct SheetReader {
    XmlPart& xml;
    const QStringList& strings;
    SheetTable& table;

    QString cellValue(const QString& type) {
        QString value;
        bool inValue = false;
        while (xml.Next() && !xml.IsEnd(u"c")) {
            if (xml.IsStart(u"is"))
                return finish(stringItem(xml, u"is"));
            if (xml.IsStart(u"v"))
                inValue = true;
            else if (xml.IsEnd(u"v"))
                inValue = false;
            else if (xml.IsText() && inValue)
                value += xml.Text();
        }
        if (type == u"s") {
            const int index = value.trimmed().toInt();
            // An index outside the shared strings gives an empty cell.
            return index >= 0 && index < strings.size() ? strings[index] : QString();
        }
        if (type == u"b")
            return value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (type == u"e")
            return {};
        // A formula string keeps its text exactly; a numeric or untyped value goes through
        // numberText.
        return type == u"str" ? value : numberText(value.trimmed());
    }

    // Reads on to the end of the cell after an inline string.
    QString finish(const QString& text) {
        while (xml.Next() && !xml.IsEnd(u"c")) {
        }
        return text;
    }

    void cell(SheetRow& row, int& column) {
        const int referenced = referenceColumn(xml.Attribute(u"r"));
        // A cell without a usable reference takes the column after the previous one.
        column = referenced > 0 ? referenced : column + 1;
        const QString text = cellValue(xml.Attribute(u"t"));
        // No question file needs more columns; padding far ones would cost memory.
        if (text.isEmpty() || column > MaxColumns)
            return;
        while (row.cells.size() < column)
            row.cells << QString();
        row.cells[column - 1] = text;
    }

    void row(int& number) {
        const int stated = xml.Attribute(u"r").toInt();
        // Row numbers follow the same rule, so a row without r is numbered one past the last.
        number = stated > 0 ? stated : number + 1;
        SheetRow row{number, {}};
        int column = 0;
        while (xml.Next() && !xml.IsEnd(u"row"))
            if (xml.IsStart(u"c"))
                cell(row, column);
        // Rows whose cells are all empty or beyond column 256 are not added, though the numbering
        // still counts them.
        if (!row.cells.isEmpty())
            table.rows.push_back(std::move(row));
    }

    void read() {
        int number = 0;
        while (xml.Next())
            if (xml.IsStart(u"row")) {
                TLongWork::Tick();
                row(number);
            }
    }
};

} // namespace

std::vector<SheetTable> ReadXlsxSheets(const QByteArray& bytes) {
    ZipArchive zip(bytes);
    // A zip without workbook.xml is refused here, which is where an XLSX is told from another zip.
    if (!zip.Contains(QStringLiteral("xl/workbook.xml")))
        throw ImportError(QStringLiteral("这不是 Excel 工作簿（.xlsx）：文件中没有工作表。"));
    const std::vector<SheetEntry> entries = sheetEntries(zip);
    // Shared strings are read once and used by every sheet.
    const QStringList strings = sharedStrings(zip);
    std::vector<SheetTable> tables;
    for (const SheetEntry& entry : entries) {
        SheetTable table;
        table.name = entry.name;
        XmlPart xml(zip.Read(entry.part), entry.part);
        // The table keeps its default markup, Detect.
        SheetReader{xml, strings, table}.read();
        tables.push_back(std::move(table));
    }
    return tables;
}
