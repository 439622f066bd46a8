# The icon file in assets/ is what the icon maker makes of the drawing now.
# Run with -DICON_MAKER=... -DDRAWING=... -DCOMMITTED=... -DFRESH=...
execute_process(COMMAND ${ICON_MAKER} ${DRAWING} ico ${FRESH} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${COMMITTED} is out of date: remake it with icon_maker ${DRAWING} ico ${COMMITTED}")
endif()
