#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A bank for the fuzz targets, given as one text: its files in the order
// FileNames gives, each after a line "===" (the first without one).
namespace FuzzBank {

// 参数.txt, 类型.txt, 目录.txt, 题库/10-题目.txt, 技巧.txt.
QStringList FileNames();

// The texts of the files; a bank of fewer texts lacks the last files.
QList<QByteArray> Split(const QByteArray& bank);

// Writes the files (and the article the seed bank's tips name) into `folder`,
// emptied first; returns the article folder.
QString Write(const QList<QByteArray>& texts, const QString& folder);

// A sound data file compiled from the seed bank of the corpus.
QByteArray SoundDataFile();

} // namespace FuzzBank
