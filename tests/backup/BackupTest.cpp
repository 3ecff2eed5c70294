// The backup dialog: what it shows, the names it refuses, and copies of the
// open data file that a later start can open.

#include "BackupTestSupport.h"
#include "DBBackup.h"
#include "DataFileFormat.h"
#include "DeploymentSettings.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The single refusal text that the name check shows for every rejected name case below.
const QString WrongName = QStringLiteral("目标文件名称不是有效的数据文件名称，请重新选择！");

class Backup : public RunningProgram {
protected:
    // Types `target` and presses "确定".
    void backUpTo(const QString& target) {
        // The text goes straight into the edit, as if typed, so no file picker is involved.
        dialog.LabeledEdit1->setText(target);
        dialog.BitBtn2->click();
    }

    // The dialog's result stays Accepted only after a backup that succeeded; a refusal or a
    // failure leaves it otherwise.
    bool accepted() const { return dialog.result() == QDialog::Accepted; }

    TFrmDBBackup dialog;
};

} // namespace

TEST_F(Backup, ShowsItsCaptionTextsAndButtons) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数据备份"));
    // A fixed size: the minimum and maximum sizes are equal, so the user cannot resize the dialog.
    EXPECT_EQ(dialog.size(), QSize(561, 309));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.LabeledEdit1Label->text(), QStringLiteral("数据文件备份到"));
    // The label's buddy is the edit, so the label's shortcut focuses the path field.
    EXPECT_EQ(dialog.LabeledEdit1Label->buddy(), dialog.LabeledEdit1);
    EXPECT_TRUE(dialog.LabeledEdit1->text().isEmpty());
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("..."));
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.BitBtn3->text(), QStringLiteral("取消"));
    EXPECT_TRUE(dialog.BitBtn2->isDefault());
    EXPECT_EQ(dialog.Label1->text(),
              QStringLiteral("    说明：重装系统或者重新安装本软件前，请进行数据备份操作，"
                             "重新安装本软件后，再进行数据还原操作。这样，可以保留原来的答题"
                             "历史记录等重要数据。"));
    EXPECT_TRUE(dialog.Label1->wordWrap());
    // The edit, its label, the picker button and the note all sit inside the group box; the OK and
    // Cancel buttons are not checked here.
    const QList<QWidget*> inside = {dialog.LabeledEdit1Label, dialog.LabeledEdit1, dialog.BitBtn1,
                                    dialog.Label1};
    for (QWidget* control : inside)
        EXPECT_EQ(control->parentWidget(), dialog.GroupBox1);
}

TEST_F(Backup, CopiesTheDataFileAsItRestsAndALaterStartOpensTheCopy) {
    storeTest(module->ADOConnection1, 7);
    const QString target = elsewhere(QStringLiteral("我的备份.db"));

    // Native separators are given on purpose, so the dialog must accept the platform's own
    // spelling of the path.
    backUpTo(QDir::toNativeSeparators(target));

    ASSERT_EQ(ui.Shown().size(), 1);
    EXPECT_EQ(ui.Shown()[0].text, QStringLiteral("数据备份成功!"));
    EXPECT_EQ(ui.Shown()[0].caption, QStringLiteral("操作成功"));
    EXPECT_EQ(ui.Shown()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(accepted());
    // The copy equals the data file byte for byte, and its header block is the resting header from
    // the deployment defaults.
    EXPECT_EQ(ReadAll(target), ReadAll(folder->DataFile()));
    EXPECT_EQ(DataFileFormat::ReadHeaderBlock(target),
              DeploymentSettings::Defaults().restingHeader);
    // The copy opens as a data file of its own on a separate connection.
    TDbConnection copy;
    OpenDataFile(copy, target);
    EXPECT_EQ(history(copy), QList<int>{7});
    // The program goes on with its own file.
    storeTest(module->ADOConnection1, 8);
    EXPECT_EQ(history(module->ADOConnection1), (QList<int>{7, 8}));
    EXPECT_EQ(history(copy), QList<int>{7});
}

TEST_F(Backup, ReplacesAnExistingFileWithoutAsking) {
    const QString target = elsewhere(QStringLiteral("旧备份.db"));
    // An existing file at the target is overwritten without any question; the only message is the
    // success text.
    WriteAll(target, "一个旧的备份");

    backUpTo(target);

    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral("数据备份成功!")});
    EXPECT_EQ(ReadAll(target), ReadAll(folder->DataFile()));
    EXPECT_TRUE(accepted());
}

