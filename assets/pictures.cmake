# Each translation's sheet of interval pictures, its words drawn from its catalogue; the original's
# is the sheet in assets/. Both faces carry every language's sheet: VORNALIT_PICTURE_SHEETS lists
# them as CODE=FILE, the original first, and VORNALIT_TRANSLATED_SHEETS the files that the build draws.
set(VORNALIT_PICTURE_FONTS /usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
    CACHE STRING "The bold serif faces whose outlines draw the pictures' words, each word from the first that has its letters")
set(original_sheet ${PROJECT_SOURCE_DIR}/assets/interval-diagrams.svg)
set(VORNALIT_PICTURE_SHEETS ${VORNALIT_ORIGINAL_LANGUAGE}=${original_sheet})
set(VORNALIT_TRANSLATED_SHEETS)
get_target_property(codes vornalit_translations CODES)
foreach(code IN LISTS codes)
    set(sheet ${PROJECT_BINARY_DIR}/assets/interval-diagrams.${code}.svg)
    add_custom_command(OUTPUT ${sheet}
        COMMAND ${VORNALIT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/make_pictures.py --sheet ${original_sheet}
            --catalogue ${PROJECT_SOURCE_DIR}/po/${code}.po --fonts ${VORNALIT_PICTURE_FONTS} --output ${sheet}
        DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_pictures.py ${original_sheet} ${PROJECT_SOURCE_DIR}/po/${code}.po
        VERBATIM)
    list(APPEND VORNALIT_PICTURE_SHEETS ${code}=${sheet})
    list(APPEND VORNALIT_TRANSLATED_SHEETS ${sheet})
endforeach()
add_custom_target(picture_sheets ALL DEPENDS ${VORNALIT_TRANSLATED_SHEETS})
