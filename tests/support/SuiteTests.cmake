# Run after a test binary is linked: lists its GoogleTest suites and writes one
# ctest entry per suite, so ctest starts one process per suite rather than
# one per test case (each process builds a QApplication and loads the fonts).
# Variables: TEST_EXECUTABLE, CTEST_FILE, LABEL, ENVIRONMENT, TIMEOUT,
# RUN_SERIAL (ON/OFF), WORKING_DIRECTORY.
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
    WORKING_DIRECTORY ${WORKING_DIRECTORY}
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc TIMEOUT 60)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${_rc}):\n${_out}")
endif()
string(REPLACE "\n" ";" _lines "${_out}")
set(_content "")
foreach(_line IN LISTS _lines)
    # Suite lines start in the first column and end with "." (then, for typed
    # and parameterised suites, a comment naming the parameter).
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(_suite ${CMAKE_MATCH_1})
        string(APPEND _content
            "add_test([=[${_suite}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${_suite}.*]==])\n"
            "set_tests_properties([=[${_suite}]=] PROPERTIES LABELS [==[${LABEL}]==]"
            " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]")
        if(ENVIRONMENT)
            string(APPEND _content " ENVIRONMENT [==[${ENVIRONMENT}]==]")
        endif()
        if(TIMEOUT)
            string(APPEND _content " TIMEOUT ${TIMEOUT}")
        endif()
        if(RUN_SERIAL)
            string(APPEND _content " RUN_SERIAL TRUE")
        endif()
        string(APPEND _content ")\n")
    endif()
endforeach()
file(WRITE ${CTEST_FILE} "${_content}")
