#pragma once

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// The text files of a small but complete question bank, by file name: two
// subjects, chapters and a section, every kind of question, a group, tips.
QMap<QString, QString> SmallBankFiles();

// Writes bank files into `folder` (created as needed).
void WriteBankFiles(const QString& folder, const QMap<QString, QString>& files);

// A temporary program folder: TIKO.db compiled from a bank, css/ with the
// bank's articles and an empty Main.css, images/.
class TestProgramFolder final {
public:
    explicit TestProgramFolder(const QMap<QString, QString>& bank = SmallBankFiles());

    // Ends in a separator, like the program folder.
    QString Path() const;
    QString DataFile() const { return Path() + QStringLiteral("TIKO.db"); }
    QString File(const QString& name) const { return Path() + name; }

private:
    QTemporaryDir dir_;
};

// Reads a whole file; empty when it is missing.
QByteArray ReadAll(const QString& path);
// The lines of a generated file: GBK text, every line ended by CR LF.
QStringList GbkLines(const QByteArray& bytes);
// Writes a whole file, replacing it.
void WriteAll(const QString& path, const QByteArray& bytes);
// Writes a whole file at `name` below `folder`, making the folders it needs;
// returns its path.
QString WriteFileBelow(const QString& folder, const QString& name, const QByteArray& bytes);
