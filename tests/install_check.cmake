# Installs the build into a fresh prefix and checks what a desktop needs from it.
# Run with -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} COMMAND_ERROR_IS_FATAL ANY
                OUTPUT_QUIET)

set(expected
    bin/vornalit
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/icons/hicolor/16x16/apps/${APP_ID}.png
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/icons/hicolor/48x48/apps/${APP_ID}.png
    share/icons/hicolor/256x256/apps/${APP_ID}.png
    share/man/man1/vornalit.1.gz
    share/doc/vornalit/copyright
    share/doc/vornalit/changelog.gz)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/${APP_ID}.desktop
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND appstreamcli validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                COMMAND_ERROR_IS_FATAL ANY)

# Every language of po/ reaches the menu entry and the metadata; English stands for them here.
file(READ ${PREFIX}/share/applications/${APP_ID}.desktop entry)
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(translated "Name[en]=Vornalit" "GenericName[en]=Numeric intervals" "Comment[en]=Kinds of numeric intervals"
                   "Keywords[en]=interval;")
    string(FIND "${entry}" "${translated}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the menu entry lacks ${translated}")
    endif()
endforeach()
foreach(translated "<name xml:lang=\"en\">Vornalit</name>" "<summary xml:lang=\"en\">Kinds of numeric intervals"
                   "<p xml:lang=\"en\">Vornalit is a teaching program" "<p xml:lang=\"en\">For a projector")
    string(FIND "${metainfo}" "${translated}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the metadata lacks ${translated}")
    endif()
endforeach()
