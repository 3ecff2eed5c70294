#pragma once

#include <QString>
#include <QStringList>

// What makes two questions the same for the import: the stem and the options
// as a reader sees them, without markup, character references decoded, white
// space and an option's leading letter ("A．") dropped. A question stored by
// the build and the same question read from its export have one fingerprint.
QString QuestionFingerprint(const QString& stem, const QStringList& options);
