include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/tarno)
install(TARGETS tarno EXPORT tarno INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tarno TYPE INCLUDE)
install(EXPORT tarno NAMESPACE tarno:: FILE tarno-targets.cmake DESTINATION ${package_directory})
install(FILES cmake/tarno-config.cmake DESTINATION ${package_directory})
write_basic_package_version_file(tarno-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/tarno-config-version.cmake DESTINATION ${package_directory})

# The file finds its prefix from where it lies, so that `cmake --install --prefix` works.
file(RELATIVE_PATH prefix_from_pkgconfig ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/tarno.pc.in tarno.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarno.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
