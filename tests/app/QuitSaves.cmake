# A window closed by the desktop (here: SIGTERM, which SDL turns into a quit event) saves the game
# on its way out, as a phone's move to the background does.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND timeout --preserve-status -s TERM 8 ${TESSARON} --level 1 1 --autoplay --data-dir ${DATA}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the game exited ${code}:\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "Manager: initialised")
  message(FATAL_ERROR "the level never started:\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "GameTimer: the app was paused")
  message(FATAL_ERROR "the game left without saving:\n${out}\n${err}")
endif()
