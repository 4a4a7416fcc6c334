# Writes the game's manual page from what `brixolade --help` prints, so that the two cannot disagree.
# usage: cmake -DGAME=path/to/brixolade -DVERSION=x.y.z -DOUT=brixolade.6 -P man_page.cmake

cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} --help failed: ${status}")
endif()

function(roff text result)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${help}")
set(summary "")
set(options "")
set(notes "")
set(part summary)
foreach(line IN LISTS lines)
  if(line MATCHES "^Usage:" OR line STREQUAL "")
    continue()
  elseif(line STREQUAL "Options:")
    set(part options)
  elseif(part STREQUAL "options" AND line MATCHES "^  +(-[^ ]+( [^ ]+)?) +(.*)$")
    roff("${CMAKE_MATCH_1}" flag)
    roff("${CMAKE_MATCH_3}" meaning)
    string(REPLACE "," ", " flag "${flag}")
    string(APPEND options ".TP\n.B ${flag}\n${meaning}\n")
  elseif(part STREQUAL "summary")
    roff("${line}" text)
    string(APPEND summary "${text}\n")
  else()
    roff("${line}" text)
    string(APPEND notes "${text}\n")
    set(part notes)
  endif()
endforeach()

file(WRITE ${OUT} ".TH BRIXOLADE 6 \"\" \"Brixolade ${VERSION}\" \"Games\"\n"
     ".SH NAME\nbrixolade \\- arcade\\-management game\n"
     ".SH SYNOPSIS\n.B brixolade\n[\\fIOPTIONS\\fR]\n"
     ".SH DESCRIPTION\n${summary}"
     "Saves live in \\fI$XDG_DATA_HOME/brixolade\\fR (by default \\fI~/.local/share/brixolade\\fR).\n"
     ".SH OPTIONS\n${options}"
     ".SH FILES\n${notes}")
