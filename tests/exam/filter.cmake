# The question filter: its rules, its dialog and the filter button's command,
# on real data files and in the real browser.
tikora_test(filter_tests
    SOURCES exam/FilterTest.cpp exam/FilterRulesTest.cpp exam/FilterDialogTest.cpp
            exam/FilterCommandTest.cpp
    LINKS tikora_exam tikora_test_paper)
