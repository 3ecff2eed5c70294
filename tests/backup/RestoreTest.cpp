// The restore dialog: a checked backup replaces the data file and is open at
// once; a refused or failed restore leaves the data as they were, open.

#include "BackupTestSupport.h"
#include "DBRestore.h"
#include "DataFileCopyRestore.h"
#include "DataFileFormat.h"
#include "DataFileStartup.h"
#include "DeploymentSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// These tests drive the restore dialog against a running program whose data file holds three
// stored tests, with a backup taken after the first of them. Each restore types a path into the
// edit and presses the confirm button. The checks then read the messages the scripted UI recorded,
// whether the dialog was accepted, how many reopenings its callback made, and the bytes of the
// data file, its safety copy and the backup. Every failure test ends with expectDataAsBefore.
const QString WrongName = QStringLiteral("目标文件名称不是有效的数据文件名称，请重新选择！");
const QString Restored = QStringLiteral("数据恢复成功！恢复后的数据现在已经生效。");

class Restore : public RunningProgram {
protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // The backup holds one test; the program has gone on to store two more.
        storeTest(module->ADOConnection1, 10);
        // The backup is copied right after test 10 is stored, so a good restore brings the history
        // back to {10}. `current` snapshots the file after 20 and 30, so a failed restore can be
        // compared with it byte for byte.
        backup = elsewhere(QStringLiteral("备份.db"));
        WriteAll(backup, ReadAll(folder->DataFile()));
        storeTest(module->ADOConnection1, 20);
        storeTest(module->ADOConnection1, 30);
        current = ReadAll(folder->DataFile());
    }

    // Types `incoming` and presses "确定".
    void restoreFrom(const QString& incoming) {
        // The text is set directly rather than picked, so any string reaches the confirm handler
        // as typed, including empty and badly named ones.
        dialog.LabeledEdit1->setText(incoming);
        dialog.BitBtn2->click();
    }

    // In these tests Accepted is reached only by a successful restore; refusals and failures leave
    // the result unchanged.
    bool accepted() const { return dialog.result() == QDialog::Accepted; }

    // A copy of the backup, changed through a connection of its own.
    QString changedBackup(const QString& name, const std::function<void(TDbConnection&)>& change) {
        QString path = elsewhere(name);
        WriteAll(path, ReadAll(backup));
        // The change goes through a separate connection to the copy, never through the program's
        // own, so the open data file stays as SetUp left it.
        TDbConnection connection;
        OpenDataFile(connection, path);
        change(connection);
        return path;
    }

    // The data as they were before the restore, open and usable.
    void expectDataAsBefore() {
        // Comparing with the SetUp snapshot catches any write by a refused restore, even one that
        // leaves the history reading right.
        EXPECT_EQ(ReadAll(folder->DataFile()), current);
        ASSERT_TRUE(module->ADOConnection1.Connected());
        EXPECT_EQ(history(module->ADOConnection1), (QList<int>{10, 20, 30}));
        EXPECT_EQ(DataFileFormat::ReadHeaderBlock(folder->DataFile()),
                  DeploymentSettings::Defaults().restingHeader);
    }

    // This is declared before `dialog`, so it is constructed first. The dialog's callback looks
    // reopenCall up on every call, so a test can swap in a failing version after construction and
    // the dialog uses it.
    std::function<bool()> reopenCall = [this] { return reopen(); };
    TFrmDBRestore dialog{[this] { return reopenCall(); }};
    QString backup;
    QByteArray current;
};

} // namespace

// Checks the fixed layout: title, size, no close button in the title bar, an empty path edit, and
// the texts of the three buttons and the note.
TEST_F(Restore, ShowsItsCaptionTextsAndButtons) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据还原"));
    EXPECT_EQ(dialog.size(), QSize(559, 307));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.LabeledEdit1Label->text(), QStringLiteral("要还原的数据文件"));
    EXPECT_TRUE(dialog.LabeledEdit1->text().isEmpty());
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("..."));
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.BitBtn3->text(), QStringLiteral("取消"));
    EXPECT_EQ(dialog.Label1->text(),
              QStringLiteral("    说明：如果以前进行过数据备份，重新安装本软件后，请进行数据还原"
                             "操作，可以保留原来的答题历史记录等重要数据。注意，进行数据还原操作，"
                             "将覆盖当前的数据文件，而且不能恢复。"));
}

