# The same grown store, played in English and in Japanese by the same player with the same seed, goes through the same
# months and ends in the same state: what the game does may not hang on the language it is read in. The windows are
# painted, so that what their texts take on the screen is laid out as the player would see it.
foreach(language IN ITEMS en ja)
  execute_process(COMMAND ${LAB} soak --staged --months ${MONTHS} --seed 3 --paint --monthly --lang ${language}
                  OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "  year=[0-9]+ month=[0-9]+ [^\n]*" ${language}_months "${output}")
  string(REGEX MATCH "state_hash=[0-9a-f]+" ${language}_state "${output}")
endforeach()
list(LENGTH en_months count)
if(NOT count EQUAL MONTHS)
  message(FATAL_ERROR "The English run told of ${count} months, not ${MONTHS}")
endif()
foreach(index RANGE 1 ${MONTHS})
  math(EXPR at "${index} - 1")
  list(GET en_months ${at} english)
  list(GET ja_months ${at} japanese)
  if(NOT english STREQUAL japanese)
    message(FATAL_ERROR "Month ${index} differs by language:\n en:${english}\n ja:${japanese}")
  endif()
endforeach()
if(NOT en_state OR NOT en_state STREQUAL ja_state)
  message(FATAL_ERROR "English ends in ${en_state}, Japanese in ${ja_state}")
endif()
