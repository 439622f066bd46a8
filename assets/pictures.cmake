# Each translation's sheet of interval pictures, its words drawn from its catalogue; the original's
# is the sheet in assets/. Both faces carry every language's sheet: VORNALIT_PICTURE_SHEETS lists
# them as CODE=FILE, the original first, and VORNALIT_TRANSLATED_SHEETS the files that the build draws.
# The words are drawn from Debian's bold serif faces; VORNALIT_PICTURE_FACES names others, in the
# order to try them, where those are not at Debian's paths.
set(VORNALIT_PICTURE_FACES "" CACHE STRING "The bold serif faces whose outlines draw the pictures' words")
set(original_sheet ${PROJECT_SOURCE_DIR}/assets/interval-diagrams.svg)
set(VORNALIT_PICTURE_SHEETS ${VORNALIT_ORIGINAL_LANGUAGE}=${original_sheet})
set(VORNALIT_TRANSLATED_SHEETS)
get_target_property(codes vornalit_translations CODES)
foreach(code IN LISTS codes)
    set(sheet ${PROJECT_BINARY_DIR}/assets/interval-diagrams.${code}.svg)
    add_custom_command(OUTPUT ${sheet}
        COMMAND ${VORNALIT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_pictures.py --sheet ${original_sheet}
            --catalogue ${PROJECT_SOURCE_DIR}/po/${code}.po
            "$<$<BOOL:${VORNALIT_PICTURE_FACES}>:--fonts;${VORNALIT_PICTURE_FACES}>" --output ${sheet}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_pictures.py ${original_sheet} ${PROJECT_SOURCE_DIR}/po/${code}.po
        COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND VORNALIT_PICTURE_SHEETS ${code}=${sheet})
    list(APPEND VORNALIT_TRANSLATED_SHEETS ${sheet})
endforeach()
add_custom_target(picture_sheets ALL DEPENDS ${VORNALIT_TRANSLATED_SHEETS})
