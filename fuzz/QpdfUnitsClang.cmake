# Compiles, with clang and -fsyntax-only, every unit of the fuzz build (the
# program's Qt-free sources and the fuzz targets) that includes the PDF
# library's headers, with the flags the normal build gives it. The fuzz build
# is made with clang, and those headers compile under clang only in C++17, so
# a unit that lost its C++17 setting stops every fuzz target from building.
#   cmake -DCOMPILE_COMMANDS=<build>/compile_commands.json -DCLANG=<clang++>
#         -DSOURCE_DIR=<source folder> -P QpdfUnitsClang.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT CLANG)
  message(FATAL_ERROR "clang++ was not found when the build was configured; "
                      "tools/setup.sh installs it")
endif()
file(READ ${COMPILE_COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(checked "")
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(NOT file MATCHES "^${SOURCE_DIR}/(src|fuzz)/" OR file MATCHES "/(windows|widgets)/"
     OR file IN_LIST checked)
    continue()
  endif()
  file(READ ${file} text)
  if(NOT text MATCHES "#include <qpdf/")
    continue()
  endif()
  list(APPEND checked ${file})
  string(JSON command GET "${commands}" ${i} command)
  string(JSON directory GET "${commands}" ${i} directory)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  # The compiler (and a launcher before it) gives way to clang; the object
  # file is not written.
  list(POP_FRONT arguments compiler)
  while(compiler MATCHES "ccache$")
    list(POP_FRONT arguments compiler)
  endwhile()
  list(FIND arguments "-o" output)
  if(output GREATER -1)
    math(EXPR name "${output} + 1")
    list(REMOVE_AT arguments ${output} ${name})
  endif()
  execute_process(COMMAND ${CLANG} ${arguments} -fsyntax-only
                  WORKING_DIRECTORY ${directory} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${file} does not compile with clang:\n${errors}")
  endif()
  message(STATUS "clang compiles ${file}")
endforeach()
if(NOT checked)
  message(FATAL_ERROR "no unit including the PDF library was found in ${COMPILE_COMMANDS}")
endif()
