/*
 * Builds a zip archive wholly in memory with libzip and returns its bytes, and uses it to package
 * a minimal spreadsheet workbook. ZipOf adds each named part to a growable buffer source and
 * closes the archive so it is written. It then reopens that same source and reads the finished
 * archive back out. An archive that cannot be opened or closed throws std::runtime_error.
 * WorkbookOf lays out the package's fixed parts around the given sheet XML.
 */
#include "ZipParts.h"

#include <stdexcept>
#include <zip.h>

QByteArray ZipOf(const QList<ZipPart>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    // The buffer source starts empty, and ZIP_TRUNCATE opens a new, empty archive that writes into
    // it.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("zip_open_from_source");
    // Keeping the source raises its reference count. zip_close then releases only the archive's
    // hold on it, and the written bytes are still there to read back; the final zip_source_free
    // drops this extra reference.
    zip_source_keep(out);
    for (const ZipPart& part : parts) {
        // With freep 0 the source only points at the part's bytes. libzip reads them at zip_close,
        // so the parts list must outlive that call.
        zip_source_t* data = zip_source_buffer(archive, part.second.constData(),
                                               zip_uint64_t(part.second.size()), 0);
        zip_file_add(archive, part.first.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close");
    // After close the source holds the whole archive: seeking to the end and telling gives its
    // length, then it is read from the start in one call.
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    zip_source_read(out, bytes.data(), zip_uint64_t(size));
    zip_source_close(out);
    zip_source_free(out);
    return bytes;
}

QByteArray WorkbookOf(const QByteArray& sheetXml, const QByteArray& sharedStringsXml) {
    QList<ZipPart> parts = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
    // The shared strings part is added only when given, so a sheet with inline values packages
    // without it.
    if (!sharedStringsXml.isEmpty())
        parts.append({QStringLiteral("xl/sharedStrings.xml"), sharedStringsXml});
    return ZipOf(parts);
}
