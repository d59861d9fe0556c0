# Builds the Debian package of the build into a fresh folder.
#   cmake -DBUILD=<build folder> -DOUTPUT=<folder> -P Package.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUTPUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${status}")
endif()
