# Installs the build into a fresh DESTDIR, as a packager would.
#   cmake -DBUILD=<build folder> -DSTAGE=<DESTDIR> -DPREFIX=<prefix> -P Stage.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installation failed: ${status}")
endif()
