#pragma once

#include <QString>

// Copies the data file byte for byte to `target`, replacing a file there. The
// data file is copied as it lies on disk: under its resting header, since the
// program writes the opening header only while it connects, and whole, since
// no statement runs while the user is in a dialog. The copy is flushed to the
// disk and passes the integrity check before it replaces `target`; a damaged
// data file is said so. New files of earlier backups to `target` that a kill
// cut off are removed first. Raises DbError with a text for the user; `target`
// is then as it was.
void BackUpDataFile(const QString& dataFile, const QString& target);
