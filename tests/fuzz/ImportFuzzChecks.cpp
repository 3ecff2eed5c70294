/*
 * Aborts when a question the reader kept has no stem or no type, or has options but fewer than
 * two, more than eight or no key, or when a problem has no message.
 */
#include "ImportFuzzChecks.h"

#include <cstdlib>

void CheckParsedFile(const ParsedFile& file) {
    for (const ParsedQuestion& q : file.questions) {
        if (q.refused)
            continue;
        if (q.text.trimmed().isEmpty() || q.type.isEmpty())
            std::abort();
        if (q.options.isEmpty())
            continue;
        if (q.options.size() < 2 || q.options.size() > 8 || q.answer.isEmpty())
            std::abort();
        // With four options, "E" gives 4 and aborts.
        for (const QChar letter : q.answer)
            if (letter < QLatin1Char('A') || letter.unicode() - u'A' >= q.options.size())
                std::abort();
    }
    for (const ImportProblem& p : file.problems)
        if (p.message.isEmpty())
            std::abort();
}
