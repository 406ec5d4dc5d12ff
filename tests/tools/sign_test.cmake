# vortalis-sign end to end on a throwaway key pair: cmake -DTOOL=... -DWORK=... -P sign_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# run(EXIT_CODE ARGS...): runs the tool, expects that exit code; its output goes to `out`.
function(run code)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT rc EQUAL code)
    message(FATAL_ERROR "vortalis-sign ${ARGN}: exit ${rc}, expected ${code}\n${stdout}${stderr}")
  endif()
  set(out "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect_size file size)
  file(SIZE "${file}" got)
  if(NOT got EQUAL size)
    message(FATAL_ERROR "${file}: ${got} bytes, expected ${size}")
  endif()
endfunction()

# Keys: the public one printed as hex, the secret one owner-only and never printed.
run(0 keygen "${WORK}/k.secret" "${WORK}/k.pub")
string(STRIP "${out}" hex)
if(NOT hex MATCHES "^[0-9a-f]+$" OR NOT hex MATCHES "^................................................................$")
  message(FATAL_ERROR "keygen printed '${out}', not a 64-digit hex public key")
endif()
expect_size("${WORK}/k.secret" 64)
expect_size("${WORK}/k.pub" 32)
file(READ "${WORK}/k.secret" secret_hex HEX)
string(SUBSTRING "${secret_hex}" 0 64 seed_hex)
string(FIND "${out}" "${seed_hex}" leaked)
if(NOT leaked EQUAL -1)
  message(FATAL_ERROR "keygen printed the secret key")
endif()
execute_process(COMMAND stat -c %a "${WORK}/k.secret" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "600")
  message(FATAL_ERROR "the secret key file has mode ${mode}, expected 600")
endif()
run(0 pubkey "${WORK}/k.pub")
string(STRIP "${out}" hex2)
if(NOT hex2 STREQUAL hex)
  message(FATAL_ERROR "pubkey printed ${hex2}, keygen ${hex}")
endif()

# An existing key is never overwritten.
run(1 keygen "${WORK}/k.secret" "${WORK}/other.pub")
file(READ "${WORK}/k.secret" again HEX)
if(NOT again STREQUAL secret_hex OR EXISTS "${WORK}/other.pub")
  message(FATAL_ERROR "keygen replaced an existing secret key")
endif()

# A signature verifies; a changed file, another key or no signature does not.
file(WRITE "${WORK}/pkg.so" "module bytes")
run(0 sign "${WORK}/k.secret" "${WORK}/pkg.so")
expect_size("${WORK}/pkg.so.sig" 64)
run(0 verify "${WORK}/k.pub" "${WORK}/pkg.so")
file(WRITE "${WORK}/hex.pub" "${hex}\n")
run(0 verify "${WORK}/hex.pub" "${WORK}/pkg.so")

file(WRITE "${WORK}/pkg.so" "module bytez")
run(1 verify "${WORK}/k.pub" "${WORK}/pkg.so")
file(WRITE "${WORK}/pkg.so" "module bytes")

run(0 keygen "${WORK}/k2.secret" "${WORK}/k2.pub")
run(1 verify "${WORK}/k2.pub" "${WORK}/pkg.so")

file(REMOVE "${WORK}/pkg.so.sig")
run(1 verify "${WORK}/k.pub" "${WORK}/pkg.so")

# Not a key.
run(1 sign "${WORK}/k.pub" "${WORK}/pkg.so")
run(2 verify "${WORK}/k.secret" "${WORK}/pkg.so")

file(REMOVE_RECURSE "${WORK}")
