/*
 * Opens a zip held in memory with libzip and expands its entries into byte arrays, keeping a
 * running count of expanded bytes across all reads. The constructor refuses an archive it cannot
 * open or one with too many entries. Each Read locates the entry and refuses it when encrypted. It
 * then reads the entry in 64 KiB pieces against the smaller of the per-entry bound and what is
 * left of the total, and treats a failing close as damage.
 */
#include "ZipArchive.h"

#include "ImportError.h"

#include <algorithm>
#include <zip.h>

namespace {

const QString damaged =
    QStringLiteral("文件已损坏或不完整（压缩包无法读取），请重新保存后再导入。");

QString tooLarge() {
    return QStringLiteral("文件解压后过大，可能已损坏或不是正常的 Office 文件，没有导入。");
}

// The bound is checked before each append, so a piece that would pass it is refused without
// growing the buffer. For example, with a limit of 100 and 80 bytes held, a 30-byte piece gives
// 110 > 100 and throws.
QByteArray readAll(zip_file_t* file, qint64 limit) {
    QByteArray out;
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0)
            throw ImportError(damaged);
        if (n == 0)
            return out;
        if (out.size() + n > limit)
            throw ImportError(tooLarge());
        out.append(buffer, qsizetype(n));
    }
}

} // namespace

ZipArchive::ZipArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    // Once zip_open_from_source succeeds, the archive owns the source, so the source is freed here
    // only when opening failed.
    if (source && !archive_)
        zip_source_free(source);
    zip_error_fini(&error);
    if (!archive_)
        throw ImportError(damaged);
    if (zip_get_num_entries(archive_, 0) > MaxEntries) {
        zip_discard(archive_);
        archive_ = nullptr;
        throw ImportError(QStringLiteral("压缩包中的文件过多，不是正常的 Office 文件，没有导入。"));
    }
}

ZipArchive::~ZipArchive() {
    if (archive_)
        zip_discard(archive_);
}

QStringList ZipArchive::Names() const {
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_, zip_uint64_t(i), 0))
            names << QString::fromUtf8(name);
    return names;
}

bool ZipArchive::Contains(const QString& name) const {
    return zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

QByteArray ZipArchive::Read(const QString& name) {
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), 0);
    if (index < 0)
        throw ImportError(QStringLiteral("文件中缺少“%1”，可能已损坏。").arg(name));
    zip_stat_t stat;
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0)
        throw ImportError(damaged);
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw ImportError(QStringLiteral("文件已加密，请先在 Excel 或 WPS 中取消密码后再导入。"));
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file)
        throw ImportError(damaged);
    // The remaining total shrinks with each successful read. For example, after 400 MiB has been
    // read, the next entry may expand to at most min(256, 112) = 112 MiB.
    const qint64 limit = std::min(MaxEntryBytes, MaxTotalBytes - expanded_);
    QByteArray out;
    try {
        out = readAll(file, limit);
    } catch (...) {
        zip_fclose(file);
        throw;
    }
    // A CRC error shows at the close of a whole read.
    if (zip_fclose(file) != 0)
        throw ImportError(damaged);
    expanded_ += out.size();
    return out;
}

bool ZipArchive::LooksLikeZip(const QByteArray& bytes) {
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}
