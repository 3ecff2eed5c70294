#pragma once

#include <QString>

// A per-user data folder must be the user's alone: a folder of another user,
// or one that everybody may write into, lets someone else plant links or
// files where the program writes (a shared XDG_DATA_HOME, for instance).

// Makes the folder (and its parents) when it is missing; the folder itself
// only its owner may enter. False when it cannot be made.
bool MakeOwnFolder(const QString& folder);

// Empty when the folder belongs to the user running the program and nobody
// else may write into it; otherwise the message that refuses it.
QString OwnFolderProblem(const QString& folder);
