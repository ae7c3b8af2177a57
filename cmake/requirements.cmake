# Checks, before anything is built, that the headers and libraries which the build includes and links are there, and
# names the Debian package for each that is missing. Configuring then stops, rather than the build failing half-way.

set(missing_packages)

# require_header(HEADER PACKAGE): HEADER as it is included, such as stb/stb_dxt.h.
function(require_header header package)
  string(MAKE_C_IDENTIFIER "TARNO_HEADER_${header}" variable)
  find_path(${variable} ${header})
  mark_as_advanced(${variable})
  if(NOT ${variable})
    message(SEND_ERROR "The header <${header}> is missing: install the Debian package ${package}")
    set(missing_packages ${missing_packages} ${package} PARENT_SCOPE)
  endif()
endfunction()

# require_library(NAME PACKAGE): a library that is linked by name, such as GL for libGL.
function(require_library name package)
  string(MAKE_C_IDENTIFIER "TARNO_LIBRARY_${name}" variable)
  find_library(${variable} ${name})
  mark_as_advanced(${variable})
  if(NOT ${variable})
    message(SEND_ERROR "The library lib${name} is missing: install the Debian package ${package}")
    set(missing_packages ${missing_packages} ${package} PARENT_SCOPE)
  endif()
endfunction()

# The layer itself, on every machine.
require_header(GL/gl.h libgl-dev)
require_header(GL/glext.h libgl-dev)
require_header(KHR/khrplatform.h libgl-dev)
require_header(GLES2/gl2.h libgles-dev)
require_header(stb/stb_dxt.h libstb-dev)

# The platform layer, the demo, the driver tests and the benchmark.
if(TARNO_HOST_PLATFORM)
  require_header(EGL/egl.h libegl-dev)
  require_header(EGL/eglext.h libegl-dev)
  require_header(X11/Xlib.h libx11-dev)
  require_header(X11/Xutil.h libx11-dev)
  require_header(stb/stb_image_write.h libstb-dev)
  require_header(stb/stb_image.h libstb-dev)
  require_library(EGL libegl-dev)
  require_library(X11 libx11-dev)
  require_library(GL libgl-dev)
  require_library(GLESv2 libgles-dev)
endif()

if(missing_packages)
  list(REMOVE_DUPLICATES missing_packages)
  list(JOIN missing_packages " " missing_packages)
  message(FATAL_ERROR "Install what is missing and configure again: apt-get install ${missing_packages}")
endif()
