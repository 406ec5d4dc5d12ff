# vortalis_embed(TARGET SYMBOL FILE): compiles FILE into TARGET as the
# platform::EmbeddedFile named SYMBOL; rebuilt whenever FILE changes.
function(vortalis_embed target symbol file)
  get_filename_component(abs "${file}" ABSOLUTE)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DSYMBOL=${symbol} -DNAME=${rel}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    DEPENDS "${abs}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    COMMENT "Embedding ${rel}")
  target_sources(${target} PRIVATE "${out}")
endfunction()

# ---- content packages ----------------------------------------------------------
#
# A package is a MODULE library <Name>.so that links none of the platform: its
# calls into the platform stay undefined until the module is opened, and then
# resolve to the one copy inside the executable that loads it. So a package
# shares the executable's runtime, class space and construction slot. The
# executables that load packages are made hosts with vortalis_package_host().

include(GNUInstallDirs)
set(VORTALIS_INSTALL_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the executable is installed; its packages go to packages/ beside it")
set(VORTALIS_PACKAGES_DIR "${CMAKE_BINARY_DIR}/packages")
set(VORTALIS_TEST_PACKAGES_DIR "${CMAKE_BINARY_DIR}/test_packages")

# Every shipped package; the game executable depends on it.
if(NOT TARGET vortalis_packages)
  add_custom_target(vortalis_packages)
endif()

# vortalis_package_host(TARGET): TARGET (an executable) carries the whole
# platform and exports its symbols, so that the packages it opens bind to it.
# Use it instead of linking vortalis_platform directly.
function(vortalis_package_host target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vortalis_platform>")
endfunction()

# vortalis_package(NAME <name> SOURCES <file>... [ART <manifest.json>] [TEST])
# Builds the package <name>.so. One of its sources uses VORTALIS_PACKAGE()
# (platform/package_api.hpp); the ART manifest is embedded and registered with
# it. A shipped package goes to ${CMAKE_BINARY_DIR}/packages, beside the
# executable, is built with it and installed beside it; a TEST package goes to
# ${CMAKE_BINARY_DIR}/test_packages and is neither.
function(vortalis_package)
  cmake_parse_arguments(PARSE_ARGV 0 arg "TEST" "NAME;ART" "SOURCES")
  if(NOT arg_NAME MATCHES "^[A-Za-z0-9][A-Za-z0-9_-]*$")
    message(FATAL_ERROR "vortalis_package: '${arg_NAME}' is not a package name")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "vortalis_package(${arg_NAME}): no SOURCES")
  endif()
  set(name ${arg_NAME})
  if(arg_TEST)
    set(dir "${VORTALIS_TEST_PACKAGES_DIR}")
  else()
    set(dir "${VORTALIS_PACKAGES_DIR}")
  endif()

  add_library(${name} MODULE ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY "${dir}")
  # The platform's headers only: its code comes from the executable.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
  target_compile_definitions(${name} PRIVATE VORTALIS_PACKAGE_NAME="${name}")
  # GNU unique symbols (inline and template statics) would make the module
  # impossible to close; plain weak ones still bind to the executable's copy.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  if(arg_ART)
    string(MAKE_C_IDENTIFIER "vortalis_art_${name}" art_symbol)
    vortalis_embed(${name} ${art_symbol} "${arg_ART}")
    target_compile_definitions(${name} PRIVATE VORTALIS_PACKAGE_ART=${art_symbol})
  endif()

  if(NOT arg_TEST)
    add_dependencies(vortalis_packages ${name})
    install(TARGETS ${name} LIBRARY DESTINATION "${VORTALIS_INSTALL_DIR}/packages")
  endif()
endfunction()
