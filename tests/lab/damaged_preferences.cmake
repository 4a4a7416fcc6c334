# A data folder whose preferences have lines that cannot be read: the game sets them aside and says so over the title,
# and the run closes that notice and plays on, with no error.
include(${CMAKE_CURRENT_LIST_DIR}/soak_a_month.cmake)
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
file(WRITE ${DATA}/preferences "i volume loud\ns\n\n")
soak_a_month()
if(NOT result EQUAL 0 OR NOT output MATCHES "errors=0 .*state_hash=[0-9a-f]+")
  message(FATAL_ERROR "The run did not play on past the notice of the preferences set aside")
endif()
