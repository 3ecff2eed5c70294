/*
 * The backup dialog's two handlers. The "..." button fills the name edit from a save picker. "确定"
 * checks the name's extension, then copies the data file there under a wait cursor through
 * BackUpDataFile and reports the outcome. A DbError keeps the dialog open, and only success
 * accepts it.
 */
#include "DBBackup.h"

#include "DataError.h"
#include "DataFileCopyBackup.h"
#include "DataFileCopyNames.h"
#include "Global.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

TFrmDBBackup::TFrmDBBackup(QWidget* parent)
    : TDataFileCopyDialog(
          parent, QStringLiteral("数据备份"), QStringLiteral("数据文件备份到"),
          QStringLiteral(
              "    说明：重装系统或者重新安装本软件前，请进行数据备份操作，重新安装本软件"
              "后，再进行数据还原操作。这样，可以保留原来的答题历史记录等重要数据。")) {
    setFixedSize(561, 309);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmDBBackup::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmDBBackup::BitBtn2Click);
}

void TFrmDBBackup::BitBtn1Click() {
    // The picker starts in the default backup folder while the edit is empty, and at the typed
    // name itself otherwise.
    const QString start =
        LabeledEdit1->text().isEmpty() ? DefaultBackupFolder() : LabeledEdit1->text();
    const QString picked =
        PickSaveFile(this, QStringLiteral("另存为"), start, QStringLiteral("数据文件 (*.db)"));
    if (!picked.isEmpty())
        LabeledEdit1->setText(QDir::toNativeSeparators(
            QFileInfo(DataFileCopyNames::WithDefaultExtension(picked)).absoluteFilePath()));
}

void TFrmDBBackup::BitBtn2Click() {
    const QString target = LabeledEdit1->text();
    if (!DataFileCopyNames::HasDataExtension(target)) {
        ShowMessage(QStringLiteral("目标文件名称不是有效的数据文件名称，请重新选择！"),
                    QStringLiteral("错误"), MsgIcon::Warning);
        return;
    }
    try {
        const WaitCursor wait;
        // The edit shows native separators, so they are turned back before the absolute path
        // reaches the copy.
        BackUpDataFile(DataFilePath(),
                       QFileInfo(QDir::fromNativeSeparators(target)).absoluteFilePath());
    } catch (const DbError& error) {
        // The wait cursor is already restored here, since it left scope when the try block
        // unwound.
        ShowMessage(QStringLiteral("数据备份失败：%1").arg(QString::fromStdString(error.what())),
                    QStringLiteral("错误"), MsgIcon::Warning);
        return;
    }
    ShowMessage(QStringLiteral("数据备份成功!"), QStringLiteral("操作成功"), MsgIcon::Information);
    accept();
}
