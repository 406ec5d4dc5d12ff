# Runs one script headless in a fresh working folder of the test's own, on a
# fresh storage folder inside it, and judges the outcome. Whatever the script
# writes by a relative name (a screenshot) lands in that working folder, so
# that tests running at once never write one file.
#   -DVORTALIS=<executable> -DSCRIPT=<file> -DWORK_DIR=<folder> [-DEXPECT=<FAIL line ...>]
#   [-DPACKAGES=<folder>]: the shipped packages to play instead of the game's
#   [-DSETTING=KEY=VALUE]: one more setting of the run (a script's variant)
#   [-DXVFB_RUN=<xvfb-run>]: plays in the window, in real time, under a virtual X server
# Without EXPECT the run must exit 0; with it, exit 1 and print that text.
# The driver reads a script's "# set: KEY=VALUE" lines itself.
if("${WORK_DIR}" STREQUAL "")
  message(FATAL_ERROR "RunScript.cmake: no WORK_DIR")
endif()
set(data_dir "${WORK_DIR}/data")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${data_dir}")
set(extra "")
if(PACKAGES)
  set(extra --set "packagesFolder=${PACKAGES}")
endif()
if(SETTING)
  list(APPEND extra --set "${SETTING}")
endif()
set(run "${VORTALIS}" --headless)
if(XVFB_RUN)
  set(run "${XVFB_RUN}" -a "${VORTALIS}")
endif()
execute_process(
  COMMAND ${run} --data-dir "${data_dir}" --script "${SCRIPT}" ${extra}
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if("${EXPECT}" STREQUAL "")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the script exited with ${rc}, not 0")
  endif()
else()
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "the script exited with ${rc}, not 1")
  endif()
  string(FIND "${output}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output does not contain: ${EXPECT}")
  endif()
endif()
