# Builds the Debian package and checks it as a distribution would: lintian finds no error or
# warning, nor a section that stripping drops. With -DHARDENED=ON, the tree's flags being Debian's
# hardening ones, lintian finds none of the tags of a binary built without them either, and
# hardening-check passes on the packaged program. Run with -DBUILD_DIR=... -DHARDENED=ON|OFF
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target deb COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
file(GLOB packages ${BUILD_DIR}/vornalit_*.deb)
execute_process(COMMAND lintian --display-info --fail-on error,warning ${packages}
                RESULT_VARIABLE failed OUTPUT_VARIABLE found ERROR_VARIABLE found)
message("${found}")
if(failed)
    message(FATAL_ERROR "lintian finds errors or warnings in ${packages}")
endif()
set(unpacked ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND dpkg-deb -x ${packages} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)

# One version everywhere: the package's, the program's own, the manual page's and the metadata's.
execute_process(COMMAND dpkg-deb -f ${packages} Version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${unpacked}/usr/bin/vornalit --version OUTPUT_VARIABLE program_version)
execute_process(COMMAND zcat ${unpacked}/usr/share/man/man1/vornalit.1.gz OUTPUT_VARIABLE manual)
file(READ ${unpacked}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT version STREQUAL VERSION OR NOT program_version MATCHES "^vornalit ${VERSION}\n"
   OR NOT manual MATCHES "^.TH VORNALIT 1 \"[A-Z][a-z]+ [0-9]+\" \"vornalit ${VERSION}\""
   OR NOT metainfo MATCHES "<release version=\"${VERSION}\" date=\"[0-9-]+\"")
    message(FATAL_ERROR "the versions differ from ${VERSION}: the package's ${version}, --version's ${program_version}")
endif()

# No run path, in the package or in the build tree: the loader looks where Debian's libraries are.
foreach(program ${unpacked}/usr/bin/vornalit ${BUILD_DIR}/vornalit)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C readelf --dynamic ${program} OUTPUT_VARIABLE dynamic
                    COMMAND_ERROR_IS_FATAL ANY)
    if(dynamic MATCHES "R(UN)?PATH")
        message(FATAL_ERROR "${program} has a run path")
    endif()
endforeach()

set(tags binary-has-unneeded-section)
if(HARDENED)
    list(APPEND tags hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro)
endif()
foreach(tag ${tags})
    if(found MATCHES "${tag}")
        message(FATAL_ERROR "lintian finds ${tag} in ${packages}")
    endif()
endforeach()
if(NOT HARDENED)
    return()
endif()

# Two of its checks cannot pass here whatever the flags. Debian 12's own start files (crt1.o) carry
# no control-flow protection, so no program linked there has it. And the fortified functions are
# found only where a call's buffer size is known when compiling, which no call of this program
# has; that every file is compiled with fortification is read from the compile commands instead.
execute_process(COMMAND hardening-check --nocfprotection --nofortify ${unpacked}/usr/bin/vornalit
                RESULT_VARIABLE unhardened)
if(unhardened)
    message(FATAL_ERROR "hardening-check fails on the packaged program")
endif()
file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON command GET "${commands}" ${index} command)
    if(NOT command MATCHES "-D_FORTIFY_SOURCE=[23]")
        string(JSON source GET "${commands}" ${index} file)
        message(FATAL_ERROR "${source} is compiled without fortification")
    endif()
endforeach()
