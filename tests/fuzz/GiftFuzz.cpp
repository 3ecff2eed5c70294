// The GIFT reader on any bytes: nothing crashes; a file is refused with
// ImportError or gives questions that pass CheckParsedFile.
#include "ImportError.h"
#include "ImportFuzzChecks.h"
#include "QuestionFileReading.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        CheckParsedFile(ReadQuestionBytes(QStringLiteral("fuzz.gift"), input));
    } catch (const ImportError&) {
    }
    return 0;
}
