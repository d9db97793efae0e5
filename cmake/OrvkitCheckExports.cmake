# Run by CTest: every public header declares its part of `orv` exported
# (`namespace orv ORVKIT_EXPORT_NS {` with core/OrvkitExport.h included), so that nothing a
# user calls is hidden in the shared libraries. A static build would not notice a header
# that forgot.
set(folders core engines datetime framework edits spin calculators calendar controls)
set(faults)
foreach(folder IN LISTS folders)
  file(GLOB headers ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(READ ${header} text)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${header})
    if(text MATCHES "(^|\n)namespace orv[ \t]*(\\{|::)")
      list(APPEND faults "${name}: opens namespace orv without ORVKIT_EXPORT_NS")
    endif()
    if(text MATCHES "namespace orv ORVKIT_EXPORT_NS" AND NOT text MATCHES "#include <orvkit/core/OrvkitExport.h>"
       AND NOT name STREQUAL "core/OrvkitExport.h")
      list(APPEND faults "${name}: uses ORVKIT_EXPORT_NS without including <orvkit/core/OrvkitExport.h>")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" message)
  message(FATAL_ERROR "${message}")
endif()
