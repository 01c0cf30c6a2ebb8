# Install rules: the shared library, every header in one folder
# (include/rebardata, so that a host includes them by their bare names), the
# CMake package (find_package(rebardata) -> rebardata::rebardata) and a
# pkg-config file. Both package files are relocatable: they find the prefix
# from where they lie, so an install with --prefix works anywhere.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

foreach(dir CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix for a relocatable package")
  endif()
endforeach()

set(REBAR_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rebardata)
set(REBAR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS rebardata EXPORT rebardataTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${REBAR_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rebardata)

install(EXPORT rebardataTargets
  NAMESPACE rebardata::
  DESTINATION ${REBAR_CMAKE_DIR}
  FILE rebardataTargets.cmake)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/rebardataConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/rebardataConfig.cmake
  INSTALL_DESTINATION ${REBAR_CMAKE_DIR})
# Before 1.0 a minor version may change the interface.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(compatibility SameMinorVersion)
else()
  set(compatibility SameMajorVersion)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/rebardataConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY ${compatibility})
install(FILES
  ${PROJECT_BINARY_DIR}/package/rebardataConfig.cmake
  ${PROJECT_BINARY_DIR}/package/rebardataConfigVersion.cmake
  DESTINATION ${REBAR_CMAKE_DIR})

# The path from the pkg-config folder back to the prefix ("../.." for lib/pkgconfig).
file(RELATIVE_PATH REBAR_PC_TO_PREFIX /prefix/${REBAR_PC_DIR} /prefix)
string(REGEX REPLACE "/$" "" REBAR_PC_TO_PREFIX "${REBAR_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/rebardata.pc.in ${PROJECT_BINARY_DIR}/package/rebardata.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/rebardata.pc DESTINATION ${REBAR_PC_DIR})
