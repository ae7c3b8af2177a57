# The library, with the EGL that a program needs for its context.
include(CMakeFindDependencyMacro)
find_dependency(OpenGL COMPONENTS EGL)
include(${CMAKE_CURRENT_LIST_DIR}/tarno-targets.cmake)
