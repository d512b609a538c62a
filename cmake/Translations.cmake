# The suite's own translations: each .ts is compiled by lrelease at build time
# and built into the target as a Qt resource under :/translations, so that the
# programs, the expert and the tests find them wherever they run; the target
# update_translations refreshes the .ts files from the sources with lupdate.
find_program(SUITE_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
find_program(SUITE_LUPDATE lupdate HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})

# add_suite_translations(TARGET TS_FILES files... SOURCES files...)
function(add_suite_translations target)
  cmake_parse_arguments(T "" "" "TS_FILES;SOURCES" ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(compiled)
  foreach(ts IN LISTS T_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${folder}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${SUITE_LRELEASE} -silent ${CMAKE_CURRENT_SOURCE_DIR}/${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  qt_add_resources(${target} ${target}_translations PREFIX /translations BASE ${folder} FILES ${compiled})
  if(SUITE_LUPDATE)
    add_custom_target(update_translations
      COMMAND ${SUITE_LUPDATE} -silent -locations none ${T_SOURCES} -ts ${T_TS_FILES}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)
  endif()
endfunction()