TEST_F(Restore, PutsTheBackupInPlaceKeepsASafetyCopyAndReopens) {
    // Taken before the restore, to show afterwards that the backup was only read.
    const QByteArray incoming = ReadAll(backup);

    // Native separators are typed, as the picker puts them into the edit, and must be accepted.
    restoreFrom(QDir::toNativeSeparators(backup));

    // If the count is wrong, the streamed texts show every message that was recorded.
    ASSERT_EQ(ui.Shown().size(), 1) << ui.Texts().join(u'\n').toStdString();
    EXPECT_EQ(ui.Shown()[0].text, Restored);
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("操作成功"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(accepted());
    // One reopening means the restored file opened at the first attempt.
    EXPECT_EQ(reopens, 1);
    // Open at once on the restored data, which the next start finds as well.
    ASSERT_TRUE(module->ADOConnection1.Connected());
    EXPECT_EQ(history(module->ADOConnection1), QList<int>{10});
    // Test 40 is stored after the restore, then the connection is closed and a new start is made.
    // Reading {10, 40} shows that the restored file is the one the next start opens.
    storeTest(module->ADOConnection1, 40);
    module->ADOConnection1.Close();
    EXPECT_EQ(historyAtNextStart(), (QList<int>{10, 40}));
    // The backup was only read; the data as they were lie beside the data file.
    EXPECT_EQ(ReadAll(backup), incoming);
    EXPECT_EQ(ReadAll(SafetyCopyOf(folder->DataFile())), current);
    // Only the data file and its .bak remain, so no staged copy is left behind.
    EXPECT_EQ(programFiles(),
              (QStringList{QStringLiteral("TIKO.db"), QStringLiteral("TIKO.db.bak")}));
}

TEST_F(Restore, TheSafetyCopyUnderADbNameUndoesTheRestore) {
    // The safety copy, saved under a name ending in .db, is then restored in turn and brings the
    // three-test history back, so a restore can be undone with what it leaves beside the data
    // file.
    restoreFrom(backup);
    ASSERT_TRUE(accepted());
    const QString undo = elsewhere(QStringLiteral("还原前.db"));
    WriteAll(undo, ReadAll(SafetyCopyOf(folder->DataFile())));
    // A second dialog is needed because the first has already ended with Accepted.
    TFrmDBRestore again([this] { return reopen(); });
    again.LabeledEdit1->setText(undo);
    again.BitBtn2->click();

    EXPECT_EQ(ui.Texts(), (QStringList{Restored, Restored}));
    EXPECT_EQ(history(module->ADOConnection1), (QList<int>{10, 20, 30}));
    // The backup, apart from the new identity every restored file gets.
    const auto withoutIdentity = [](QByteArray bytes) {
        // The identity bytes are blanked the same way in both files, because every restore writes
        // a new identity. The second safety copy holds the data as the first restore left them, so
        // apart from the identity it must equal the backup.
        return bytes.replace(DataFileFormat::IdentityOffset, DataFileFormat::IdentitySize,
                             QByteArray(DataFileFormat::IdentitySize, '\0'));
    };
    EXPECT_EQ(withoutIdentity(ReadAll(SafetyCopyOf(folder->DataFile()))),
              withoutIdentity(ReadAll(backup)));
}

TEST_F(Restore, ThePickedFileGoesIntoTheEdit) {
    QStringList captions;
    QString picked = backup;
    // The second handler answers the open-file prompt here: it records the caption and returns
    // `picked`.
    const ModalStandIn picker(ModalHandlers{{},
                                            [&](const QString& caption) {
                                                captions << caption;
                                                return picked;
                                            },
                                            {}});
    dialog.BitBtn1->click();
    EXPECT_EQ(dialog.LabeledEdit1->text(), QDir::toNativeSeparators(backup));
    // An empty answer must leave the earlier path in the edit.
    picked.clear();
    dialog.BitBtn1->click();
    EXPECT_EQ(dialog.LabeledEdit1->text(), QDir::toNativeSeparators(backup));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("打开"), QStringLiteral("打开")}));
    // Picking a file shows no message.
    EXPECT_TRUE(ui.Shown().isEmpty());
}

