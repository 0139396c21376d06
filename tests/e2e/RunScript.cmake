# Runs one script: cmake -DLINGKA=... -DSCRIPT=... -DWORK=... -DEXPECT_RC=N
# [-DEXPECT_OUTPUT=text] [-DSAVE=record.json] [-DBEFORE=a.script|b.script] [-DELSEWHERE=c.script]
# [-DREADONLY=1] -P RunScript.cmake
# SAVE becomes the data folder's save file; the ELSEWHERE scripts run first in
# a data folder of their own, then the BEFORE scripts in the same data folder;
# all share the out folder and must end with 0. READONLY takes the right to write
# from the data folder before the script plays.
if(EXISTS ${WORK}/data)
  file(CHMOD ${WORK}/data DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/out ${WORK}/elsewhere)
if(NOT "${SAVE}" STREQUAL "")
  execute_process(
    COMMAND ${LINGKA} --encode-save ${SAVE} ${WORK}/data/qmvs.json
    RESULT_VARIABLE save_rc
    OUTPUT_VARIABLE save_out
    ERROR_VARIABLE save_err)
  if(NOT "${save_rc}" STREQUAL "0")
    message("${save_out}")
    message("${save_err}")
    message(FATAL_ERROR "${SCRIPT}: the save ${SAVE} could not be made (${save_rc})")
  endif()
endif()
foreach(steps_and_folder "ELSEWHERE|elsewhere" "BEFORE|data")
  string(REPLACE "|" ";" pair "${steps_and_folder}")
  list(GET pair 0 steps_var)
  list(GET pair 1 folder)
  if(NOT "${${steps_var}}" STREQUAL "")
    string(REPLACE "|" ";" step_list "${${steps_var}}")
    foreach(step ${step_list})
      execute_process(
        COMMAND ${LINGKA} --headless --script ${step} --data-dir ${WORK}/${folder} --out ${WORK}/out
        RESULT_VARIABLE step_rc
        OUTPUT_VARIABLE step_out
        ERROR_VARIABLE step_err)
      if(NOT "${step_rc}" STREQUAL "0")
        message("${step_out}")
        message("${step_err}")
        message(FATAL_ERROR "${SCRIPT}: the step ${step} ended with ${step_rc}")
      endif()
    endforeach()
  endif()
endforeach()
if(READONLY)
  # Root writes into a read-only folder all the same; a folder named like the
  # save's temporary file stops its writes as the mode stops everyone else's.
  file(MAKE_DIRECTORY ${WORK}/data/qmvs.json.tmp)
  file(CHMOD ${WORK}/data DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
endif()
execute_process(
  COMMAND ${LINGKA} --headless --script ${SCRIPT} --data-dir ${WORK}/data --out ${WORK}/out
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(READONLY)
  file(CHMOD ${WORK}/data DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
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
