# A month of play on a disk that refuses every save of the first slot, its autosave and its own row, as a full one
# would: each refusal is an error of the run and is told, the closing save's too, and the run still ends with its
# figures and the state of the game.
include(${CMAKE_CURRENT_LIST_DIR}/soak_a_month.cmake)
file(REMOVE_RECURSE ${DATA})
# A system save that is there, empty, spares the first start from making the slot's record.
file(MAKE_DIRECTORY ${DATA}/rs/0001/obstacle ${DATA}/rs/0003/obstacle)
file(TOUCH ${DATA}/rs/0000)
soak_a_month()
if(result EQUAL 0)
  message(FATAL_ERROR "The refused saves were not counted as errors")
endif()
if(NOT output MATCHES "closing save: error: [^\n]*cannot write [^\n]*rs/0001")
  message(FATAL_ERROR "The refused closing save was not told")
endif()
if(NOT output MATCHES "errors=[1-9][0-9]* .*state_hash=[0-9a-f]+")
  message(FATAL_ERROR "The run did not end with its figures")
endif()
