# cmake -DNM=<nm> -DOUTPUT=<file> "-DARCHIVES=<a>;<b>..." -P LocalTemplates.cmake
#
# Writes OUTPUT, a linker version script that keeps out of an executable's
# exported symbols the functions instantiated in ARCHIVES from the templates
# and inline functions of the standard library and nlohmann json (weak
# definitions of the namespaces std, __gnu_cxx and nlohmann). Every module
# compiled from the same headers has its own copy of them, so no package binds
# to the executable's, and the loader has that many fewer names to map and
# search. Data (inline and template statics, which must stay one copy), the
# game's own functions and non-inline functions of those namespaces stay
# exported.
execute_process(COMMAND "${NM}" --defined-only --extern-only --format=posix ${ARCHIVES}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${NM} failed on ${ARCHIVES}: ${errors}")
endif()
# "name W value size": W is a weak symbol that is not an object (an inline
# function or a template instantiation). One match over the whole listing and
# one transform: a loop over its lines takes a minute on a debug build's.
string(REGEX MATCHALL "(^|\n)_ZN?K?(St|9__gnu_cxx|8nlohmann)[^ \n]* W " names "${listing}")
list(TRANSFORM names REPLACE "^\n?([^ ]+) W $" "\\1")
list(REMOVE_DUPLICATES names)
list(SORT names)
set(script "{\n  global: *;\n")
if(names)
  list(JOIN names ";\n    " joined)
  string(APPEND script "  local:\n    ${joined};\n")
endif()
string(APPEND script "};\n")
file(WRITE "${OUTPUT}" "${script}")
