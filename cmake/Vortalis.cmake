# vortalis_embed(TARGET SYMBOL FILE [NAME]): compiles FILE into TARGET as the
# platform::EmbeddedFile named SYMBOL; rebuilt whenever FILE changes. Its name
# (for error messages) is NAME, by default FILE's path in the source tree.
function(vortalis_embed target symbol file)
  get_filename_component(abs "${file}" ABSOLUTE)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
  if(ARGC GREATER 3)
    set(rel "${ARGV3}")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DSYMBOL=${symbol} -DNAME=${rel}
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    DEPENDS "${abs}" "${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake"
    COMMENT "Embedding ${rel}")
  target_sources(${target} PRIVATE "${out}")
endfunction()

# vortalis_embed_art(TARGET SYMBOL ART <manifest.json>... [TEXTS <table.tsv>]):
# compiles the art of a package into TARGET as the EmbeddedFile SYMBOL. Several
# manifests are merged into one first (cmake/MergeArt.cmake): the first is the
# base, the others add symbols and sounds and may place children into its
# clips. Then the texts of the table go into the art (tools/texts): every
# {key} of a manifest's texts becomes the row's text in each language, and a
# row that lacks a language, or a key the table lacks, fails the build. The
# finished manifest is ${CMAKE_CURRENT_BINARY_DIR}/art/SYMBOL.json (the source
# manifest itself when there is one and no table); what gets embedded is its
# pre-parsed form (tools/art), checked as the runtime checks a manifest, so
# that bad art fails the build and opening the package parses no JSON. The
# pictures its symbols name are read into it from the package's art folder:
# the folder `art` beside the first manifest, or that manifest's own folder
# when there is none.
function(vortalis_embed_art target symbol)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TEXTS" "ART")
  if(NOT arg_ART)
    message(FATAL_ERROR "vortalis_embed_art(${target}): no ART")
  endif()
  set(manifests "")
  foreach(file IN LISTS arg_ART)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND manifests "${file}")
  endforeach()
  list(LENGTH manifests count)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/art")
  if(count GREATER 1)
    if(arg_TEXTS)
      set(merged "${dir}/${symbol}.merged.json")
    else()
      set(merged "${dir}/${symbol}.json")
    endif()
    add_custom_command(
      OUTPUT "${merged}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
      COMMAND ${CMAKE_COMMAND} -DOUTPUT=${merged} "-DINPUTS=${manifests}" -P "${PROJECT_SOURCE_DIR}/cmake/MergeArt.cmake"
      DEPENDS ${manifests} "${PROJECT_SOURCE_DIR}/cmake/MergeArt.cmake"
      COMMENT "Merging the art of ${target}"
      VERBATIM)
  else()
    set(merged "${manifests}")
  endif()
  if(arg_TEXTS)
    get_filename_component(table "${arg_TEXTS}" ABSOLUTE)
    set(art "${dir}/${symbol}.json")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${table}")
    add_custom_command(
      OUTPUT "${art}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
      COMMAND vortalis-texts --table "${table}" --in "${merged}" --out "${art}"
      DEPENDS "${merged}" "${table}" vortalis-texts
      COMMENT "Putting the texts of ${rel} into the art of ${target}"
      VERBATIM)
  else()
    set(art "${merged}")
  endif()
  file(RELATIVE_PATH art_name "${PROJECT_SOURCE_DIR}" "${art}")
  list(GET manifests 0 first)
  get_filename_component(art_folder "${first}" DIRECTORY)
  if(IS_DIRECTORY "${art_folder}/art")
    set(art_folder "${art_folder}/art")
  endif()
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS "${art_folder}/*.svg" "${art_folder}/*.png")
  set(preparsed "${dir}/${symbol}.art")
  add_custom_command(
    OUTPUT "${preparsed}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND vortalis-art --in "${art}" --out "${preparsed}" --name "${art_name}" --pictures "${art_folder}"
    DEPENDS "${art}" vortalis-art ${pictures}
    COMMENT "Pre-parsing the art of ${target}"
    VERBATIM)
  vortalis_embed(${target} ${symbol} "${preparsed}" "${art_name}")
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

# vortalis_package_host(TARGET [FRONT_END_MODULE]): TARGET (an executable)
# carries the whole platform and exports its symbols, so that the packages it
# opens bind to it. Use it instead of linking vortalis_platform directly. The
# renderer and the desktop window come linked in, or with FRONT_END_MODULE from
# the modules vortalis_sdl.so and vortalis_desktop.so beside the executable when first needed.
function(vortalis_package_host target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FRONT_END_MODULE" "" "")
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vortalis_platform>")
  if(NOT arg_FRONT_END_MODULE)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,vortalis_sdl>")
  endif()
endfunction()

# vortalis_package(NAME <name> SOURCES <file>... [ART <manifest.json>...] [TEXTS <table.tsv>] [TEST]
#                  [TARGET <target>] [OUTPUT_DIRECTORY <dir>])
# Builds the package <name>.so. One of its sources uses VORTALIS_PACKAGE()
# (platform/package_api.hpp); its ART manifests, merged, with the texts of its
# TEXTS table (vortalis_embed_art), are embedded and registered with it. A shipped package goes to ${CMAKE_BINARY_DIR}/packages, beside the
# executable, is built with it and installed beside it; a TEST package goes to
# ${CMAKE_BINARY_DIR}/test_packages and is neither. The build target is named
# <name> unless TARGET names it otherwise (so that two packages of one name can
# be built into different folders); OUTPUT_DIRECTORY puts the module into
# another folder.
function(vortalis_package)
  cmake_parse_arguments(PARSE_ARGV 0 arg "TEST" "NAME;TARGET;OUTPUT_DIRECTORY;TEXTS" "SOURCES;ART")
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
  # Calls to the module's own functions (the inline ones of the platform's
  # headers included) bind inside it when it is linked, not by name when it is
  # opened: fewer symbols for the loader to look up. Data still binds by name,
  # so the statics of inline functions stay the executable's one copy.
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
  if(arg_ART)
    string(MAKE_C_IDENTIFIER "vortalis_art_${target}" art_symbol)
    vortalis_embed_art(${target} ${art_symbol} ART ${arg_ART} TEXTS ${arg_TEXTS})
    target_compile_definitions(${target} PRIVATE VORTALIS_PACKAGE_ART=${art_symbol})
  endif()

  if(NOT arg_TEST)
    add_dependencies(vortalis_packages ${target})
    install(TARGETS ${target} LIBRARY DESTINATION "${VORTALIS_INSTALL_DIR}/packages")
  endif()
endfunction()
