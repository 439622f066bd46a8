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
# Every note of the pedantic validation but those it cannot help giving: the component id keeps
# the capital that the installed files' names have; AppStream 0.16 knows no developer element of
# AppStream 1.0; and it takes only a Latin capital for one, so every Bulgarian text is reported
# as starting in lower case.
execute_process(COMMAND appstreamcli validate --pedantic --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                OUTPUT_VARIABLE validation COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\n[EWIP]: [^\n]*" notes "\n${validation}")
foreach(note IN LISTS notes)
    if(NOT note MATCHES ": (cid-contains-uppercase-letter|unknown-tag developer|summary-first-word-not-capitalized|description-first-word-not-capitalized)")
        message(FATAL_ERROR "appstreamcli validate --pedantic:${note}")
    endif()
endforeach()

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
# The release's notes name every language of po/LINGUAS, in itself.
file(STRINGS ${PO_DIR}/LINGUAS codes REGEX "^[^#]")
string(REPLACE " " ";" codes "${codes}")
string(REGEX MATCH "<li>[^<]*</li>\n *</ul>" last_note "${metainfo}")
foreach(code IN LISTS codes)
    file(READ ${PO_DIR}/${code}.po catalogue)
    string(REGEX MATCH "msgctxt \"Language\"\nmsgid \"[^\"]*\"\nmsgstr \"([^\"]+)\"" found "${catalogue}")
    string(FIND "${last_note}" "${CMAKE_MATCH_1}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the release's last note does not name the language ${code}, ${CMAKE_MATCH_1}: ${last_note}")
    endif()
endforeach()
foreach(translated "<name xml:lang=\"en\">Vornalit</name>" "<summary xml:lang=\"en\">Kinds of numeric intervals"
                   "<p xml:lang=\"en\">Vornalit is a teaching program" "<p xml:lang=\"en\">For a projector"
                   "<caption xml:lang=\"en\">The window in English" "<li xml:lang=\"en\">The window on Qt 6")
    string(FIND "${metainfo}" "${translated}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the metadata lacks ${translated}")
    endif()
endforeach()
