/*
 * Offers and applies the update of the user's copy of the shipped bank from the program's own
 * bank. OfferShippedBankUpdate reads the program's bank through a TShippedCopy scratch copy and
 * passes that connection to update. update compares versions, plans the change and asks.
 * UpdateShippedCopy then backs the copy up and applies the plan. A DbError anywhere on this path
 * ends in a warning.
 */
#include "ShippedBankUpdate.h"

#include "BankMemory.h"
#include "BankUpdate.h"
#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileCopyBackup.h"
#include "DataFileOpening.h"
#include "DbConnection.h"
#include "DeploymentSettings.h"
#include "LongWork.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "ShippedCopy.h"

#include <QFileInfo>

namespace {

const QString Caption = QStringLiteral("更新题库");

bool asked(QWidget*, const TBankUpdate& plan) {
    return ShowMessage(
               QStringLiteral(
                   "随程序提供的题库有了新的版本（%1）：%2；收藏、测试历史和错题本都会保留。\n"
                   "更新之前会先保留一份原来的题库。是否现在更新？")
                   .arg(plan.toVersion, plan.Counts()),
               Caption, MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
}

void update(QWidget* parent, const QString& copyPath, TDbConnection& shipped) {
    TDbConnection copy;
    OpenDataFile(copy, copyPath, CurrentDeployment());
    const QString version = BankVersionOf(shipped);
    // Nothing happens unless the shipped version is later than the copy's, and a version the user
    // once declined is not offered again.
    if (!IsLaterVersion(version, BankVersionOf(copy)) || version == BankMemory::DeclinedVersion())
        return;
    const TBankUpdate plan = PlanBankUpdate(copy, shipped);
    // A plan that changes no questions is applied without asking. A No is remembered for this
    // version only.
    if (plan.ChangesQuestions() && !asked(parent, plan)) {
        BankMemory::DeclineVersion(version);
        return;
    }
    // The copy's own connection is closed before UpdateShippedCopy backs the file up, because the
    // backup copies the file at rest.
    copy.Close();
    const TBankUpdate done = UpdateShippedCopy(copyPath, shipped);
    if (done.ChangesQuestions())
        ShowMessage(
            QStringLiteral("题库已经更新到版本 %1：%2。").arg(done.toVersion, done.Counts()),
            Caption, MsgIcon::Information);
}

} // namespace

TBankUpdate UpdateShippedCopy(const QString& copyPath, TDbConnection& shipped) {
    TLongWork work(QStringLiteral("正在更新题库……"));
    // The backup copies the file at rest, with no connection on it.
    BackUpDataFile(copyPath, SafetyCopyBeforeUpdate(copyPath));
    TDbConnection copy;
    OpenDataFile(copy, copyPath, CurrentDeployment());
    return ApplyBankUpdate(copy, shipped);
}

QString SafetyCopyBeforeUpdate(const QString& copy) {
    // E.g. "TIKO.db" gives "TIKO.db.update.bak", so every update of one copy uses the same backup
    // path.
    return copy + QStringLiteral(".update.bak");
}

void OfferShippedBankUpdate(QWidget* parent) {
    const QString program = ShippedBankOfProgram();
    const QString copyPath = ShippedDataFilePath();
    // No offer is made when either file is missing or when both paths name the same file.
    if (!QFileInfo::exists(program) || !QFileInfo::exists(copyPath) ||
        DataFileCopy::SameFile(program, copyPath))
        return;
    try {
        TShippedCopy shipped(program, DataFolder());
        update(parent, copyPath, shipped.Connection());
    } catch (const DbError& error) {
        ShowMessage(QStringLiteral("题库没有更新：%1\n原来的题库保持不变。")
                        .arg(QString::fromUtf8(error.what())),
                    Caption, MsgIcon::Warning);
    }
}
