# The import of a candidate's own question files, the template and the export.
tikora_test(import_tests
    SOURCES import/ZipParts.cpp import/QuestionShapeTest.cpp import/SpreadsheetReaderTest.cpp
            import/ExportTest.cpp import/ImportPlanTest.cpp import/ExchangeReaderTest.cpp
            import/ImportRecordTest.cpp import/RoundTripTest.cpp
            import/ImportDialogTest.cpp
    LINKS tikora_importui tikora_test_paper)
target_compile_definitions(import_tests PRIVATE
    TIKORA_SHIPPED_DATA="${TIKORA_PROGRAM_DIR}/TIKO.db"
    TIKORA_IMPORT_FILES="${CMAKE_CURRENT_SOURCE_DIR}/import/files")
add_dependencies(import_tests tikora_program_folder)
