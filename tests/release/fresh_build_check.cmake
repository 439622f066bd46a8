# Builds the program in a fresh tree with the generator, in parallel on every core, as a packager
# or a distribution's build would. Run with -DSOURCE_DIR=... -DTREE=... -DGENERATOR=...
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${TREE} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${TREE} -j ${cores} RESULT_VARIABLE failed OUTPUT_VARIABLE log
                ERROR_VARIABLE log)
if(failed)
    message(FATAL_ERROR "${GENERATOR} fails on ${cores} cores:\n${log}")
endif()
file(REMOVE_RECURSE ${TREE})