TEST_F(Restore, RefusesNamesWithoutTheLowerCaseDbExtension) {
    // The upper-case copy holds valid backup bytes, so it is refused by its name alone.
    const QString upper = elsewhere(QStringLiteral("备份.DB"));
    WriteAll(upper, ReadAll(backup));
    // Four names are tried: empty, no extension, upper-case .DB, and .db followed by another
    // extension.
    for (const QString& name : {QString(), elsewhere(QStringLiteral("备份")), upper,
                                elsewhere(QStringLiteral("备份.db.txt"))}) {
        // A ScriptedUi per name keeps each name's messages apart, so exactly one warning is
        // expected for each.
        ScriptedUi user;
        restoreFrom(name);
        ASSERT_EQ(user.Shown().size(), 1) << name.toStdString();
        EXPECT_EQ(user.Shown()[0].text, WrongName);
        EXPECT_EQ(user.Shown()[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(user.Shown()[0].icon, MsgIcon::Warning);
    }
    EXPECT_FALSE(accepted());
    EXPECT_EQ(reopens, 0);
    expectDataAsBefore();
}

// Files that are refused before the data file is touched: the connection stays
// open, no safety copy is taken and nothing is left in the program folder->
TEST_F(Restore, RefusesFilesThatAreNotSoundDataFiles) {
    const auto copyOfBackup = [&](const QString& name, const QByteArray& bytes) {
        // Writes `bytes` under `name` outside the program folder and returns that path, computed
        // again from the name.
        WriteAll(elsewhere(name), bytes);
        return elsewhere(name);
    };
    // A file's bytes; the size alone of the big one, which would take long to read.
    const auto contents = [](const QString& path) {
        if (QFileInfo(path).isDir())
            return QByteArray("folder");
        const qint64 size = QFileInfo(path).size();
        // A file of exactly MaxFileSize is not read; it is reported as its size in decimal text,
        // which still shows whether a refusal changed its length.
        return size < DataFileFormat::MaxFileSize ? ReadAll(path) : QByteArray::number(size);
    };
    const QByteArray image = ReadAll(backup);
    // Our header and then nothing up to the lock bytes: the file system keeps it sparse.
    const auto oversized = [&] {
        QString path = copyOfBackup(QStringLiteral("太大.db"), image);
        // resize extends the copy to exactly MaxFileSize, and the case below expects that size to
        // be refused.
        QFile(path).resize(DataFileFormat::MaxFileSize);
        return path;
    };
    QByteArray scrambled = image;
    // Pages 2 to 4 of the image: the catalogue's and questions' tables.
    const qsizetype page = 4096;
    // With page = 4096 the loop overwrites 3 × 4096 = 12288 bytes, from HeaderSize + 4096 up to
    // HeaderSize + 16383. The header and first page stay intact, and the expected message is the
    // integrity failure.
    for (qsizetype at = DataFileFormat::HeaderSize + page;
         at < DataFileFormat::HeaderSize + 4 * page; ++at)
        scrambled[at] = char(at * 31 % 253);
    // Each case pairs a path with a fragment its message must contain. The cases run from a
    // missing file, through malformed bytes, to sound files whose tables, password, schema objects
    // or brand do not match.
    const QList<std::pair<QString, QString>> cases = {
        {elsewhere(QStringLiteral("没有这个文件.db")), QStringLiteral("找不到文件")},
        {copyOfBackup(QStringLiteral("空.db"), QByteArray()),
         QStringLiteral("不是本程序的数据文件")},
        {copyOfBackup(QStringLiteral("文本.db"), "这不是数据文件"),
         QStringLiteral("不是本程序的数据文件")},
        {copyOfBackup(QStringLiteral("普通.db"), image.mid(DataFileFormat::HeaderSize)),
         QStringLiteral("不是本程序的数据文件")},
        {copyOfBackup(QStringLiteral("只有文件头.db"), image.left(DataFileFormat::HeaderSize)),
         QStringLiteral("无法作为本程序的数据文件打开")},
        {oversized(), QStringLiteral("超过 1 GB")},
        {copyOfBackup(QStringLiteral("截断.db"), image.left(image.size() / 2)),
         QStringLiteral("无法作为本程序的数据文件打开")},
        {copyOfBackup(QStringLiteral("损坏.db"), scrambled),
         QStringLiteral("已经损坏（完整性检查未通过）")},
        {changedBackup(QStringLiteral("缺表.db"),
                       [](TDbConnection& c) { c.Execute(QStringLiteral("DROP TABLE 测试题目")); }),
         QStringLiteral("缺少本程序的数据表：测试题目。")},
        {changedBackup(QStringLiteral("别的密码.db"),
                       [](TDbConnection& c) { c.StampPassword(QStringLiteral("另一个密码")); }),
         QStringLiteral("来自设置了其他数据库密码的安装")},
        // Schema objects of another maker: statements of the program would set them off.
        {changedBackup(QStringLiteral("触发器.db"),
                       [](TDbConnection& c) {
                           c.Execute(
                               QStringLiteral("CREATE TRIGGER 清空 AFTER UPDATE ON 小题 BEGIN "
                                              "DELETE FROM 测试结果; END"));
                       }),
         QStringLiteral("多余触发器 清空")},
        {changedBackup(QStringLiteral("视图.db"),
                       [](TDbConnection& c) {
                           c.Execute(QStringLiteral("CREATE VIEW 看 AS SELECT * FROM 小题"));
                       }),
         QStringLiteral("多余视图 看")},
        {changedBackup(QStringLiteral("表达式索引.db"),
                       [](TDbConnection& c) {
                           c.Execute(
                               QStringLiteral("CREATE INDEX 怪 ON 小题(length(题目内容) * 2)"));
                       }),
         QStringLiteral("多余索引 怪")},
        {changedBackup(QStringLiteral("多一列.db"),
                       [](TDbConnection& c) {
                           c.Execute(QStringLiteral("ALTER TABLE 小题 ADD COLUMN 备注 TEXT"));
                       }),
         QStringLiteral("多余列 小题.备注")},
        {changedBackup(QStringLiteral("多一表.db"),
                       [](TDbConnection& c) { c.Execute(QStringLiteral("CREATE TABLE 别的(x)")); }),
         QStringLiteral("多余表 别的")},
        {changedBackup(QStringLiteral("别的品牌.db"),
                       [](TDbConnection& c) {
                           c.Execute(QStringLiteral(
                               "UPDATE 系统参数 SET 参数值='别家题库' WHERE 参数名='软件品牌'"));
                       }),
         QStringLiteral("属于另一个软件品牌")},
        {[&] {
             // A directory whose name ends in .db passes the name check, so it must be refused as
             // a folder.
             QDir(elsewhere(QString())).mkdir(QStringLiteral("文件夹.db"));
             return elsewhere(QStringLiteral("文件夹.db"));
         }(),
         QStringLiteral("是一个文件夹")}};
    for (const auto& [incoming, told] : cases) {
        ScriptedUi user;
        const QByteArray before = contents(incoming);
        restoreFrom(incoming);
        ASSERT_EQ(user.Shown().size(), 1) << incoming.toStdString();
        const QString text = user.Shown()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("数据还原失败：")));
        // The message names the path in quotes, with native separators.
        EXPECT_TRUE(text.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(incoming))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(told)) << text.toStdString();
        EXPECT_EQ(user.Shown()[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(user.Shown()[0].icon, MsgIcon::Warning);
        // `contents` is read before and after, so even the maximum-size file is checked, by its
        // length, for being left unchanged.
        EXPECT_EQ(contents(incoming), before) << incoming.toStdString();
    }
    EXPECT_FALSE(accepted());
    EXPECT_EQ(reopens, 0);
    // No .bak appears, because every refusal comes before a safety copy is made.
    EXPECT_EQ(programFiles(), QStringList{QStringLiteral("TIKO.db")});
    expectDataAsBefore();
}

// A journal beside the data file is never moved or deleted, and never played
// back into the restored file, which has an identity of its own.
TEST_F(Restore, LeavesAJournalBesideTheDataFileAloneAndNeverPlaysItBack) {
    // The file is named after the data file with "-journal" appended, and it holds plain text.
    const QString journal = folder->DataFile() + QStringLiteral("-journal");
    WriteAll(journal, "中断的写入");

    restoreFrom(backup);

    EXPECT_EQ(ui.Texts(), QStringList{Restored});
    // The journal's bytes are unchanged and the history reads {10}, so nothing from the journal
    // reached the restored data.
    EXPECT_EQ(ReadAll(journal), "中断的写入");
    // The restored file carries an identity that differs from the backup's.
    EXPECT_NE(DataFileFormat::ReadIdentity(folder->DataFile()),
              DataFileFormat::ReadIdentity(backup));
    EXPECT_EQ(history(module->ADOConnection1), QList<int>{10});
}

// The restored file keeps the access rights of the one it replaces, and a file
// of another brand never gets that far (see the table above).
TEST_F(Restore, TheRestoredFileKeepsThePermissionsOfTheReplacedOne) {
    const QFile::Permissions rights = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(folder->DataFile(), rights));
    restoreFrom(backup);
    ASSERT_TRUE(accepted());
    // The User flags are masked off because Qt reports them for the user running the test. The
    // owner, group and other bits must match `rights`.
    EXPECT_EQ(QFile::permissions(folder->DataFile()) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              rights);
}

