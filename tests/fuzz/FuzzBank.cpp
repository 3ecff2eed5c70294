/*
 * Builds the data file the fuzz targets start from. Split cuts the corpus seed text into file
 * texts, Write lays those texts out as a bank folder, and SoundDataFile reads, validates and
 * compiles that folder with the program's own bank code. Any failure on the way aborts the
 * process, so no target ever runs on a seed that does not compile.
 */
#include "FuzzBank.h"

#include "BankReader.h"
#include "BankValidator.h"
#include "BankWriter.h"
#include "DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace FuzzBank {

QStringList FileNames() {
    return {QStringLiteral("参数.txt"), QStringLiteral("类型.txt"), QStringLiteral("目录.txt"),
            QStringLiteral("题库/10-题目.txt"), QStringLiteral("技巧.txt")};
}

QList<QByteArray> Split(const QByteArray& bank) {
    QList<QByteArray> texts;
    qsizetype from = 0;
    while (texts.size() < FileNames().size()) {
        const qsizetype at = bank.indexOf("\n===\n", from);
        // The length keeps the newline before the separator, so each text ends with its own line
        // break, and a negative position takes the rest. For example, "a\n===\nb" gives "a\n",
        // then from 6 gives "b".
        texts << bank.mid(from, at < 0 ? -1 : at - from + 1);
        if (at < 0)
            break;
        from = at + 5;
    }
    return texts;
}

QString Write(const QList<QByteArray>& texts, const QString& folder) {
    // Emptying the folder first keeps a file left by an earlier, longer bank out of this one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + QStringLiteral("/题库"));
    QDir().mkpath(folder + QStringLiteral("/文章"));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QFile file(QDir(folder).filePath(FileNames()[i]));
        if (file.open(QIODevice::WriteOnly))
            file.write(texts[i]);
    }
    QFile article(folder + QStringLiteral("/文章/大纲.html"));
    if (article.open(QIODevice::WriteOnly))
        article.write("<html><body><p>大纲</p></body></html>");
    return folder + QStringLiteral("/文章");
}

QByteArray SoundDataFile() {
    QFile seed(QStringLiteral(TIKORA_FUZZ_CORPUS "/bank/small"));
    if (!seed.open(QIODevice::ReadOnly))
        std::abort();
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath(QStringLiteral("bank"));
    const QString articles = Write(Split(seed.readAll()), bankFolder);
    BankErrors errors;
    const Bank bank = ReadBank(bankFolder, errors);
    ValidateBank(bank, articles, errors);
    if (!errors.isEmpty())
        std::abort();
    const QString path = dir.filePath(QStringLiteral("TIKO.db"));
    WriteBank(bank, path, DeploymentSettings::Defaults());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace FuzzBank
