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