TEST_F(Restore, StagedCopiesLeftByAKillAreRemovedAtTheNextStart) {
    // Each of these three names has a dash and a suffix after ".restore" or ".new", the last one
    // beside the safety copy, and each holds a full data file.
    const QStringList left = {folder->DataFile() + QStringLiteral(".restore-a1b2c3"),
                              folder->DataFile() + QStringLiteral(".new-x9y8z7"),
                              SafetyCopyOf(folder->DataFile()) + QStringLiteral(".new-q1w2e3")};
    for (const QString& path : left)
        WriteAll(path, ReadAll(backup));
    // ".restore" with no suffix is not a staged copy, so it must survive.
    const QString keep = folder->DataFile() + QStringLiteral(".restore");
    WriteAll(keep, "不是暂存的副本");
    // The return value counts the removed files: the three above.
    EXPECT_EQ(RemoveStaleStagedCopies(folder->DataFile()), 3);
    for (const QString& path : left)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(keep));
    expectDataAsBefore();
}

TEST_F(Restore, NewFilesOfThePageAndStyleSheetCutOffByAKillGoAtTheNextStart) {
    // These leftovers sit in the css folder under the program path, not beside the data file.
    const QString css = folder->Path() + QStringLiteral("css/");
    const QStringList left = {css + QStringLiteral("Question.html.new-a1b2c3"),
                              css + QStringLiteral("Main.css.new-x9y8z7")};
    for (const QString& path : left)
        WriteAll(path, "<html>");
    // Tidy is given the data file, yet it also clears the css folder's ".new-" leftovers.
    DataFileStartup::Tidy(folder->DataFile());
    for (const QString& path : left)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    // Main.css itself keeps its contents.
    EXPECT_EQ(ReadAll(css + QStringLiteral("Main.css")), "BODY{}\r\n");
}

