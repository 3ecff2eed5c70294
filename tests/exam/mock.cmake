# The mock exam: its dialog and the drawing of its paper.
tikora_test(mock_exam_tests
    SOURCES exam/MockExamTest.cpp exam/MockDrawingTest.cpp exam/MockDialogTest.cpp
    LINKS tikora_exam tikora_test_paper)
