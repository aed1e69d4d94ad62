# The help book. Its pages are copied beside the executable at build time, the licence page is
# made from LICENSE, and `cmake --install` puts them into the program's data folder.
file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.html)
set(FARKLE_HELP_BUILD_DIR ${CMAKE_BINARY_DIR}/help)  # beside the executable
set(help_dir ${FARKLE_HELP_BUILD_DIR})

set(help_pages)
foreach(source IN LISTS help_sources)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${help_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${help_dir}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND help_pages ${help_dir}/${name})
endforeach()

add_custom_command(OUTPUT ${help_dir}/licence.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/licence.html.in
          -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DOUT=${help_dir}/licence.html
          -P ${CMAKE_CURRENT_LIST_DIR}/LicencePage.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/licence.html.in ${CMAKE_SOURCE_DIR}/LICENSE
          ${CMAKE_CURRENT_LIST_DIR}/LicencePage.cmake VERBATIM)
list(APPEND help_pages ${help_dir}/licence.html)

add_custom_target(help_pages ALL DEPENDS ${help_pages})

install(FILES ${help_pages} DESTINATION ${FARKLE_DATA_INSTALL_DIR}/help)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnwick-farkle)
