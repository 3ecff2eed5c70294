// The main window's commands: each dialog runs modally and is released; a
// backup taken through one is what a restore through the other brings back,
// and the next start of the program finds the restored history.

#include "BackupCommands.h"
#include "BackupTestSupport.h"
#include "DBBackup.h"
#include "DBRestore.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

namespace {

class Commands : public RunningProgram {
protected:
    // Stands in for the user at the next dialog: types `file` and presses "确定".
    void answerWith(const QString& file) {
        standIn_.reset();
        standIn_.emplace([this, file](QDialog& dialog) {
            shown = &dialog;
            titles << dialog.windowTitle();
            dialog.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"))->setText(file);
            dialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
            return dialog.result();
        });
    }

    QPointer<QDialog> shown;
    QStringList titles;

private:
    std::optional<ModalStandIn> standIn_;
};

} // namespace

TEST_F(Commands, ABackupTakenEarlierIsWhatTheNextStartShowsAfterARestore) {
    QWidget mainWindow;
    storeTest(module->ADOConnection1, 5);
    const QString file = elsewhere(QStringLiteral("重装前.db"));
    answerWith(file);
    ShowBackup(&mainWindow);
    EXPECT_TRUE(shown.isNull());

    storeTest(module->ADOConnection1, 6);
    answerWith(QDir::toNativeSeparators(file));
    ShowRestore(&mainWindow, [this] { return reopen(); });
    EXPECT_TRUE(shown.isNull());

    EXPECT_EQ(titles, (QStringList{QStringLiteral("数据备份"), QStringLiteral("数据还原")}));
    EXPECT_EQ(ui.Texts(),
              (QStringList{QStringLiteral("数据备份成功!"),
                           QStringLiteral("数据恢复成功！恢复后的数据现在已经生效。")}));
    EXPECT_EQ(reopens, 1);
    EXPECT_EQ(history(module->ADOConnection1), QList<int>{5});
    module->ADOConnection1.Close();
    EXPECT_EQ(historyAtNextStart(), QList<int>{5});
}

TEST_F(Commands, TheDialogsBelongToTheMainWindow) {
    QWidget mainWindow;
    QList<QWidget*> parents;
    const ModalStandIn standIn([&](QDialog& dialog) {
        parents << dialog.parentWidget();
        return int(QDialog::Rejected);
    });
    ShowBackup(&mainWindow);
    ShowRestore(&mainWindow, [this] { return reopen(); });
    EXPECT_EQ(parents, (QList<QWidget*>{&mainWindow, &mainWindow}));
    EXPECT_EQ(reopens, 0);
    EXPECT_TRUE(ui.Shown().isEmpty());
}
