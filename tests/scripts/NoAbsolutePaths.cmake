# Fails when a script under ROOT names an absolute path (/..., ~/...) in one of
# its commands or in a "# set:" or "# variant:" line, which the driver and the
# test runner read.
#   cmake -DROOT=<folder> -P NoAbsolutePaths.cmake
file(GLOB_RECURSE scripts "${ROOT}/*.script")
set(found "")
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^[ \t]*#" AND NOT line MATCHES "^[ \t]*# (set|variant):")
      continue()
    endif()
    # A word that starts with / or ~/ and goes on; "2 / 3" is a text, not a path.
    if(line MATCHES "(^|[ \t=])~?/[^ \t]")
      file(RELATIVE_PATH rel "${ROOT}" "${script}")
      string(APPEND found "  ${rel}:${n}: ${line}\n")
    endif()
  endforeach()
endforeach()
list(LENGTH scripts count)
if(count EQUAL 0)
  message(FATAL_ERROR "no scripts under ${ROOT}")
endif()
if(NOT found STREQUAL "")
  message(FATAL_ERROR "scripts that name an absolute path:\n${found}")
endif()
