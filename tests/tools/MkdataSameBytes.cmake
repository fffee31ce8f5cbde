# The sample tariff generator makes the same bytes from the same inputs: it
# is run twice, into folders of different names, and every file of the first
# run must come back unchanged, with no file more or less. The two names
# differ so that a generated file naming the folder it was written to (an
# absolute path) fails the comparison: a copied application folder must
# keep working.
#   cmake -DMKDATA=<generator> -DDATA=<inputs> -DWORK=<scratch folder> -P MkdataSameBytes.cmake

foreach(var MKDATA DATA WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not given")
  endif()
endforeach()

function(make_folder into)
  execute_process(COMMAND ${MKDATA} ${DATA} ${into} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator failed (${rc})")
  endif()
endfunction()

function(digests folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(result "")
  foreach(f ${files})
    file(SHA256 ${folder}/${f} sum)
    list(APPEND result "${f}=${sum}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
make_folder(${WORK}/first)
make_folder(${WORK}/second-copy)
digests(${WORK}/first first)
digests(${WORK}/second-copy second)

list(LENGTH first count)
if(count LESS 10)
  message(FATAL_ERROR "the generator made only ${count} files")
endif()
foreach(entry ${first})
  list(FIND second "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the second run differs in or lacks: ${entry}")
  endif()
endforeach()
foreach(entry ${second})
  list(FIND first "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the second run made a file the first did not: ${entry}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