TEST_F(Backup, RemovesCopiesThatAKillCutOffBeforeTheirRename) {
    const QString target = elsewhere(QStringLiteral("备份.db"));
    // Two leftovers share the target name plus ".new-": the one ending in a short token is removed
    // by the backup, while the other must stay as it is.
    const QString cutOff = target + QStringLiteral(".new-a1b2c3");
    const QString other = target + QStringLiteral(".new-版本说明.txt");
    // The first 5000 bytes of the data file stand for a copy that was stopped partway.
    WriteAll(cutOff, ReadAll(folder->DataFile()).left(5000));
    WriteAll(other, "不是备份的新文件");

    backUpTo(target);

    EXPECT_TRUE(accepted());
    EXPECT_FALSE(QFile::exists(cutOff));
    EXPECT_EQ(ReadAll(other), "不是备份的新文件");
    EXPECT_EQ(ReadAll(target), ReadAll(folder->DataFile()));
}

TEST_F(Backup, ThePickersNameWithoutExtensionGetsDbAndIsBackedUpTo) {
    QStringList captions;
    // The middle handler answers the save picker: it records the caption and returns a path with
    // no extension.
    const ModalStandIn picker(ModalHandlers{{},
                                            [&](const QString& caption) {
                                                captions << caption;
                                                return elsewhere(QStringLiteral("无扩展名"));
                                            },
                                            {}});

    dialog.BitBtn1->click();

    EXPECT_EQ(captions, QStringList{QStringLiteral("另存为")});
    const QString target = elsewhere(QStringLiteral("无扩展名.db"));
    // The edit shows the picked name with ".db" added and in native separators, and no message is
    // shown before OK is pressed.
    EXPECT_EQ(dialog.LabeledEdit1->text(), QDir::toNativeSeparators(target));
    EXPECT_TRUE(ui.Shown().isEmpty());
    dialog.BitBtn2->click();
    EXPECT_EQ(ui.Texts(), QStringList{QStringLiteral("数据备份成功!")});
    EXPECT_EQ(ReadAll(target), ReadAll(folder->DataFile()));
}

TEST_F(Backup, CancellingThePickerKeepsTheTypedName) {
    // The picker returns an empty string, as when it is cancelled, so the typed path must survive.
    const ModalStandIn picker(ModalHandlers{{}, [](const QString&) { return QString(); }, {}});
    dialog.LabeledEdit1->setText(QStringLiteral("/已输入/备份.db"));
    dialog.BitBtn1->click();
    EXPECT_EQ(dialog.LabeledEdit1->text(), QStringLiteral("/已输入/备份.db"));
}

