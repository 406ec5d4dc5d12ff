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

# vortalis_package(NAME <name> SOURCES <file>... [ART <manifest.json>...] [TEST]
#                  [TARGET <target>] [OUTPUT_DIRECTORY <dir>])
# Builds the package <name>.so. One of its sources uses VORTALIS_PACKAGE()
# (platform/package_api.hpp); the ART manifest is embedded and registered with
# it. Several manifests are merged into one first (cmake/MergeArt.cmake): the
# first is the base, the others add symbols and sounds and may place children
# into its clips. A shipped package goes to ${CMAKE_BINARY_DIR}/packages, beside the
# executable, is built with it and installed beside it; a TEST package goes to
# ${CMAKE_BINARY_DIR}/test_packages and is neither. The build target is named
# <name> unless TARGET names it otherwise (so that two packages of one name can
# be built into different folders); OUTPUT_DIRECTORY puts the module into
# another folder.
function(vortalis_package)
  cmake_parse_arguments(PARSE_ARGV 0 arg "TEST" "NAME;TARGET;OUTPUT_DIRECTORY" "SOURCES;ART")
  if(NOT arg_NAME MATCHES "^[A-Za-z0-9][A-Za-z0-9_-]*$")
    message(FATAL_ERROR "vortalis_package: '${arg_NAME}' is not a package name")
  endif()
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "vortalis_package(${arg_NAME}): no SOURCES")
  endif()
  set(name ${arg_NAME})
  if(arg_TARGET)
    set(target ${arg_TARGET})
  else()
    set(target ${name})
  endif()
  if(arg_OUTPUT_DIRECTORY)
    set(dir "${arg_OUTPUT_DIRECTORY}")
  elseif(arg_TEST)
    set(dir "${VORTALIS_TEST_PACKAGES_DIR}")
  else()
    set(dir "${VORTALIS_PACKAGES_DIR}")
  endif()

  add_library(${target} MODULE ${arg_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME ${name}
                                             LIBRARY_OUTPUT_DIRECTORY "${dir}")
  # The platform's headers only: its code comes from the executable.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE nlohmann_json::nlohmann_json)
  target_compile_definitions(${target} PRIVATE VORTALIS_PACKAGE_NAME="${name}")
  # GNU unique symbols (inline and template statics) would make the module
  # impossible to close; plain weak ones still bind to the executable's copy.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  if(arg_ART)
    string(MAKE_C_IDENTIFIER "vortalis_art_${target}" art_symbol)
    list(LENGTH arg_ART art_count)
    if(art_count GREATER 1)
      set(manifests "")
      foreach(file IN LISTS arg_ART)
        get_filename_component(file "${file}" ABSOLUTE)
        list(APPEND manifests "${file}")
      endforeach()
      set(art "${CMAKE_CURRENT_BINARY_DIR}/art/${target}.json")
      add_custom_command(
        OUTPUT "${art}"
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${art} "-DINPUTS=${manifests}" -P "${PROJECT_SOURCE_DIR}/cmake/MergeArt.cmake"
        DEPENDS ${manifests} "${PROJECT_SOURCE_DIR}/cmake/MergeArt.cmake"
        COMMENT "Merging the art of ${name}"
        VERBATIM)
    else()
      set(art "${arg_ART}")
    endif()
    vortalis_embed(${target} ${art_symbol} "${art}")
    target_compile_definitions(${target} PRIVATE VORTALIS_PACKAGE_ART=${art_symbol})
  endif()

  if(NOT arg_TEST)
    add_dependencies(vortalis_packages ${target})
    install(TARGETS ${target} LIBRARY DESTINATION "${VORTALIS_INSTALL_DIR}/packages")
  endif()
endfunction()
