# vortalis-texts on small tables: cmake -DTOOL=... -DWORK=... -P texts_test.cmake
# A good table fills the art; each bad one fails and names the row and the language.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(codes english arabic french german greek italian polish portuguese russian turkish chineses chineseT
          danish japanese korean malay spanish swedish vietnamese dutch czech hindi thailand hungarian indonesia)
string(JOIN "\t" header key ${codes})

# row(OUT KEY TEXT...): a table row of the 25 texts given (the last one repeats).
function(row out key)
  set(cells "${key}")
  set(texts ${ARGN})
  list(LENGTH texts n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 24)
    if(i LESS n)
      list(GET texts ${i} t)
    else()
      list(GET texts ${last} t)
    endif()
    string(APPEND cells "\t${t}")
  endforeach()
  set(${out} "${cells}" PARENT_SCOPE)
endfunction()

row(play play Play "العب" Jouer Spielen)
row(level level Level "المستوى" Niveau Level)
row(on on On "تشغيل" Activé An)

file(WRITE "${WORK}/art.json" [=[
{ "package": "t", "symbols": [
  { "name": "PlayText", "frames": 25,
    "labels": { "english": 1, "arabic": 2, "french": 3, "german": 4, "greek": 5, "italian": 6, "polish": 7,
                "portuguese": 8, "russian": 9, "turkish": 10, "chineses": 11, "chineseT": 12, "danish": 13,
                "japanese": 14, "korean": 15, "malay": 16, "spanish": 17, "swedish": 18, "vietnamese": 19,
                "dutch": 20, "czech": 21, "hindi": 22, "thailand": 23, "hungarian": 24, "indonesia": 25 },
    "text": ["{play}"] },
  { "name": "Card", "frames": 3, "text": ["{level} 1", "{on}...", "7"] },
  { "name": "Plain", "text": "X {not a key}" } ] }
]=])

# run(EXIT_CODE TABLE_TEXT): runs the tool on the table; its output goes to `out`.
function(run code table)
  file(WRITE "${WORK}/texts.tsv" "${table}")
  execute_process(COMMAND "${TOOL}" --table "${WORK}/texts.tsv" --in "${WORK}/art.json" --out "${WORK}/final.json"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "vortalis-texts: exit ${rc}, expected ${code}\n${table}\n${stdout}${stderr}")
  endif()
  set(out "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect_json json want)
  string(JSON got GET "${final}" ${json})
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "final.json ${json}: '${got}', expected '${want}'")
  endif()
endfunction()

# The good table: comments and blank lines skipped; every text that refers to a row gets a text per
# language, a language clip's too (it shows the player's language on any frame); plain texts stay.
run(0 "# the test's texts\n\n${header}\n${play}\n${level}\n${on}\n")
file(READ "${WORK}/final.json" final)
expect_json("symbols;0;text;0;english" "Play")
expect_json("symbols;0;text;0;arabic" "العب")
expect_json("symbols;0;text;0;german" "Spielen")
expect_json("symbols;0;text;0;indonesia" "Spielen")
expect_json("symbols;1;text;0;english" "Level 1")
expect_json("symbols;1;text;0;french" "Niveau 1")
expect_json("symbols;1;text;1;arabic" "تشغيل...")
expect_json("symbols;1;text;2" "7")
expect_json("symbols;2;text" "X {not a key}")

# Bad tables: each case is "TABLE|what the failure must say".
row(short play Play "العب")
string(REPLACE "\tSpielen\tSpielen\tSpielen" "\tSpielen\t\tSpielen" holed "${play}")
string(REGEX REPLACE "\t[^\t]*$" "" lastMissing "${on}")
string(REPLACE "arabic" "arab" badHeader "${header}")
set(cases
  "${header}\n${play}\n${play}\n|row 'play' is defined twice"
  "${header}\n${level}\n${on}\n|the text table has no row 'play'"
  "${header}\n${play}\n${level}\n${lastMissing}\n|row 'on' has no text for 'indonesia'"
  "${header}\n${holed}\n${level}\n${on}\n|row 'play' has no text for 'greek'"
  "${badHeader}\n${play}\n|header column 3 is 'arab', expected 'arabic'"
  "${play}\n|the header must start with the column 'key'"
  "${header}\n${play}\textra\n|row 'play' has more cells than languages"
  "${header}\nbad key\tx\n|'bad key' is not a row key")
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} table)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 want)
  run(1 "${table}")
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "vortalis-texts said:\n${out}\nexpected it to say: ${want}")
  endif()
endforeach()
