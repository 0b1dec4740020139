# Plays level 2 of location 1 to its end three times with one seed: each run must exit 0 with a JSON
# line whose result is decided, and the two runs that found the pack unpacked must agree.
file(REMOVE_RECURSE ${DATA})
foreach(run 1 2 3)
  execute_process(COMMAND ${TESSARON} --until-end --no-draw --level 1 2 --seed 11 --data-dir ${DATA}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} exited ${code}:\n${out}\n${err}")
  endif()
  if(NOT out MATCHES "^{\"location\": 1, \"level\": 2, \"seed\": 11, \"result\": \"(won|lost)\", \"game_seconds\": [0-9.]+, \"balls_lost\": [0-9]+, \"health_left\": -?[0-9]+, \"crystals\": [0-9]+, \"blocks_left\": [0-9]+, \"turrets_left\": [0-9]+, \"errors\": 0}\n$")
    message(FATAL_ERROR "run ${run} printed:\n${out}")
  endif()
  set(line${run} "${out}")
endforeach()
# The first run unpacked the pack; the next two start alike.
if(NOT line2 STREQUAL line3)
  message(FATAL_ERROR "one seed, two outcomes:\n${line2}${line3}")
endif()
