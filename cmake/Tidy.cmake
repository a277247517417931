# The tidy target: clang-tidy with the repository's .clang-tidy over the .cpp files of the
# libraries named in TK_TIDY_LIBRARIES, with this build's compile_commands.json.
find_program(CLANG_TIDY_PROGRAM clang-tidy)
if(NOT CLANG_TIDY_PROGRAM)
  return()
endif()
set(tk_tidy_sources)
foreach(library IN LISTS TK_TIDY_LIBRARIES)
  get_target_property(sources ${library} SOURCES)
  get_target_property(dir ${library} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND tk_tidy_sources ${source})
    endif()
  endforeach()
endforeach()
add_custom_target(tidy
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/tidy.sh ${CLANG_TIDY_PROGRAM} ${CMAKE_BINARY_DIR} ${tk_tidy_sources}
  COMMENT "Running clang-tidy on ${TK_TIDY_LIBRARIES}"
  VERBATIM)
# Generated headers (moc) must exist before a source that includes them is checked.
add_dependencies(tidy ${TK_TIDY_LIBRARIES})
