# The figures printed are what a run of the lab is for: when standard output is closed, or full, the run fails with
# the reason, and nothing printed lands in a file that the game opened in the stream's place.
include(${CMAKE_CURRENT_LIST_DIR}/refused_run.cmake)
file(REMOVE_RECURSE ${DATA})
foreach(redirect ">&-" ">/dev/full")
  execute_process(COMMAND /bin/sh -c "\"$0\" soak --months 1 --seed 7 --player idle --size 480x480 --data-dir \"$1\" ${redirect}"
                          ${LAB} ${DATA}
                  ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  message("${redirect}: ${result}\n${errors}")
  expect_refused("A run printing to ${redirect}" "${result}" "${errors}" "brixolade-lab: cannot write to standard output")
  file(GLOB_RECURSE saved LIST_DIRECTORIES false ${DATA}/*)
  foreach(file IN LISTS saved)
    file(STRINGS ${file} printed REGEX "state_hash=")
    if(printed)
      message(FATAL_ERROR "The figures were written into ${file}")
    endif()
  endforeach()
endforeach()

# A size with more after it is a mistake, not the size before it; a tour asked for a stop that it lacks, beside one
# that it has, does not pass on the one alone; a count of months or years is told what it must be; words not expected,
# a misspelled subcommand among them, are named in the order typed; and an option given twice is told so.
foreach(case "soak;--months;1;--size;1280x720x|--size: expected a size such as 1280x720"
             "soak;--months;0|--months: expected a whole number from 1, not 0"
             "soak;--years;x|--years: expected a whole number from 1, not x"
             "tour;--only;events/plan;--only;evnts|--only: no stop's name begins with evnts"
             "tourr;--only;title|The following arguments were not expected: tourr --only title --data-dir"
             "bench;--sise;3|The following arguments were not expected: --sise 3\n"
             "tour;--seed;1;--seed;2|--seed: given more than once")
  string(REPLACE "|" ";" case "${case}")
  list(POP_BACK case reason)
  execute_process(COMMAND ${LAB} ${case} --data-dir ${DATA}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
  file(REMOVE_RECURSE ${DATA})
  message("${case}: ${result}\n${output}${errors}")
  expect_refused("The misspelled option (${case})" "${result}" "${errors}" "${reason}")
endforeach()

# An empty count is shown as one, not as a gap in the reason.
execute_process(COMMAND ${LAB} soak --months "" --data-dir ${DATA}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
file(REMOVE_RECURSE ${DATA})
message("soak --months \"\": ${result}\n${output}${errors}")
expect_refused("An empty count of months" "${result}" "${errors}" "--months: expected a whole number from 1, not \"\"\n")

# The help says that a subcommand is needed.
execute_process(COMMAND ${LAB} --help OUTPUT_VARIABLE output RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT output MATCHES "\nUsage: brixolade-lab \\[OPTIONS\\] SUBCOMMAND\n")
  message(FATAL_ERROR "The help does not show the subcommand as needed:\n${output}")
endif()
