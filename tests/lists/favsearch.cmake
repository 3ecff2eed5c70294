# The favourites dialog, the question search and the main window's commands for
# them: real data files and the real browser.
tikora_test(favsearch_tests
    SOURCES
        lists/FavouriteSearchTest.cpp
        lists/FavouriteDialogTest.cpp
        lists/FavouriteCommandTest.cpp
        lists/SearchTest.cpp
        lists/SearchDialogTest.cpp
    LINKS tikora_lists tikora_test_paper)
