/*
 * Writes one family's figures as a single line into <family>.txt in the faults folder, making the
 * folder when needed and replacing that family's earlier line.
 */
#include "FaultSummary.h"

#include <QDir>
#include <QFile>

void RecordFaultFigures(const QString& family, const FaultFigures& figures) {
    const QString folder = QStringLiteral(TIKORA_FAULTS_DIR);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(family + QStringLiteral(".txt")));
    // A file that cannot be opened leaves the figures unwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral("FAULTS %1: %2 cases, %3 lost, %4 false success\n")
                   .arg(family)
                   .arg(figures.cases)
                   .arg(figures.lost)
                   .arg(figures.falseSuccess)
                   .toUtf8());
}
