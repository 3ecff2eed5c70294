# cmake --install: the programs in bin/, the shipped data file and web resources
# in share/tikora/ (the program finds them there from ../share/tikora and copies
# them into each user's own data folder), the desktop entry, the AppStream
# metainfo and the icon in the hicolor theme.
include(GNUInstallDirs)

set(TIKORA_APP_ID cn.tikora.Tikora)
set(TIKORA_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tikora)

install(TARGETS tikora tikora-db RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The bank compiled for installing (not build/bin/TIKO.db, which holds whatever
# the build tree's program stored).
install(FILES ${TIKORA_SHIPPED_DATA_FILE} DESTINATION ${TIKORA_SHARE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/css ${PROJECT_SOURCE_DIR}/images
        DESTINATION ${TIKORA_SHARE_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${TIKORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/${TIKORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn by tools/imagegen at these sizes; tikora.png is the 256 px one.
foreach(size 16 32 48 64 128 256)
    if(size EQUAL 256)
        set(picture ${PROJECT_SOURCE_DIR}/resources/pictures/tikora.png)
    else()
        set(picture ${PROJECT_SOURCE_DIR}/resources/pictures/tikora-${size}.png)
    endif()
    install(FILES ${picture} RENAME tikora.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
