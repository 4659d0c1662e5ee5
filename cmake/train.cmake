# Runs the instrumented program once through the training session, which it
# reads from standard input as in a pipe.
execute_process(COMMAND ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the training run of ${PROGRAM} failed: ${result}")
endif()
