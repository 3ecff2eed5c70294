# The page writers: the question page and the current paper it makes, the stylesheet and the preview, the line
# writer and the colour conversions.
tikora_test(page_tests
    SOURCES
        pages/PageFileTest.cpp
        pages/QuestionPageTest.cpp
        pages/CurrentPaperTest.cpp
        pages/StyleSheetTest.cpp
        pages/PreviewTest.cpp
        pages/ColorConversionTest.cpp
        pages/DataFolderSetupTest.cpp
        pages/ErrorReportTest.cpp
        pages/FillInKeyTest.cpp
    LINKS tikora_pages tikora_test_paper)
# The shipped stylesheet is compared with what the writer makes of the shipped bank.
target_compile_definitions(page_tests PRIVATE TIKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
