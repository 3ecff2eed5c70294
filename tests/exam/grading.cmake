# Grading, the result report and the test history: the real browser and data file.
tikora_test(grading_tests
    SOURCES exam/GradingTest.cpp exam/TestResultTest.cpp exam/ExamClockTest.cpp
            exam/BigPaperTest.cpp
            exam/GivenAnswerTest.cpp
    LINKS tikora_test_exam)
# "导出PDF": the real browser writes the file, pdftotext (poppler-utils) reads it.
tikora_test(pdf_tests
    SOURCES exam/PaperPdfTest.cpp
    LINKS tikora_test_exam)
