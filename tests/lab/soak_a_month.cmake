# A month of the idle player's play over the data folder DATA, which is removed after it: sets output and result to
# what the run printed and how it ended, and prints its output.
function(soak_a_month)
  execute_process(COMMAND ${LAB} soak --months 1 --seed 7 --player idle --size 480x480 --data-dir ${DATA}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  file(REMOVE_RECURSE ${DATA})
  message("${output}${errors}")
  set(output "${output}" PARENT_SCOPE)
  set(result "${result}" PARENT_SCOPE)
endfunction()
