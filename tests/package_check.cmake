# Builds the Debian package and checks it as a distribution would: lintian finds no error or
# warning, nor the informational tags of a binary built or stripped without Debian's hardening,
# and hardening-check passes on the packaged program. Run with -DBUILD_DIR=...
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${BUILD_DIR} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
file(GLOB packages ${BUILD_DIR}/vornalit_*.deb)
execute_process(COMMAND lintian --display-info --fail-on error,warning ${packages}
                RESULT_VARIABLE failed OUTPUT_VARIABLE found ERROR_VARIABLE found)
message("${found}")
if(failed)
    message(FATAL_ERROR "lintian finds errors or warnings in ${packages}")
endif()
foreach(tag hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro binary-has-unneeded-section)
    if(found MATCHES "${tag}")
        message(FATAL_ERROR "lintian finds ${tag} in ${packages}")
    endif()
endforeach()

set(unpacked ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND dpkg-deb -x ${packages} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
# Debian 12's own start files (crt1.o) carry no control-flow protection, so no program linked there
# can have it: that one check is left out.
execute_process(COMMAND hardening-check --nocfprotection ${unpacked}/usr/bin/vornalit RESULT_VARIABLE unhardened)
if(unhardened)
    message(FATAL_ERROR "hardening-check fails on the packaged program")
endif()
