# The AppStream template with what the build knows filled in, for the metadata and the page: the
# release (packaging/changelog.cmake) and the languages, the original whole and each translation
# with its share of the texts, as msgfmt counts them. VORNALIT_LANGUAGE_NAMES gets the
# translations' names of themselves, for the package's description and the release's notes.
find_program(VORNALIT_MSGFMT msgfmt REQUIRED)
set(VORNALIT_METAINFO_LANGUAGES "<lang>${VORNALIT_ORIGINAL_LANGUAGE}</lang>")
set(VORNALIT_LANGUAGE_NAMES)
get_target_property(codes vornalit_translations CODES)
foreach(code IN LISTS codes)
    set(catalogue ${PROJECT_SOURCE_DIR}/po/${code}.po)
    file(READ ${catalogue} text)
    if(text MATCHES "msgctxt \"Language\"\nmsgid \"([^\"]*)\"\nmsgstr \"([^\"]+)\"")
        set(original_name "${CMAKE_MATCH_1}")
        list(APPEND VORNALIT_LANGUAGE_NAMES "${CMAKE_MATCH_2}")
    endif()
    # msgfmt translates its counts: they are read in the C locale, whatever the builder's desktop speaks.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${VORNALIT_MSGFMT} --statistics --output-file=/dev/null ${catalogue}
                    ERROR_VARIABLE statistics COMMAND_ERROR_IS_FATAL ANY)
    set(counts)
    foreach(kind "translated message" "fuzzy translation" "untranslated message")
        set(count 0)
        if(statistics MATCHES "([0-9]+) ${kind}")
            set(count ${CMAKE_MATCH_1})
        endif()
        list(APPEND counts ${count})
    endforeach()
    list(GET counts 0 translated)
    string(REPLACE ";" " + " sum "${counts}")
    math(EXPR percentage "100 * ${translated} / (${sum})")
    string(APPEND VORNALIT_METAINFO_LANGUAGES "\n    <lang percentage=\"${percentage}\">${code}</lang>")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
endforeach()
# The release's last note names its languages, each in itself, as po/LINGUAS has them today: a name
# that every reader of the language reads, and so a note that no translation has to follow.
if(VORNALIT_LANGUAGE_NAMES)
    list(JOIN VORNALIT_LANGUAGE_NAMES ", " names)
    string(REPLACE "&" "&amp;" names "${original_name}, ${names}")
    string(REPLACE "<" "&lt;" names "${names}")
    string(APPEND VORNALIT_RELEASE_NOTES "\n          <li>${names}</li>")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/${VORNALIT_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/assets/${VORNALIT_APP_ID}.metainfo.xml.in @ONLY)
