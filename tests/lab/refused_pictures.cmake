# A folder for the tour's pictures that cannot be made, as where a file stands, stops the tour before its first screen,
# with the reason and a failure, rather than leaving each screen's visit half done.
file(REMOVE_RECURSE ${DATA})
file(WRITE ${DATA} "")
execute_process(COMMAND ${LAB} tour --out ${DATA}/pictures --only screens/title --data-dir ${DATA}-saves
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
file(REMOVE_RECURSE ${DATA} ${DATA}-saves)
message("${output}${errors}")
if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The tour did not end with a failure: ${result}")
endif()
if(NOT errors MATCHES "cannot create the folder [^\n]*pictures")
  message(FATAL_ERROR "The reason does not name the folder")
endif()
if(output MATCHES "screens=")
  message(FATAL_ERROR "The tour went on without its folder")
endif()
