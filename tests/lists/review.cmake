# The review dialog: its cells, its two views and the command that shows a past
# paper in the main browser; the real data file and browser.
tikora_test(review_tests
    SOURCES lists/ReviewTest.cpp lists/ReviewCellsTest.cpp lists/ReviewDialogTest.cpp
            lists/ReviewCommandTest.cpp lists/WrongBookTest.cpp lists/ProgressTest.cpp
    LINKS tikora_lists tikora_test_paper)