TEST_F(Restore, WhenNoSafetyCopyCanBeTakenTheOriginalIsReopened) {
    // A folder where the safety copy would go: it cannot be replaced by a file.
    QDir(folder->Path()).mkdir(QStringLiteral("TIKO.db.bak"));

    restoreFrom(backup);

    ASSERT_EQ(ui.Shown().size(), 1);
    const QString text = ui.Shown()[0].text;
    // The message names, in native form, the safety-copy path that could not be written.
    EXPECT_TRUE(text.contains(QStringLiteral("无法写入文件“") +
                              QDir::toNativeSeparators(SafetyCopyOf(folder->DataFile()))))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("原来的数据没有改动。"))) << text.toStdString();
    EXPECT_FALSE(accepted());
    // One reopening, of the original data, because the restore stopped before replacing anything.
    EXPECT_EQ(reopens, 1);
    EXPECT_EQ(programFiles(), QStringList{QStringLiteral("TIKO.db")});
    expectDataAsBefore();
}

TEST_F(Restore, ARestoredFileThatDoesNotOpenMakesWayForTheOriginal) {
    // The first opening fails as it would, for instance, on a full disk.
    int failures = 1;
    // On the first call failures is 1, so the call counts a reopening and returns false, leaving
    // failures at 0. The second call finds 0 and runs the real reopen(), which counts again,
    // giving reopens == 2.
    reopenCall = [&] { return failures-- > 0 ? (++reopens, false) : reopen(); };

    restoreFrom(backup);

    // The whole message is compared: the restored file would not open and the original data were
    // brought back.
    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral(
                              "数据还原失败：还原后的数据文件无法打开，已经恢复原来的数据。")});
    EXPECT_FALSE(accepted());
    EXPECT_EQ(reopens, 2);
    // The original data are what end up open.
    expectDataAsBefore();
}

TEST_F(Restore, WhenNothingOpensTheMessageNamesTheSafetyCopy) {
    // Every reopening fails: first the restored file, then the original.
    reopenCall = [&] {
        ++reopens;
        return false;
    };

    restoreFrom(backup);

    ASSERT_EQ(ui.Shown().size(), 1);
    const QString text = ui.Shown()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("原来的数据也未能重新打开"))) << text.toStdString();
    // The message names the safety copy, so the original data can still be found.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(SafetyCopyOf(folder->DataFile()))));
    EXPECT_EQ(reopens, 2);
    // Nothing is open after both attempts fail.
    EXPECT_FALSE(module->ADOConnection1.Connected());
    // The original is back in place and in the safety copy; a restart opens it.
    EXPECT_EQ(ReadAll(folder->DataFile()), current);
    EXPECT_EQ(ReadAll(SafetyCopyOf(folder->DataFile())), current);
    EXPECT_EQ(historyAtNextStart(), (QList<int>{10, 20, 30}));
}

TEST_F(Restore, CancelRestoresNothing) {
    // A valid backup is typed before cancelling, so only the button decides: the dialog is
    // rejected, with no message and no reopening.
    dialog.LabeledEdit1->setText(backup);
    dialog.BitBtn3->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_EQ(reopens, 0);
    expectDataAsBefore();
}
