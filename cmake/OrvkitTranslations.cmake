# The suite's message catalogues: translations/orvkit_<lang>.ts, compiled by lrelease at build
# time, embedded in Orvkit::Core (InstallOrvkitTranslator loads them from there, so a program
# needs no files beside it) and installed to share/orvkit/translations for tools that merge
# catalogues.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
include(GNUInstallDirs)

# orvkit_en.ts holds the texts as the sources have them, the template for a new language;
# English needs no catalogue at run time, so only the translations are compiled.
set(ORVKIT_TRANSLATION_TS_FILES ${CMAKE_SOURCE_DIR}/translations/orvkit_de.ts)
set(ORVKIT_TS_FILES ${CMAKE_SOURCE_DIR}/translations/orvkit_en.ts ${ORVKIT_TRANSLATION_TS_FILES})
# Every folder whose texts go through the translation system.
set(ORVKIT_TR_FOLDERS ${ORVKIT_CORE_FOLDERS} ${ORVKIT_WIDGET_FOLDERS} demo)
set(ORVKIT_QM_DIR ${CMAKE_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${ORVKIT_QM_DIR})

set(orvkit_qm_files)
foreach(ts IN LISTS ORVKIT_TRANSLATION_TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${ORVKIT_QM_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} Qt6::lrelease
    COMMENT "lrelease ${name}.ts"
    VERBATIM)
  list(APPEND orvkit_qm_files ${qm})
endforeach()

set(orvkit_qrc ${ORVKIT_QM_DIR}/orvkit_translations.qrc)
set(orvkit_qrc_text "<RCC>\n  <qresource prefix=\"/orvkit/translations\">\n")
foreach(qm IN LISTS orvkit_qm_files)
  get_filename_component(name ${qm} NAME)
  string(APPEND orvkit_qrc_text "    <file alias=\"${name}\">${qm}</file>\n")
endforeach()
string(APPEND orvkit_qrc_text "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${orvkit_qrc} CONTENT "${orvkit_qrc_text}")

set(orvkit_rcc_cpp ${ORVKIT_QM_DIR}/qrc_orvkit_translations.cpp)
add_custom_command(OUTPUT ${orvkit_rcc_cpp}
  COMMAND Qt6::rcc --name orvkit_translations --output ${orvkit_rcc_cpp} ${orvkit_qrc}
  DEPENDS ${orvkit_qrc} ${orvkit_qm_files} Qt6::rcc
  COMMENT "Embedding the message catalogues"
  VERBATIM)
target_sources(OrvkitCore PRIVATE ${orvkit_rcc_cpp})
set_source_files_properties(${orvkit_rcc_cpp} PROPERTIES SKIP_AUTOGEN ON)

install(FILES ${orvkit_qm_files} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/orvkit/translations)

# `cmake --build build --target orvkit_lupdate` gathers new and changed texts into the .ts
# files; orvkit_scan.ts is the same gathering into the build tree, which the catalogue test
# compares with the .ts files, so a text without its German translation fails `make test`.
set(orvkit_tr_dirs)
foreach(folder IN LISTS ORVKIT_TR_FOLDERS)
  list(APPEND orvkit_tr_dirs ${CMAKE_SOURCE_DIR}/${folder})
endforeach()
set(orvkit_lupdate_args -silent -no-obsolete -locations none -I ${ORVKIT_INCLUDE_ROOT} ${orvkit_tr_dirs})
add_custom_target(orvkit_lupdate
  COMMAND Qt6::lupdate ${orvkit_lupdate_args} -source-language en -ts ${ORVKIT_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  VERBATIM)

set(orvkit_tr_sources)
foreach(folder IN LISTS ORVKIT_TR_FOLDERS)
  file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(APPEND orvkit_tr_sources ${s})
endforeach()
set(ORVKIT_SCAN_TS ${ORVKIT_QM_DIR}/orvkit_scan.ts)
add_custom_command(OUTPUT ${ORVKIT_SCAN_TS}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ORVKIT_SCAN_TS}
  COMMAND Qt6::lupdate ${orvkit_lupdate_args} -source-language en -target-language en -ts ${ORVKIT_SCAN_TS}
  DEPENDS ${orvkit_tr_sources} Qt6::lupdate
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Gathering the suite's texts"
  VERBATIM)
add_custom_target(orvkit_scan_texts DEPENDS ${ORVKIT_SCAN_TS})
