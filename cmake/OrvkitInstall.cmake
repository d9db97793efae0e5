include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

install(TARGETS OrvkitCore OrvkitWidgets EXPORT OrvkitTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT OrvkitTargets NAMESPACE Orvkit:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvkit)

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/OrvkitConfig.cmake.in
  ${CMAKE_BINARY_DIR}/OrvkitConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvkit)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/OrvkitConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/OrvkitConfig.cmake ${CMAKE_BINARY_DIR}/OrvkitConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvkit)

# pkg-config files that find the prefix from their own place, so `--prefix` at install
# time works as well as the configured one.
file(RELATIVE_PATH ORVKIT_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
foreach(pc orvkit-core orvkit-widgets)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/pkgconfig/${pc}.pc.in ${CMAKE_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvkit)
