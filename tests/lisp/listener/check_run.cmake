# cmake -DNAME=name -P check_run.cmake -- COMMAND...

set(first_of_command 5)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${first_of_command} ${last})
  list(APPEND command "${CMAKE_ARGV${index}}")
endforeach()

execute_process(COMMAND ${command} INPUT_FILE ${NAME}.in OUTPUT_VARIABLE output
                COMMAND_ERROR_IS_FATAL ANY)
# Addresses differ from run to run, and blanks at the ends of lines are easily lost in a file.
string(REGEX REPLACE "#x[0-9a-f]+" "#x" output "${output}")
string(REGEX REPLACE " *\r?\n" "\n" output "${output}")
string(REGEX REPLACE " $" "\n" output "${output}")

file(READ ${NAME}.out expected)
if(NOT output STREQUAL expected)
  message(NOTICE "${output}")
  message(FATAL_ERROR "The output above is not that in ${NAME}.out")
endif()
