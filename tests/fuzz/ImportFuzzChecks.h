#pragma once

#include "ParsedQuestion.h"

// What every question a reader lets through must satisfy, whatever the file:
// a stem, and for a question with options a key of letters among them.
// Aborts otherwise.
void CheckParsedFile(const ParsedFile& file);
