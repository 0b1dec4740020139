# `levels verify --verdicts FILE` records what it played: two levels of location 1 with the three
# seeds of a verdict become two entries of a new file, each with a result, the game seconds and
# the balls lost per seed; a run with another number of seeds is refused and writes nothing.
file(REMOVE_RECURSE ${OUT})
set(file ${OUT}/verdicts.json)
execute_process(COMMAND ${LEVELS} verify --location 1 --levels 2,3 --seeds 2 --jobs 2 --out ${OUT}/two
                        --verdicts ${file}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0 OR EXISTS ${file})
  message(FATAL_ERROR "two seeds were recorded as a verdict (exit ${code}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${LEVELS} verify --location 1 --levels 2,3 --seeds 3 --jobs 3 --out ${OUT}/three
                        --verdicts ${file}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "verify exited ${code}:\n${out}\n${err}")
endif()
file(STRINGS ${file} lines REGEX "\"results\": \"[wlu][wlu][wlu]\", \"seconds\": \\[[0-9.]+,[0-9.]+,[0-9.]+\\], \"balls\": \\[[0-9]+,[0-9]+,[0-9]+\\]")
list(LENGTH lines entries)
if(NOT entries EQUAL 2)
  file(READ ${file} text)
  message(FATAL_ERROR "expected two verdicts, found ${entries}:\n${text}")
endif()
