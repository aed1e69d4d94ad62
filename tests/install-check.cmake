# Installs the build into a fresh prefix and checks that everything lands where a desktop finds it
# (the desktop entry, the metainfo, the icons) and where the installed program looks for its data:
# <prefix>/share/tarnwick-farkle/help, .../translations and .../scenery beside <prefix>/bin.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(GLOB built RELATIVE "${BUILD}/help" "${BUILD}/help/*.html")
list(LENGTH built count)
if(count LESS 2)
  message(FATAL_ERROR "no help pages in the build tree")
endif()
foreach(file IN ITEMS bin/tarnwick-farkle share/doc/tarnwick-farkle/LICENSE
                      share/applications/tarnwick-farkle.desktop
                      share/metainfo/com.tarnwick.farkle.metainfo.xml
                      share/icons/hicolor/16x16/apps/tarnwick-farkle.png
                      share/icons/hicolor/48x48/apps/tarnwick-farkle.png
                      share/icons/hicolor/256x256/apps/tarnwick-farkle.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${PREFIX}/bin/../share/tarnwick-farkle/scenery")
  message(FATAL_ERROR "the program's scenery folder is not installed")
endif()
file(GLOB translations RELATIVE "${BUILD}/translations" "${BUILD}/translations/*.qm")
foreach(language IN ITEMS de fr es it)
  list(FIND translations "tarnwick-farkle_${language}.qm" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "no translation into ${language} in the build tree")
  endif()
endforeach()
foreach(qm IN LISTS translations)
  if(NOT EXISTS "${PREFIX}/bin/../share/tarnwick-farkle/translations/${qm}")
    message(FATAL_ERROR "translation not installed beside the program's data: ${qm}")
  endif()
endforeach()
foreach(page IN LISTS built)
  if(NOT EXISTS "${PREFIX}/bin/../share/tarnwick-farkle/help/${page}")
    message(FATAL_ERROR "help page not installed beside the program's data: ${page}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
