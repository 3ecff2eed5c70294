tikora_test(browser_tests
    SOURCES
        browser/BrowserTestSupport.cpp
        browser/BrowserHostTest.cpp
        browser/BrowserCallsTest.cpp
        browser/NetworkRulesTest.cpp
        browser/PrintPreviewTest.cpp
        browser/ExternalBridgeTest.cpp
        browser/FavouriteMarkTest.cpp
        browser/LongWorkTest.cpp
        browser/ScriptFileTest.cpp
    LINKS tikora_browser)
