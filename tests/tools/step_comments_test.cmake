# tools/check-step-comments.sh on a small tree: cmake -DCHECK=... -DWORK=... -P step_comments_test.cmake
# Each fixture line starts with "F|" when the check must name it, "-|" when it must not
# (the marks also keep these lines from reading as comments of this file).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(expected "")
# fixture(PATH TEXT): writes PATH under WORK from the marked lines of TEXT.
function(fixture path text)
  string(REPLACE "\n" ";" lines "${text}")
  set(body "")
  set(n 0)
  set(want "${expected}")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([F-])\\|(.*)$")
      continue()
    endif()
    math(EXPR n "${n} + 1")
    string(APPEND body "${CMAKE_MATCH_2}\n")
    if(CMAKE_MATCH_1 STREQUAL "F")
      list(APPEND want "./${path}:${n}:")
    endif()
  endforeach()
  file(WRITE "${WORK}/${path}" "${body}")
  set(expected "${want}" PARENT_SCOPE)
endfunction()

fixture(shell/steps.cpp [=[
-|void f() {
F|  // 3.
-|  a = 1
F|  // 1, 2.
-|  b = 2
F|  // 6. and 7.
-|  c = 3
F|  // 5. to 12. the hot spots
F|  // 3.2
-|  d = 4
F|  // 4)
F|  // Step 4
F|  /* 2. */
F|  e = 5  // 7.
-|}
F|// ---- step 4: the title ----------------------------------
-|  f = 6
F|  // 3. The cards.
-|  // and then what the cards show
-|  g = 7
F|  // 3, 4. The store and the group files
]=])

fixture(shell/fine.cpp [=[
-|// How a package is ended, in order:
-|//  1. its context ends
-|//  2. its objects are destroyed,
-|//     on the display list or off it
-|//  3. the module closes.
-|int width = 0  // 0: the default size
-|  wait(1500)  // 2.5 s: still flying
-|  // 25 languages, one a column.
-|  // 2.5 s later the door opens.
-|  url = "https://127.0.0.1:1/"
-|  // The keypad has power once the second capsule is in.
]=])

fixture(tests/scripts/steps.script [=[
-|# A first start.
-|
F|# Step 1: the logo plays.
-|expect frame @shell 1
F|# 2.
-|wait 100
-|# set: language=french
-|# 3 taps open the lid.
-|# In order:
-|# 1. press the lid
-|# 2. turn the key
]=])

# A build tree is not the sources.
fixture(build/debug/made.cpp [=[
-|// 3.
]=])

execute_process(COMMAND sh "${CHECK}" "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "check-step-comments: exit ${rc}, expected 1\n${out}${err}")
endif()
set(got "")
string(REPLACE "\n" ";" lines "${out}")
foreach(line IN LISTS lines)
  if(line MATCHES "^(\\./[^:]+:[0-9]+:)")
    list(APPEND got "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT got)
list(SORT expected)
if(NOT got STREQUAL expected)
  string(REPLACE ";" "\n  " got_text "${got}")
  string(REPLACE ";" "\n  " want_text "${expected}")
  message(FATAL_ERROR "check-step-comments named\n  ${got_text}\nexpected\n  ${want_text}\n${out}")
endif()

# Without the step comments the tree passes.
file(REMOVE "${WORK}/shell/steps.cpp" "${WORK}/tests/scripts/steps.script")
execute_process(COMMAND sh "${CHECK}" "${WORK}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "check-step-comments on a clean tree: exit ${rc}, expected 0\n${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
