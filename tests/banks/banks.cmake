# Several banks in one data folder: the bank files, the bank manager, the
# switch and the start on the last used bank, on real data files.
tikora_test(banks_tests
    SOURCES banks/BankFilesTest.cpp banks/BankSwitchTest.cpp banks/BankUpdateTest.cpp
            app/MainWindowFixture.cpp
    LINKS tikora_app tikora_test_paper)
target_include_directories(banks_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/app)
target_compile_definitions(banks_tests PRIVATE TIKORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
