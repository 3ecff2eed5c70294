#include "BankFiles.h"

#include "BankInfo.h"
#include "BankMemory.h"
#include "DataError.h"
#include "DataFileCopy.h"
#include "DataFileFormat.h"
#include "DataFileOpening.h"
#include "DataImageCheck.h"
#include "DbConnection.h"
#include "DbQuery.h"
#include "DeploymentSettings.h"
#include "LongWork.h"
#include "ProgramFolders.h"
#include "Schema.h"
#include "ShippedCopy.h"
#include "SyncedFile.h"
#include "WriteTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <memory>

namespace BankFiles {

namespace {

const QString StagedMark = QStringLiteral(".new-");

QString shown(const QString& path) {
    return DataFileCopy::Shown(path);
}

// A file name made of the bank's name: characters no file system takes become "_".
QString fileNameFor(const QString& name) {
    QString base = name.trimmed();
    for (QChar& c : base)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = u'_';
    while (base.startsWith(u'.'))
        base[0] = u'_';
    return base.left(60);
}

// A path in `folder` for `name` that no file has yet.
QString freePathIn(const QString& folder, const QString& name) {
    const QString base = fileNameFor(name);
    QString path = folder + base + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QStringLiteral("%1 (%2).db").arg(base).arg(n);
    return path;
}

void makeFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw DbError(QStringLiteral("无法建立文件夹“%1”。").arg(shown(folder)));
}

// Puts a finished staged file in its place, never over another file, and
// makes the new entry durable.
void moveInto(const QString& staged, const QString& target) {
    if (!TSyncedFile::SyncExisting(staged) || !QFile::rename(staged, target) ||
        !TSyncedFile::SyncFolder(QFileInfo(target).absolutePath()))
        throw DbError(QStringLiteral("无法写入题库文件“%1”。").arg(shown(target)));
}

// A new bank's file under a staged name beside its place; removed with its
// journals unless it reached that place.
class TStagedBank final {
public:
    explicit TStagedBank(const QString& target) {
        for (int attempt = 0; attempt < 20 && path_.isEmpty(); ++attempt) {
            const QString name =
                target + StagedMark +
                QString::number(QRandomGenerator::global()->bounded(0x1000000), 16);
            QFile probe(name);
            if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                path_ = name;
        }
        if (path_.isEmpty())
            throw DbError(QStringLiteral("无法在文件夹“%1”中建立题库文件。")
                              .arg(shown(QFileInfo(target).absolutePath())));
    }
    ~TStagedBank() {
        if (!placed_)
            RemoveWithJournals(path_);
    }
    TStagedBank(const TStagedBank&) = delete;
    TStagedBank& operator=(const TStagedBank&) = delete;
    const QString& Path() const { return path_; }
    void Placed() { placed_ = true; }

