# Runs `lingka --check-data DIR` and expects exit status 1 and every line of
# EXPECT (a list) somewhere in the output.
execute_process(COMMAND ${LINGKA} --check-data ${DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${rc}\n${out}${err}")
endif()
foreach(line IN LISTS EXPECT)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the output: ${line}\n--- output ---\n${out}")
  endif()
endforeach()
