# The translations of the program's texts: each translations/tarnwick-farkle_<lang>.ts is compiled
# by lrelease at build time into <build>/translations/tarnwick-farkle_<lang>.qm, where the program
# finds it beside the executable, and `cmake --install` puts it into the program's data folder.
# scripts/update-translations.sh brings the .ts files up to date with the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB translation_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tarnwick-farkle_*.ts)
set(FARKLE_TRANSLATIONS_BUILD_DIR ${CMAKE_BINARY_DIR}/translations)

set(translation_files)
foreach(source IN LISTS translation_sources)
  get_filename_component(name ${source} NAME_WE)
  set(qm ${FARKLE_TRANSLATIONS_BUILD_DIR}/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FARKLE_TRANSLATIONS_BUILD_DIR}
    COMMAND Qt6::lrelease -silent ${source} -qm ${qm}
    DEPENDS ${source} VERBATIM)
  list(APPEND translation_files ${qm})
endforeach()

add_custom_target(translations ALL DEPENDS ${translation_files})
install(FILES ${translation_files} DESTINATION ${FARKLE_DATA_INSTALL_DIR}/translations)
