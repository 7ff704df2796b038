# Run at every build (cmake -P): writes the source tree's commit into OUT, touching the file only
# when the commit changed, so an unchanged tree rebuilds nothing.
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12 --match=NoTagsWanted
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
endif()
file(CONFIGURE OUTPUT ${OUT} CONTENT "// Generated at build time.\nnamespace squadgun {\nextern const char* const kBuildCommit = \"${commit}\";\n}\n" @ONLY)