TEST_F(Backup, RefusesNamesWithoutTheLowerCaseDbExtension) {
    const QStringList names = {QString(),
                               QStringLiteral("备份"),
                               QStringLiteral("备份.DB"),
                               QStringLiteral("备份.Db"),
                               QStringLiteral("备份.db.txt"),
                               QStringLiteral("备份.db/")};
    for (const QString& name : names) {
        // A fresh recorder for each case, so each case counts only its own message.
        ScriptedUi user;
        // The empty name is passed as is, because elsewhere of an empty name would give the
        // backups folder's own path.
        backUpTo(name.isEmpty() ? name : elsewhere(name));
        ASSERT_EQ(user.Shown().size(), 1) << name.toStdString();
        EXPECT_EQ(user.Shown()[0].text, WrongName);
        EXPECT_EQ(user.Shown()[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(user.Shown()[0].icon, MsgIcon::Warning);
        EXPECT_FALSE(accepted());
    }
    // No refused name may leave anything behind in the backups folder.
    EXPECT_TRUE(QDir(elsewhere(QString())).isEmpty());
}

TEST_F(Backup, AFailedCopyIsToldAndTheDialogStaysOpenForAnotherName) {
    // A journal of this data file, named as the engine names it.
    const QString journal =
        folder->DataFile() + QStringLiteral("-journal_") +
        QString::fromLatin1(DataFileFormat::ReadIdentity(folder->DataFile()).toHex()) +
        QStringLiteral("_7");
    struct Case {
        QString target;
        QString told;
        bool journal = false;
        bool damaged = false;
    };
    const QList<Case> cases = {
        {elsewhere(QStringLiteral("没有的文件夹/备份.db")), QStringLiteral("无法写入文件")},
        {folder->DataFile(), QStringLiteral("不能把数据文件备份到它自己")},
        {folder->Path() + QStringLiteral("css/../TIKO.db"),
         QStringLiteral("不能把数据文件备份到它自己")},
        {elsewhere(QStringLiteral("备份.db")), QStringLiteral("已经损坏（完整性检查未通过）"),
         false, true},
        {elsewhere(QStringLiteral("备份.db")), QStringLiteral("未完成的写入记录"), true}};
    const QByteArray data = ReadAll(folder->DataFile());
    for (const Case& c : cases) {
        ScriptedUi user;
        if (c.journal)
            WriteAll(journal, "中断的写入");
        // A damaged page in the middle of the image: nothing has read it yet.
        QByteArray damaged = data;
        // One 4096-byte span, four spans past the header, is overwritten, so the header stays
        // intact while the integrity check fails.
        const qsizetype page = 4096;
        for (qsizetype at = DataFileFormat::HeaderSize + 4 * page;
             at < DataFileFormat::HeaderSize + 5 * page; ++at)
            damaged[at] = char(at * 7 % 251);
        // Only the damaged case gets the altered image; after the backup attempt the untouched
        // bytes are written back, so each case starts from the same file.
        WriteAll(folder->DataFile(), c.damaged ? damaged : data);
        backUpTo(c.target);
        WriteAll(folder->DataFile(), data);
        ASSERT_EQ(user.Shown().size(), 1) << c.target.toStdString();
        EXPECT_TRUE(user.Shown()[0].text.startsWith(QStringLiteral("数据备份失败：")));
        EXPECT_TRUE(user.Shown()[0].text.contains(c.told)) << user.Shown()[0].text.toStdString();
        EXPECT_EQ(user.Shown()[0].caption, QStringLiteral("错误"));
        EXPECT_EQ(user.Shown()[0].icon, MsgIcon::Warning);
        EXPECT_FALSE(accepted());
        // After every failure, no file may remain under the backup name.
        EXPECT_FALSE(QFile::exists(elsewhere(QStringLiteral("备份.db"))));
    }
    // The journal is the engine's: it stays where it is.
    EXPECT_EQ(ReadAll(journal), "中断的写入");
    EXPECT_EQ(ReadAll(folder->DataFile()), data);
    // Apart from the journal, the program folder holds only TIKO.db afterwards, so no staged or
    // partial copy is left there.
    EXPECT_EQ(programFiles(),
              (QStringList{QStringLiteral("TIKO.db"), QFileInfo(journal).fileName()}));
}

TEST_F(Backup, CancelCopiesNothing) {
    dialog.LabeledEdit1->setText(elsewhere(QStringLiteral("备份.db")));
    // Cancel closes the dialog Rejected, with no message and no file written.
    dialog.BitBtn3->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.Shown().isEmpty());
    EXPECT_FALSE(QFile::exists(elsewhere(QStringLiteral("备份.db"))));
}
