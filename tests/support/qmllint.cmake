# Runs qmllint over every QML module of the build (its all_qmllint target) and fails on any
# warning, so a new one fails the suite rather than waiting for someone to run the linter.
#   cmake -DBUILD=<build dir> -P qmllint.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target all_qmllint
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "Warning: [^\n]*" warnings "${out}")
list(LENGTH warnings count)
if(NOT rc EQUAL 0 OR count GREATER 0)
  message(FATAL_ERROR "qmllint: ${count} warning(s), exit ${rc}\n${out}")
endif()
