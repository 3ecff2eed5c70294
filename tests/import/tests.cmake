# The import of a candidate's own question files.
tikora_test(import_tests
    SOURCES import/ZipParts.cpp import/QuestionShapeTest.cpp import/SpreadsheetReaderTest.cpp
    LINKS tikora_import)
