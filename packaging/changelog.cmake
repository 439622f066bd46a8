# The release that the changelog's latest entry records, the one source of the version's date and
# notes:
#   VORNALIT_RELEASE_EPOCH  its time, in seconds since 1970 (SOURCE_DATE_EPOCH for the package)
#   VORNALIT_RELEASE_DATE   its day, as 2026-12-18
#   VORNALIT_RELEASE_MONTH  its month, as "December 2026"
#   VORNALIT_RELEASE_NOTES  its items, as the <li> elements of AppStream's release description
# The entry's version must be the project's. Run as a script with -DTEMPLATE=... -DOUTPUT=..., it
# writes the AppStream template with the release filled in, for the translators' template.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog header LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX MATCH "^[a-z]+ \\(([^)]+)\\)" header "${header}")
if(DEFINED PROJECT_VERSION AND NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog's latest entry is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

# The entry's items, up to its trailer: an item starts with "  * " and goes on indented by four.
# They are made XML text first, the semicolon included, which would split CMake's lists.
file(READ ${CMAKE_CURRENT_LIST_DIR}/changelog text)
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ";" "&#59;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(items)
foreach(line IN LISTS lines)
    if(line MATCHES "^ -- ")
        break()
    elseif(line MATCHES "^  \\* (.*)$")
        list(APPEND items "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    (.*)$")
        list(POP_BACK items item)
        list(APPEND items "${item} ${CMAKE_MATCH_1}")
    endif()
endforeach()
set(VORNALIT_RELEASE_NOTES)
foreach(item IN LISTS items)
    string(APPEND VORNALIT_RELEASE_NOTES "          <!-- TRANSLATORS: a note of the release, in software centres. -->\n"
                                         "          <li>${item}</li>\n")
endforeach()
string(STRIP "${VORNALIT_RELEASE_NOTES}" VORNALIT_RELEASE_NOTES)

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT trailer MATCHES "  ([A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ [0-9]+:[0-9]+:[0-9]+ [+-][0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "packaging/changelog's latest entry has no date as Debian writes it: ${trailer}")
endif()
# The date as RFC 2822 writes it, which Python's e-mail library reads, in any locale.
if(NOT VORNALIT_PYTHON)
    find_program(VORNALIT_PYTHON python3 REQUIRED)
endif()
execute_process(COMMAND ${VORNALIT_PYTHON} -c
                        "import email.utils, sys; print(int(email.utils.parsedate_to_datetime(sys.argv[1]).timestamp()))"
                        "${CMAKE_MATCH_1}"
                OUTPUT_VARIABLE VORNALIT_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# CMake gives a time stamp of SOURCE_DATE_EPOCH when that is set; the environment's own value
# comes back after.
set(given_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VORNALIT_RELEASE_EPOCH})
string(TIMESTAMP VORNALIT_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VORNALIT_RELEASE_MONTH "%B %Y" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${given_epoch}")

if(DEFINED TEMPLATE)
    configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
endif()
