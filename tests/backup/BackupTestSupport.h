#pragma once

// A running program in a temporary program folder: DataModule1 open on its
// TIKO.db, a scripted user at the message boxes, a folder elsewhere for
// backups, and the program's opening sequence as the restore's reopen.

#include "BankFixture.h"
#include "DataError.h"
#include "DataFileOpening.h"
#include "DbQuery.h"
#include "ModalStandIn.h"
#include "ScriptedUi.h"
#include "StatementText.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class RunningProgram : public BankTest {
protected:
    void SetUp() override { useBank(); }

    // The opening sequence as the main window runs it: header exchange, open.
    bool reopen() {
        ++reopens;
        try {
            OpenDataFile(module->ADOConnection1, folder->DataFile());
            return true;
        } catch (const DbError&) {
            return false;
        }
    }

    // A test in the history, as grading stores one.
    static void storeTest(TDbConnection& connection, int questions) {
        TDbQuery query(connection);
        query.SetLines({QStringLiteral("INSERT INTO 测试结果(试题数, 答对, 总分, 得分, 正确率, "
                                       "测试时间) VALUES(?, 0, 0, 0, 0, ?)")});
        query.Bind(1, questions);
        query.Bind(2, StatementText::TimeText(QDateTime::currentDateTime()));
        query.ExecSQL();
    }

    // The numbers of questions of the stored tests, in the order stored.
    static QList<int> history(TDbConnection& connection) {
        TDbQuery query(connection);
        query.OpenLines({QStringLiteral("SELECT 试题数 FROM 测试结果 ORDER BY 编号")});
        QList<int> counts;
        for (; !query.Eof(); query.Next())
            counts << query.FieldAsInteger(QStringLiteral("试题数"));
        return counts;
    }

    // What a later start of the program finds in the data file.
    QList<int> historyAtNextStart() {
        TDbConnection connection;
        OpenDataFile(connection, folder->DataFile());
        return history(connection);
    }

    QString elsewhere(const QString& name) const { return QDir(backups_.path()).filePath(name); }

    // Files of the program folder, apart from what the test bank put there.
    QStringList programFiles() const {
        return QDir(folder->Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    ScriptedUi ui;
    int reopens = 0;

private:
    QTemporaryDir backups_;
};
