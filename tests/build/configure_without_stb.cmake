# Configures the project on a machine that has every header the build needs but stb's, and expects configuration to
# stop at once with the Debian package to install, before anything is built.
#   cmake -DSOURCE=DIR -DWORK=DIR -P configure_without_stb.cmake

set(root ${WORK}/root)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${root}/usr/include)
foreach(folder GL GLES2 KHR EGL X11)
  file(CREATE_LINK /usr/include/${folder} ${root}/usr/include/${folder} SYMBOLIC)
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -G Ninja
    -DCMAKE_FIND_ROOT_PATH=${root} -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(status EQUAL 0)
  message(FATAL_ERROR "Configuration went on without stb:\n${output}")
endif()
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(NOT output MATCHES "<stb/stb_dxt.h> is missing: install the Debian package libstb-dev")
  message(FATAL_ERROR "The missing package was not named:\n${output}")
endif()
if(output MATCHES "libgl-dev|libegl-dev|libx11-dev|libgles-dev")
  message(FATAL_ERROR "A package that is there was named:\n${output}")
endif()
if(EXISTS ${WORK}/build/build.ninja)
  message(FATAL_ERROR "A build was written although stb is missing")
endif()
