# The expert library's own exports, as the dynamic loader sees them
# (nm -D --defined-only): INITEXPERT0016 and nothing else.
execute_process(COMMAND nm -D --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm cannot read ${LIBRARY}")
endif()
string(STRIP "${symbols}" symbols)
if(NOT symbols STREQUAL "INITEXPERT0016")
  message(FATAL_ERROR "${LIBRARY} exports more than INITEXPERT0016:\n${symbols}")
endif()