    static void RemoveWithJournals(const QString& path) {
        const QFileInfo info(path);
        const QDir folder = info.absoluteDir();
        for (const QString& name :
             folder.entryList({info.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden))
            QFile::remove(folder.filePath(name));
    }

private:
    QString path_;
    bool placed_ = false;
};

void setParameter(TDbConnection& connection, const QString& key, const QString& value) {
    TDbQuery query(connection);
    query.SetLines(
        {QStringLiteral("INSERT OR REPLACE INTO 系统参数(参数名,参数值) VALUES(:k,:v)")});
    query.Bind(QStringLiteral(":k"), key);
    query.Bind(QStringLiteral(":v"), value);
    query.ExecSQL();
}

QString parameter(TDbConnection& connection, const QString& key) {
    TDbQuery query(connection);
    query.SetLines({QStringLiteral("SELECT 参数值 FROM 系统参数 WHERE 参数名=:k")});
    query.Bind(QStringLiteral(":k"), key);
    query.Open();
    return query.Eof() ? QString() : query.FieldAsString(QStringLiteral("参数值"));
}

// The name and, where the caption was the old name (or `caption` asks for it),
// the caption: one transaction.
void writeName(TDbConnection& connection, const QString& name, bool caption = false) {
    // A bank without a name of its own shows its caption as its name: that
    // caption stays.
    const QString old = parameter(connection, QString::fromUtf16(BankNameKey));
    TWriteTransaction transaction(connection);
    if (caption || (!old.isEmpty() && parameter(connection, QStringLiteral("软件标题")) == old))
        setParameter(connection, QStringLiteral("软件标题"), name);
    setParameter(connection, QString::fromUtf16(BankNameKey), name);
    transaction.Commit();
}

// Types and parameters of the shipped bank, the name, and a catalogue in which
// the mock exam draws from the chapter: source (属性 0) > subject > chapter.
void fillEmpty(TDbConnection& connection, const QString& shipped, const QString& name) {
    TShippedCopy copy(shipped, BankFolder());
    TDbConnection& source = copy.Connection();
    TDbQuery types(source);
    types.OpenLines({QStringLiteral("SELECT 题目类型,类型说明,分数 FROM 类型说明")});
    TDbQuery parameters(source);
    parameters.OpenLines({QStringLiteral("SELECT 参数名,参数值 FROM 系统参数 WHERE 参数名 NOT IN "
                                         "('软件标题','题库名称','题库版本')")});
    TWriteTransaction transaction(connection);
    for (; !types.Eof(); types.Next()) {
        TDbQuery insert(connection);
        insert.SetLines(
            {QStringLiteral("INSERT INTO 类型说明(题目类型,类型说明,分数) VALUES(?,?,?)")});
        insert.Bind(1, types.FieldAsString(QStringLiteral("题目类型")));
        insert.Bind(2, types.FieldAsString(QStringLiteral("类型说明")));
        insert.Bind(3, types.FieldAsFloat(QStringLiteral("分数")));
        insert.ExecSQL();
    }
    for (; !parameters.Eof(); parameters.Next())
        setParameter(connection, parameters.FieldAsString(QStringLiteral("参数名")),
                     parameters.FieldAsString(QStringLiteral("参数值")));
    setParameter(connection, QStringLiteral("软件标题"), name);
    setParameter(connection, QString::fromUtf16(BankNameKey), name);
    TDbQuery categories(connection);
    categories.SetLines(
        {QStringLiteral("INSERT INTO 题目类别(编号,名称,父级编号,属性) VALUES"
                        "(1,:name,0,'0'),(2,'全部科目',1,'1'),(3,'第一章',2,'1')")});
    categories.Bind(QStringLiteral(":name"), name);
    categories.ExecSQL();
    transaction.Commit();
}

// Opening plays back what a crash left in a journal, which would stay behind
// when the file moves. A file that does not open moves all the same: the
// user may delete what is broken.
void settle(const QString& bank) {
    try {
        TDbConnection connection;
        OpenDataFile(connection, bank, CurrentDeployment());
    } catch (const DbError&) {
    }
}

// A file read back from the disk before it goes into its place: whole, and
// named as it should be. What a write that failed unseen left is refused.
void verify(const QString& staged, const QString& name) {
    TDbConnection connection;
    OpenDataFile(connection, staged, CurrentDeployment());
    if (!CheckDataImage(connection).isEmpty() || BankNameOf(connection) != name)
        throw DbError(QStringLiteral("写入的题库文件“%1”不完整，没有保存。").arg(shown(staged)));
}

void checkName(const QString& name) {
    if (const QString problem = NameProblem(name); !problem.isEmpty())
        throw DbError(problem);
}

} // namespace

QString NameProblem(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("请输入题库的名称。");
    if (trimmed.size() > 40)
        return QStringLiteral("题库的名称太长了，请不要超过 40 个字。");
    for (const QChar c : trimmed)
        if (c.unicode() < 0x20)
            return QStringLiteral("题库的名称中不能有控制字符。");
    for (const TBankInfo& bank : ListBanks())
        if (bank.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return QStringLiteral("已经有名为“%1”的题库了，请换一个名称。").arg(bank.name);
    return {};
}

QString CreateEmpty(const QString& name, const QString& shipped) {
    checkName(name);
    makeFolder(BankFolder());
    QString target = freePathIn(BankFolder(), name);
    TStagedBank staged(target);
    {
        const DeploymentSettings& settings = CurrentDeployment();
        TDbConnection connection;
        connection.OpenImage(staged.Path(), true, settings.restingHeader);
        Schema::Create(connection);
        connection.StampPassword(settings.password);
        fillEmpty(connection, shipped, name.trimmed());
    }
    verify(staged.Path(), name.trimmed());
    moveInto(staged.Path(), target);
    staged.Placed();
    return target;
}

QString Copy(const QString& from, const QString& name) {
    checkName(name);
    makeFolder(BankFolder());
    QString target = freePathIn(BankFolder(), name);
    TLongWork work(QStringLiteral("正在复制题库……"));
    const std::unique_ptr<TSyncedFile> copy = DataFileCopy::CopyToStaged(from, target, StagedMark);
    const QString staged = copy->StagedName();
    try {
        // A copy is a file of its own: no journal of the original may ever be
        // played back into it.
        DataFileFormat::RenewIdentity(staged);
        {
            TDbConnection connection;
            OpenDataFile(connection, staged, CurrentDeployment());
            // The copy's caption names it, so the window shows which bank is open.
            writeName(connection, name.trimmed(), true);
        }
        verify(staged, name.trimmed());
        moveInto(staged, target);
    } catch (...) {
        TStagedBank::RemoveWithJournals(staged);
        throw;
    }
    return target;
}

void Rename(const QString& bank, const QString& name) {
    checkName(name);
    TDbConnection connection;
    OpenDataFile(connection, bank, CurrentDeployment());
    writeName(connection, name.trimmed());
}

QString Delete(const QString& bank) {
    if (DataFileCopy::SameFile(bank, ShippedDataFilePath()))
        throw DbError(QStringLiteral("随程序提供的题库不能删除。"));
    if (DataFileCopy::SameFile(bank, DataFilePath()))
        throw DbError(QStringLiteral("正在使用的题库不能删除，请先切换到其他题库。"));
    makeFolder(DeletedBankFolder());
    settle(bank);
    QString target = freePathIn(DeletedBankFolder(), QFileInfo(bank).completeBaseName());
    if (!QFile::rename(bank, target) || !TSyncedFile::SyncFolder(DeletedBankFolder()) ||
        !TSyncedFile::SyncFolder(QFileInfo(bank).absolutePath()))
        throw DbError(QStringLiteral("无法删除题库文件“%1”。").arg(shown(bank)));
    BankMemory::Move(bank, target);
    return target;
}

QString Restore(const QString& deletedBank) {
    makeFolder(BankFolder());
    settle(deletedBank);
    QString target = freePathIn(BankFolder(), QFileInfo(deletedBank).completeBaseName());
    if (!QFile::rename(deletedBank, target) || !TSyncedFile::SyncFolder(BankFolder()) ||
        !TSyncedFile::SyncFolder(DeletedBankFolder()))
        throw DbError(QStringLiteral("无法恢复题库文件“%1”。").arg(shown(deletedBank)));
    BankMemory::Move(deletedBank, target);
    return target;
}

void Tidy() {
    // New bank files and scratch copies of the shipped bank; beside the
    // shipped bank the new file of the safety copy an update keeps.
    const QStringList patterns = {QStringLiteral("*.db") + StagedMark + QStringLiteral("*"),
                                  QStringLiteral(".tikora-shipped-*"),
                                  QStringLiteral("*.update.bak") + StagedMark + u'*',
                                  QStringLiteral("tikora-bank.txt") + StagedMark + u'*'};
    for (const QString& folder : {BankFolder(), DeletedBankFolder(), DataFolder()}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace BankFiles
