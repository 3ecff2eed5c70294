# Backup and restore of the data file: the dialogs, the copies and the checks,
# on real data files in temporary program folders.
tikora_test(backup_tests
    SOURCES backup/DataFileNamesTest.cpp backup/BackupTest.cpp backup/RestoreTest.cpp
            backup/BackupCommandsTest.cpp
    LINKS tikora_backup tikora_test_paper)
