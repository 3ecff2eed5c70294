# Grading, the result report and the test history: the real browser and data file.
tikora_test(grading_tests
    SOURCES exam/GradingTest.cpp exam/TestResultTest.cpp exam/ExamClockTest.cpp
            exam/BigPaperTest.cpp
            exam/GivenAnswerTest.cpp
    LINKS tikora_exam)
