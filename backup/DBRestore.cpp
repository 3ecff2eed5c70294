/*
 * The restore dialog's handlers. "..." fills the edit from an open picker. "確定" checks the
 * extension, then hands RestoreDataFile the named file, the data file's path, the open connection
 * if there is one, the deployment settings and the reopen callback. A DbError is shown and leaves
 * the dialog open, while success is reported and accepts it, which ShowRestore turns into true.
 */
#include "DBRestore.h"

#include "DataError.h"
#include "DataFileCopyNames.h"
#include "DataFileCopyRestore.h"
#include "DataModule.h"
#include "DeploymentSettings.h"
#include "Global.h"
#include "MessageBox.h"
#include "ModalRunner.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

TFrmDBRestore::TFrmDBRestore(std::function<bool()> reopen, QWidget* parent)
    : TDataFileCopyDialog(
          parent, QStringLiteral("数据还原"), QStringLiteral("要还原的数据文件"),
          QStringLiteral("    说明：如果以前进行过数据备份，重新安装本软件后，请进行数据还原操作，"
                         "可以保留原来的答题历史记录等重要数据。注意，进行数据还原操作，将覆盖当前"
                         "的数据文件，而且不能恢复。"))
    , reopen_(std::move(reopen)) {
    // Unlike the backup dialog's fixed size, this one only starts at 559×307 and may be resized.
    resize(559, 307);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmDBRestore::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmDBRestore::BitBtn2Click);
}

void TFrmDBRestore::BitBtn1Click() {
    // Unlike the backup picker, this one starts in the folder of the named file rather than at the
    // file.
    const QString start = LabeledEdit1->text().isEmpty()
                              ? DefaultBackupFolder()
                              : QFileInfo(LabeledEdit1->text()).absolutePath();
    const QString picked =
        PickOpenFile(this, QStringLiteral("打开"), start, QStringLiteral("数据文件(*.db)"));
    if (!picked.isEmpty())
        LabeledEdit1->setText(QDir::toNativeSeparators(QFileInfo(picked).absoluteFilePath()));
}

void TFrmDBRestore::BitBtn2Click() {
    const QString incoming = LabeledEdit1->text();
    if (!DataFileCopyNames::HasDataExtension(incoming)) {
        ShowMessage(QStringLiteral("目标文件名称不是有效的数据文件名称，请重新选择！"),
                    QStringLiteral("错误"), MsgIcon::Warning);
        return;
    }
    try {
        const WaitCursor wait;
        // When DataModule1 does not exist, no connection is passed, so nothing is closed before
        // the rename.
        RestoreDataFile(QFileInfo(QDir::fromNativeSeparators(incoming)).absoluteFilePath(),
                        DataFilePath(), DataModule1 ? &DataModule1->ADOConnection1 : nullptr,
                        CurrentDeployment(), reopen_);
    } catch (const DbError& error) {
        ShowMessage(QStringLiteral("数据还原失败：%1").arg(QString::fromStdString(error.what())),
                    QStringLiteral("错误"), MsgIcon::Warning);
        return;
    }
    ShowMessage(QStringLiteral("数据恢复成功！恢复后的数据现在已经生效。"),
                QStringLiteral("操作成功"), MsgIcon::Information);
    accept();
}
