# Every C++ source of the project is as clang-format writes it, in the style of .clang-format.
# Run with -DSOURCE_DIR=... -DCLANG_FORMAT=...
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/runtime/*.cpp ${SOURCE_DIR}/runtime/*.h ${SOURCE_DIR}/core/*.cpp ${SOURCE_DIR}/core/*.h
     ${SOURCE_DIR}/form/*.cpp ${SOURCE_DIR}/form/*.h ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
     ${SOURCE_DIR}/web/*.cpp ${SOURCE_DIR}/web/*.h ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tests/*.cpp
     ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/fuzz/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE unformatted)
if(unformatted)
    message(FATAL_ERROR "clang-format would change the files above: run clang-format -i on them")
endif()
