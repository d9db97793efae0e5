# The shared build (-DBUILD_SHARED_LIBS=ON; the default build is static). Every symbol is
# hidden unless its header declares it between ORVKIT_EXPORT_BEGIN and ORVKIT_EXPORT_END
# (core/OrvkitExport.h). The SONAME carries major and minor version: while the suite is
# young, any minor version may change the ABI, so programs built against one minor version
# never load another.
if(BUILD_SHARED_LIBS)
  foreach(target OrvkitCore OrvkitWidgets)
    set_target_properties(${target} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    target_compile_definitions(${target} PUBLIC ORVKIT_SHARED PRIVATE ORVKIT_BUILDING_LIBRARY)
  endforeach()
  # pkg-config users compile against the shared libraries' declarations too.
  set(ORVKIT_PC_CFLAGS " -DORVKIT_SHARED")
else()
  set(ORVKIT_PC_CFLAGS "")
endif()
