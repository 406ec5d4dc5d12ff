# Runs one script headless on a fresh storage folder and judges the outcome.
#   -DVORTALIS=<executable> -DSCRIPT=<file> -DDATA_DIR=<folder> [-DEXPECT=<FAIL line ...>]
#   [-DPACKAGES=<folder>]: the shipped packages to play instead of the game's
#   [-DSETTING=KEY=VALUE]: one more setting of the run (a script's variant)
# Without EXPECT the run must exit 0; with it, exit 1 and print that text.
# The driver reads a script's "# set: KEY=VALUE" lines itself.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
set(extra "")
if(PACKAGES)
  set(extra --set "packagesFolder=${PACKAGES}")
endif()
if(SETTING)
  list(APPEND extra --set "${SETTING}")
endif()
execute_process(
  COMMAND "${VORTALIS}" --headless --data-dir "${DATA_DIR}" --script "${SCRIPT}" ${extra}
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
