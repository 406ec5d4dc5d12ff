# vortalis-art on a manifest that names pictures: cmake -DTOOL=... -DWORK=... -P art_pictures_test.cmake
# The pictures of the art folder go into the output; a missing one, one that is
# neither SVG nor PNG, and one outside the folder each fail, naming the file.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/art/pictures")
file(WRITE "${WORK}/art/pictures/key.svg"
     "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><rect width=\"32\" height=\"16\" fill=\"#f0c020\"/></svg>\n")
file(WRITE "${WORK}/art/pictures/broken.svg" "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")
file(WRITE "${WORK}/art/pictures/words.png" "not a PNG at all")
file(WRITE "${WORK}/outside.svg" "<svg xmlns=\"http://www.w3.org/2000/svg\"/>")

# run(EXIT_CODE PICTURE): the tool on a symbol that names PICTURE; its output goes to `out`.
function(run code picture)
  file(WRITE "${WORK}/art.json"
       "{ \"package\": \"t\", \"symbols\": [ { \"name\": \"Key\", \"frames\": 2, \"rect\": [0, 0, 40, 40], \"picture\": [\"${picture}\", \"\"] } ] }")
  execute_process(COMMAND "${TOOL}" --in "${WORK}/art.json" --out "${WORK}/art.bin" --name art.json
                          --pictures "${WORK}/art"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "vortalis-art with ${picture}: exit ${rc}, expected ${code}\n${stdout}${stderr}")
  endif()
  set(out "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect_in text)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${text}' in: ${out}")
  endif()
endfunction()

run(0 pictures/key.svg)
file(READ "${WORK}/art.bin" bin HEX)
file(READ "${WORK}/art/pictures/key.svg" svg HEX)
string(FIND "${bin}" "${svg}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the picture's bytes are not in the pre-parsed art")
endif()

run(1 pictures/ghost.svg)
expect_in("art.json: symbol 'Key': picture 'pictures/ghost.svg': cannot read ${WORK}/art/pictures/ghost.svg")
run(1 pictures)
expect_in("picture 'pictures': cannot read")
run(1 pictures/broken.svg)
expect_in("pictures/broken.svg is neither an SVG document nor a PNG image")
run(1 pictures/words.png)
expect_in("pictures/words.png is neither an SVG document nor a PNG image")
run(1 ../outside.svg)
expect_in("picture '../outside.svg': must lie inside the art folder")
file(REMOVE_RECURSE "${WORK}")
