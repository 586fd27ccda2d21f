# Helpers shared by src/, platform/ and tests/.

set(ZINTRA_QT_LIBS
  Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Sql Qt5::Concurrent
  Qt5::Multimedia Qt5::WebEngineWidgets Qt5::WebChannel Qt5::DBus)

# One object library per source folder; its files are found by glob so that
# adding a file needs no edit here. zintra_core collects every folder.
set_property(GLOBAL PROPERTY ZINTRA_CORE_FOLDERS "")

# Ninja runs AUTOMOC again only when a header it already knows changes. When
# a target's globbed file list changes, drop its AUTOMOC stamp so that a newly
# added Q_OBJECT header reaches moc in an existing build too.
function(zintra_refresh_automoc target sources)
  set(_listing_file ${CMAKE_BINARY_DIR}/folder-lists/${target}.txt)
  set(_old_listing "")
  if(EXISTS ${_listing_file})
    file(READ ${_listing_file} _old_listing)
  endif()
  if(NOT _old_listing STREQUAL "${sources}")
    file(WRITE ${_listing_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

function(zintra_folder name dir)
  file(GLOB _sources CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
  # main() and the test seams belong to the programs, not to the library:
  # zintra has no seams, its test build zintra_test has them.
  list(FILTER _sources EXCLUDE REGEX "/program/(main\\.cpp|testseams\\.(cpp|h))$")
  if(NOT _sources)
    return()
  endif()
  set(_target zintra_${name})
  add_library(${_target} OBJECT ${_sources})
  zintra_refresh_automoc(${_target} "${_sources}")
  target_include_directories(${_target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/platform)
  target_link_libraries(${_target} PUBLIC ${ZINTRA_QT_LIBS} zintra_platform_libs)
  if(ZINTRA_PCH)
    target_precompile_headers(${_target} REUSE_FROM zintra_pch)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZINTRA_CORE_FOLDERS ${_target})
endfunction()

# Adds a Qt Test executable registered with CTest. Tests land in the program
# folder so code that looks beside the program (engine library, resources)
# finds what it would find in a real install.
function(zintra_add_test name)
  cmake_parse_arguments(T "CLIPBOARD" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES ${name}.cpp)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE zintra_testsupport ${T_LIBS})
  if(ZINTRA_PCH)
    target_precompile_headers(${name} REUSE_FROM zintra_pch)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # Qt Test stops one test function after 300 s with a stack dump; a test
  # allowed longer gets that dump shortly before CTest's own limit instead.
  set(watchdog "")
  if(T_TIMEOUT GREATER 300)
    math(EXPR watchdog_ms "(${T_TIMEOUT} - 15) * 1000")
    set(watchdog ";QTEST_FUNCTION_TIMEOUT=${watchdog_ms}")
  endif()
  # Chromium's sandbox is left to the tests' own rule (support/testmain.h),
  # the program's: off as root or without user namespaces.
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_LOGGING_RULES=qt.qpa.*=false;ZINTRA_SOURCE_DIR=${CMAKE_SOURCE_DIR}${watchdog}")
  # Tests run side by side on one X display, which has one clipboard: a test
  # that puts a text there and reads it back must not meet another one's.
  if(T_CLIPBOARD)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x11_clipboard)
  endif()
endfunction()

# Precompiled Qt headers, built once and reused by every folder library
# (all position-independent). Tests have their own, built with executable flags.
function(zintra_pch_target name kind)
  if(NOT ZINTRA_PCH)
    return()
  endif()
  if(kind STREQUAL "EXECUTABLE")
    # An executable, so its flags match the test executables that reuse it.
    file(WRITE ${CMAKE_BINARY_DIR}/${name}.cpp "int main() { return 0; }\n")
    add_executable(${name} ${CMAKE_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  else()
    file(WRITE ${CMAKE_BINARY_DIR}/${name}.cpp "// precompiled header holder\n")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  endif()
  target_link_libraries(${name} PUBLIC ${ZINTRA_QT_LIBS} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
endfunction()
