# The library: every source under platform/ and source/, built once as objects
# with hidden visibility. The shared library rebardata exports only what
# KT_EXPORT marks; the test and fuzz programs link the objects themselves, so
# they can reach the internals as well.

include(GNUInstallDirs)

file(GLOB_RECURSE REBAR_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/source/*.cpp)
file(GLOB_RECURSE REBAR_HEADERS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/source/*.h)

# Headers include each other by their bare names, and a host finds them all in
# one folder once installed: two headers of one name would shadow each other.
set(REBAR_INCLUDE_DIRS ${PROJECT_SOURCE_DIR}/source)
set(header_names "")
foreach(header IN LISTS REBAR_HEADERS)
  get_filename_component(name ${header} NAME)
  if(name IN_LIST header_names)
    message(FATAL_ERROR "Two headers are named ${name}; header names must be unique (${header})")
  endif()
  list(APPEND header_names ${name})
  get_filename_component(dir ${header} DIRECTORY)
  list(APPEND REBAR_INCLUDE_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES REBAR_INCLUDE_DIRS)

set(REBAR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/cmake/RebarDataVersion.h.in ${REBAR_GENERATED_DIR}/RebarDataVersion.h @ONLY)
list(APPEND REBAR_INCLUDE_DIRS ${REBAR_GENERATED_DIR})
list(APPEND REBAR_HEADERS ${REBAR_GENERATED_DIR}/RebarDataVersion.h)

set(REBAR_DEPENDENCIES SQLite::SQLite3 LibXml2::LibXml2)
if(REBAR_LINKS_ICONV)
  list(APPEND REBAR_DEPENDENCIES Iconv::Iconv)
endif()

add_library(rebardata_objects OBJECT ${REBAR_SOURCES})
set_target_properties(rebardata_objects PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  C_VISIBILITY_PRESET hidden
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_compile_features(rebardata_objects PUBLIC cxx_std_17)
target_include_directories(rebardata_objects PUBLIC ${REBAR_INCLUDE_DIRS})
# The codec's UTF rules are ICU's header macros: nothing of ICU is linked.
target_include_directories(rebardata_objects PRIVATE ${ICU_INCLUDE_DIRS})
target_link_libraries(rebardata_objects PUBLIC ${REBAR_DEPENDENCIES})

# While the major version is 0, every minor version may change the interface.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(REBAR_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
else()
  set(REBAR_SOVERSION ${PROJECT_VERSION_MAJOR})
endif()

add_library(rebardata SHARED $<TARGET_OBJECTS:rebardata_objects>)
add_library(rebardata::rebardata ALIAS rebardata)
set_target_properties(rebardata PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${REBAR_SOVERSION}
  EXPORT_NAME rebardata)
target_compile_features(rebardata PUBLIC cxx_std_17)
foreach(dir IN LISTS REBAR_INCLUDE_DIRS)
  target_include_directories(rebardata PUBLIC $<BUILD_INTERFACE:${dir}>)
endforeach()
target_include_directories(rebardata INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/rebardata>)
target_link_libraries(rebardata PRIVATE ${REBAR_DEPENDENCIES})
# A symbol the library leaves undefined is an error at its own link, not at the
# host's. (Sanitizer runtimes are linked by the program, not by the library.)
if(NOT REBAR_SANITIZE AND NOT REBAR_FUZZ)
  target_link_options(rebardata PRIVATE -Wl,--no-undefined)
endif()
