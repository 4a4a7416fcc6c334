# A month of play on a disk that refuses every save of the first slot, its autosave and its own row, as a full one
# would: each refusal is an error of the run and is told, the closing save's too, and the run still ends with its
# figures and the state of the game.
file(REMOVE_RECURSE ${DATA})
# A system save that is there, empty, spares the first start from making the slot's record.
file(MAKE_DIRECTORY ${DATA}/rs/0001/obstacle ${DATA}/rs/0003/obstacle)
file(TOUCH ${DATA}/rs/0000)
execute_process(COMMAND ${LAB} soak --months 1 --seed 7 --player idle --size 480x480 --data-dir ${DATA}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
file(REMOVE_RECURSE ${DATA})
message("${output}${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "The refused saves were not counted as errors")
endif()
if(NOT output MATCHES "closing save: error: [^\n]*cannot write [^\n]*rs/0001")
  message(FATAL_ERROR "The refused closing save was not told")
endif()
if(NOT output MATCHES "errors=[1-9][0-9]* .*state_hash=[0-9a-f]+")
  message(FATAL_ERROR "The run did not end with its figures")
endif()
