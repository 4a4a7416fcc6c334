# A data folder whose preferences have lines that cannot be read: the game sets them aside and says so over the title,
# and the run closes that notice and plays on, with no error.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/preferences "i volume loud\ns\n\n")
execute_process(COMMAND ${LAB} soak --months 1 --seed 7 --player idle --size 480x480 --data-dir ${DATA}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
file(REMOVE_RECURSE ${DATA})
message("${output}${errors}")
if(NOT result EQUAL 0 OR NOT output MATCHES "errors=0 .*state_hash=[0-9a-f]+")
  message(FATAL_ERROR "The run did not play on past the notice of the preferences set aside")
endif()
