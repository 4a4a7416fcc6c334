# What every refused run of the lab must show: a failure, with its exit status and not a signal's or a timeout's, and
# the reason on standard error. `what` names the run in the message of a failure.
function(expect_refused what result errors reason)
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${what} was taken for a sound run: ${result}")
  endif()
  if(NOT errors MATCHES "${reason}")
    message(FATAL_ERROR "${what} did not give the reason \"${reason}\"")
  endif()
endfunction()
