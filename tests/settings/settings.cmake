# The score settings and the appearance settings: real data files in temporary
# program folders, the preview in the real browser.
tikora_test(settings_tests SHARDS 2
    SOURCES
        settings/SettingsTest.cpp
        settings/ScoreSettingsTest.cpp
        settings/AppearanceSettingsTest.cpp
        settings/AppearancePreviewTest.cpp
        settings/NumberBoxTest.cpp
        settings/ScoreTextTest.cpp
    LINKS tikora_settings tikora_test_paper)
