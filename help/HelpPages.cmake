# The help book. Its pages are copied beside the executable at build time, the licence page is
# made from LICENSE, and `cmake --install` puts them into the program's data folder. A page
# translated into a language lies in the folder of its code (help/de/scoring.html) and goes along
# into the same folder; the licence stays English only.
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

file(GLOB help_languages RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*)
set(help_language_pages)
foreach(language IN LISTS help_languages)
  if(NOT IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${language} OR NOT language MATCHES "^[a-z][a-z][a-z]?$")
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${language}/*.html)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME)
    if(name STREQUAL "licence.html")
      continue()
    endif()
    add_custom_command(OUTPUT ${help_dir}/${language}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${help_dir}/${language}/${name}
      DEPENDS ${source} VERBATIM)
    list(APPEND help_language_pages ${help_dir}/${language}/${name})
    list(APPEND help_pages_${language} ${help_dir}/${language}/${name})
  endforeach()
  if(help_pages_${language})
    install(FILES ${help_pages_${language}} DESTINATION ${FARKLE_DATA_INSTALL_DIR}/help/${language})
  endif()
endforeach()

add_custom_command(OUTPUT ${help_dir}/licence.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/licence.html.in
          -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DOUT=${help_dir}/licence.html
          -P ${CMAKE_CURRENT_LIST_DIR}/LicencePage.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/licence.html.in ${CMAKE_SOURCE_DIR}/LICENSE
          ${CMAKE_CURRENT_LIST_DIR}/LicencePage.cmake VERBATIM)
list(APPEND help_pages ${help_dir}/licence.html)

add_custom_target(help_pages ALL DEPENDS ${help_pages} ${help_language_pages})

install(FILES ${help_pages} DESTINATION ${FARKLE_DATA_INSTALL_DIR}/help)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnwick-farkle)
