# Runs the translation update on a copy of the kept .ts: the kept one is current when the copy
# comes out the same, byte for byte.
#   cmake -DLUPDATE=... -DOPTIONS=a|b|... -DSOURCES=list-file -DTS=kept.ts -DCOPY=copy.ts -P ...
string(REPLACE "|" ";" options "${OPTIONS}")
get_filename_component(dir "${COPY}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${TS}" "${COPY}")
execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCES}" -ts "${COPY}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
file(READ "${TS}" kept)
file(READ "${COPY}" updated)
if(failed OR NOT kept STREQUAL updated)
  message("${said}")
  execute_process(COMMAND diff -u "${TS}" "${COPY}")
  message(FATAL_ERROR "${TS} is not current: build the target vuxa_qt_lupdate and write the "
                      "English of its new entries.")
endif()
