// The names the dialogs accept, and the whole-file copies under them.

#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileCopyNames.h"
#include "SyncedFile.h"
#include "TestBank.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace DataFileCopyNames;

TEST(DataFileNames, OnlyALowerCaseDbExtensionOfTheFileNamePasses) {
    // Only the final suffix of the last path part counts: ".db" on its own and "备份.2024.db" pass,
    // while a trailing space, a trailing slash, a folder named .db and "-journal" all fail.
    const QList<std::pair<QString, bool>> cases = {{QStringLiteral("备份.db"), true},
                                                   {QStringLiteral("/tmp/a.b/备份.db"), true},
                                                   {QStringLiteral("备份.2024.db"), true},
                                                   {QStringLiteral(".db"), true},
                                                   {QString(), false},
                                                   {QStringLiteral("备份"), false},
                                                   {QStringLiteral("备份.DB"), false},
                                                   {QStringLiteral("备份.Db"), false},
                                                   {QStringLiteral("备份.db.txt"), false},
                                                   {QStringLiteral("备份.db "), false},
                                                   {QStringLiteral("备份.db/"), false},
                                                   {QStringLiteral("/tmp/文件夹.db/备份"), false},
                                                   {QStringLiteral("TIKO.db-journal"), false}};
    for (const auto& [path, passes] : cases)
        EXPECT_EQ(HasDataExtension(path), passes) << path.toStdString();
}

// The default extension is added only when the picked name has none; a dot in a folder name does
// not count, ".txt" is kept, and an empty pick stays empty.
TEST(DataFileNames, ThePickersDefaultExtensionGoesOnlyOnANameWithoutOne) {
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("/tmp/备份"), QStringLiteral("/tmp/备份.db")},
        {QStringLiteral("/tmp/a.b/备份"), QStringLiteral("/tmp/a.b/备份.db")},
        {QStringLiteral("/tmp/备份.db"), QStringLiteral("/tmp/备份.db")},
        {QStringLiteral("/tmp/备份.txt"), QStringLiteral("/tmp/备份.txt")},
        {QString(), QString()}};
    for (const auto& [picked, kept] : cases)
        EXPECT_EQ(WithDefaultExtension(picked), kept) << picked.toStdString();
}

TEST(DataFileCopy, CopiesByteForByteAndReplacesTheTarget) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("源.db"));
    const QString to = dir.filePath(QStringLiteral("目标.db"));
    // The size is 3 MiB plus 17, an odd number, so it is not a multiple of any power-of-two block.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    WriteAll(from, bytes);
    WriteAll(to, "旧的内容");

    DataFileCopy::CopyWhole(from, to);

    EXPECT_EQ(ReadAll(to), bytes);
    EXPECT_EQ(ReadAll(from), bytes);
    // Exactly two files are left, so the copy leaves no temporary file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(DataFileCopy, AFailedCopyNamesTheFileAndLeavesTheTargetAlone) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("源.db"));
    const QString to = dir.filePath(QStringLiteral("目标.db"));
    WriteAll(from, "数据");
    WriteAll(to, "旧的内容");
    // The three failing cases are: a source that does not exist, a target whose folder does not
    // exist, and a target that is a folder.
    const QList<std::pair<QString, QString>> cases = {
        {dir.filePath(QStringLiteral("没有.db")), to},
        {from, dir.filePath(QStringLiteral("没有的文件夹/目标.db"))},
        {from, dir.path()}};
    for (const auto& [source, target] : cases) {
        try {
            DataFileCopy::CopyWhole(source, target);
            // Reached only if CopyWhole returned without throwing.
            ADD_FAILURE() << "copied " << source.toStdString() << " to " << target.toStdString();
        } catch (const DbError& error) {
            const QString text = QString::fromStdString(error.what());
            // The error text must name the source or the target in native separators.
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(source)) ||
                        text.contains(QDir::toNativeSeparators(target)))
                << text.toStdString();
        }
    }
    // Whichever way it fails, the old target keeps its content and no extra file appears.
    EXPECT_EQ(ReadAll(to), "旧的内容");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(DataFileCopy, AStagedCopyGoesWithItsOwnerUnlessRenamedAway) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("源.db"));
    const QString into = dir.filePath(QStringLiteral("TIKO.db"));
    WriteAll(from, "新的数据");
    WriteAll(into, "旧的数据");
    QString left;
    {
        // The staged copy belongs to the returned owner; when the owner goes at the end of this
        // block, the staged file goes with it.
        const auto staged = DataFileCopy::CopyToStaged(from, into, QStringLiteral(".restore-"));
        left = staged->StagedName();
        EXPECT_EQ(ReadAll(left), "新的数据");
    }
    EXPECT_FALSE(QFile::exists(left));
    {
        const auto staged = DataFileCopy::CopyToStaged(from, into, QStringLiteral(".restore-"));
        // Renaming moves the staged copy onto TIKO.db, so nothing is left for the owner to delete.
        DataFileCopy::RenameStaged(*staged);
    }
    EXPECT_EQ(ReadAll(into), "新的数据");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(DataFileCopy, KnowsTheSameFileUnderAnotherName) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("TIKO.db"));
    WriteAll(file, "数据");
    // The subfolder is created so that the roundabout path below goes through a real folder.
    QDir(dir.path()).mkdir(QStringLiteral("子"));
    // A path through the subfolder and back up names the same file; a different name in the same
    // folder does not.
    EXPECT_TRUE(DataFileCopy::SameFile(file, dir.filePath(QStringLiteral("子/../TIKO.db"))));
    EXPECT_FALSE(DataFileCopy::SameFile(file, dir.filePath(QStringLiteral("备份.db"))));
}
