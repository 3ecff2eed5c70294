# The memory model against the reference tables of tools/fsrs-reference, and
# its storage in a real data file.
tikora_test(memory_tests
    SOURCES memory/ModelAgreementTest.cpp memory/ReferenceTable.cpp memory/MemoryStoreTest.cpp
            memory/MemoryCommandTest.cpp memory/ParameterFitTest.cpp memory/FitLog.cpp
            memory/OptimizationTest.cpp memory/MemoryDaysTest.cpp
            memory/DailyPaperTest.cpp
    LINKS tikora_memory)
target_compile_definitions(memory_tests PRIVATE
    TIKORA_MEMORY_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/memory/fixtures"
    TIKORA_DB="$<TARGET_FILE:tikora-db>")
add_dependencies(memory_tests tikora-db)
# Storing a test writes its reviews.
tikora_test(memory_exam_tests
    SOURCES memory/StoredTestReviewsTest.cpp
    LINKS tikora_test_exam)
