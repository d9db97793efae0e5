# The API reference: `make docs` builds the orvkit_docs target into <build>/docs/html. Doxygen
# reads the installed headers and docs/*.md; an undocumented class or a broken comment fails
# the build (see cmake/OrvkitDoxygen.cmake for the policy).
find_program(DOXYGEN_EXECUTABLE doxygen)

set(ORVKIT_DOCS_INPUT)
foreach(folder IN LISTS ORVKIT_CORE_FOLDERS ORVKIT_WIDGET_FOLDERS)
  string(APPEND ORVKIT_DOCS_INPUT " ${CMAKE_SOURCE_DIR}/${folder}")
endforeach()
foreach(page mainpage.md getting-started.md namespaces.dox)
  string(APPEND ORVKIT_DOCS_INPUT " ${CMAKE_SOURCE_DIR}/docs/${page}")
endforeach()

# One Doxyfile per output folder, so the test's run and `make docs` do not share one.
function(orvkit_doxyfile out_dir doxyfile)
  set(ORVKIT_DOCS_OUT ${out_dir})
  configure_file(${CMAKE_SOURCE_DIR}/docs/Doxyfile.in ${doxyfile} @ONLY)
endfunction()

if(DOXYGEN_EXECUTABLE)
  orvkit_doxyfile(${CMAKE_BINARY_DIR}/docs ${CMAKE_BINARY_DIR}/docs/Doxyfile)
  add_custom_target(orvkit_docs
    COMMAND ${CMAKE_COMMAND} -DDOXYGEN=${DOXYGEN_EXECUTABLE} -DDOXYFILE=${CMAKE_BINARY_DIR}/docs/Doxyfile
      -DOUT_DIR=${CMAKE_BINARY_DIR}/docs -P ${CMAKE_SOURCE_DIR}/cmake/OrvkitDoxygen.cmake
    COMMENT "Building the API reference in ${CMAKE_BINARY_DIR}/docs/html"
    VERBATIM)
else()
  add_custom_target(orvkit_docs
    COMMAND ${CMAKE_COMMAND} -E echo "doxygen was not found; install it (make deps) and configure again"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
