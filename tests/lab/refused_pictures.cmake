# A folder for the tour's pictures that cannot be made, as where a file stands, stops the tour before its first screen,
# with the reason and a failure, rather than leaving each screen's visit half done.
include(${CMAKE_CURRENT_LIST_DIR}/refused_run.cmake)
file(REMOVE_RECURSE ${DATA})
file(WRITE ${DATA} "")
execute_process(COMMAND ${LAB} tour --out ${DATA}/pictures --only screens/title --data-dir ${DATA}-saves
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
file(REMOVE_RECURSE ${DATA} ${DATA}-saves)
message("${output}${errors}")
expect_refused("A tour without a folder for its pictures" "${result}" "${errors}" "cannot create the folder [^\n]*pictures")
if(output MATCHES "screens=")
  message(FATAL_ERROR "The tour went on without its folder")
endif()
