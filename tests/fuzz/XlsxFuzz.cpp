// The XLSX reader on any workbook: an input that starts like a zip is read as
// the whole file, any other as the XML of the only sheet of a sound workbook
// (so the fuzzer reaches the sheet reader without first finding a zip).
// Nothing crashes; a file is refused with ImportError or gives questions that
// pass CheckParsedFile.
#include "ImportError.h"
#include "ImportFuzzChecks.h"
#include "QuestionFileReading.h"
#include "ZipParts.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray file = input.startsWith("PK") ? input : WorkbookOf(input);
    try {
        CheckParsedFile(ReadQuestionBytes(QStringLiteral("fuzz.xlsx"), file));
    } catch (const ImportError&) {
    }
    return 0;
}
