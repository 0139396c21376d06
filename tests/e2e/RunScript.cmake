# Runs one script: cmake -DLINGKA=... -DSCRIPT=... -DWORK=... -DEXPECT_RC=N
# [-DEXPECT_OUTPUT=text] -P RunScript.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/out)
execute_process(
  COMMAND ${LINGKA} --headless --script ${SCRIPT} --data-dir ${WORK}/data --out ${WORK}/out
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
set(failed FALSE)
if(NOT "${rc}" STREQUAL "${EXPECT_RC}")
  set(failed TRUE)
  set(why "exit code ${rc}, expected ${EXPECT_RC}")
elseif(NOT "${EXPECT_OUTPUT}" STREQUAL "")
  string(FIND "${out}${err}" "${EXPECT_OUTPUT}" at)
  if(at EQUAL -1)
    set(failed TRUE)
    set(why "the output does not contain: ${EXPECT_OUTPUT}")
  endif()
endif()
if(failed)
  message("${out}")
  message("${err}")
  message(FATAL_ERROR "${SCRIPT}: ${why}")
endif()
