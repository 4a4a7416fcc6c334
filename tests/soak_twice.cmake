# A short soak by PLAYER has no errors, and ends in the same state when it is run again.
foreach(run IN ITEMS first second)
  execute_process(COMMAND ${LAB} soak --months 3 --seed 7 --player ${PLAYER} --size 480x480
                  OUTPUT_VARIABLE output ECHO_OUTPUT_VARIABLE COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "state_hash=[0-9a-f]+" ${run} "${output}")
endforeach()
if(NOT first OR NOT first STREQUAL second)
  message(FATAL_ERROR "The same seed gave ${first}, then ${second}")
endif()
