# The brand's resource bundle "dovelskin.dll": a binary Qt resource file next
# to the program, registered at start. It carries the brand's translations
# (":/<brand>/ts/<brand>/<language>.qm"), compiled from the .ts files of
# src/resources/ts/<brand>/ by lrelease, and the interface fonts
# (":/font/<file>.ttf", made by tools/fonts), which rcc packs as they are
# rather than as C++ arrays every build would compile.

set(ZINTRA_BRAND_KEY zintra)
set(_ts_dir ${CMAKE_SOURCE_DIR}/src/resources/ts/${ZINTRA_BRAND_KEY})
set(_skin_dir ${CMAKE_BINARY_DIR}/dovelskin)
set(_qm_dir ${_skin_dir}/${ZINTRA_BRAND_KEY}/ts/${ZINTRA_BRAND_KEY})

file(GLOB _ts_files CONFIGURE_DEPENDS ${_ts_dir}/*.ts)
list(SORT _ts_files)
set_source_files_properties(${_ts_files} PROPERTIES OUTPUT_LOCATION ${_qm_dir})
qt5_add_translation(zintra_skin_qm_files ${_ts_files})

set(_qrc_entries "")
foreach(_qm ${zintra_skin_qm_files})
  file(RELATIVE_PATH _alias ${_skin_dir} ${_qm})
  string(APPEND _qrc_entries "    <file alias=\"${_alias}\">${_qm}</file>\n")
endforeach()
file(GLOB _font_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/font/*.ttf)
list(SORT _font_files)
foreach(_font ${_font_files})
  get_filename_component(_name ${_font} NAME)
  string(APPEND _qrc_entries "    <file alias=\"font/${_name}\">${_font}</file>\n")
endforeach()
set(_qrc ${_skin_dir}/dovelskin.qrc)
file(GENERATE OUTPUT ${_qrc} CONTENT
  "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${_qrc_entries}  </qresource>\n</RCC>\n")

set(ZINTRA_SKIN_BUNDLE ${ZINTRA_BIN_DIR}/dovelskin.dll)
add_custom_command(OUTPUT ${ZINTRA_SKIN_BUNDLE}
  COMMAND Qt5::rcc -binary ${_qrc} -o ${ZINTRA_SKIN_BUNDLE}
  DEPENDS ${zintra_skin_qm_files} ${_font_files} ${_qrc}
  COMMENT "Building the resource bundle dovelskin.dll"
  VERBATIM)
add_custom_target(zintra_skin ALL DEPENDS ${ZINTRA_SKIN_BUNDLE})
# Tests and the program look for the bundle next to themselves.
add_dependencies(zintra_core zintra_skin)
install(FILES ${ZINTRA_SKIN_BUNDLE} DESTINATION ${ZINTRA_INSTALL_DIR})
