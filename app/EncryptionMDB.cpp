/*
 * Writes the current deployment's opening or resting header block into the named file through
 * DataFileFormat.
 */
#include "EncryptionMDB.h"

#include "DataFileFormat.h"
#include "DeploymentSettings.h"

void WriteOpeningHeader(const QString& fileName) {
    DataFileFormat::WriteHeaderBlock(fileName, CurrentDeployment().OpeningHeader());
}

void WriteRestingHeader(const QString& fileName) {
    DataFileFormat::WriteHeaderBlock(fileName, CurrentDeployment().restingHeader);
}
