# Builds the Debian package and runs lintian on it: any error or warning fails.
# Run with -DBUILD_DIR=...
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${BUILD_DIR} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
file(GLOB packages ${BUILD_DIR}/vornalit_*.deb)
execute_process(COMMAND lintian --fail-on error,warning ${packages} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lintian finds errors or warnings in ${packages}")
endif()
