# The installed program: cmake --install into a temporary prefix, started with
# a temporary home (needs the whole build: tikora, tikora-db and TIKO.db).
add_test(NAME installed_program_tests
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/installed_program_test.sh ${CMAKE_BINARY_DIR}
            ${PROJECT_SOURCE_DIR})
set_tests_properties(installed_program_tests PROPERTIES ENVIRONMENT
    "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu")
