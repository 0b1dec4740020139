# Resource folders are read from an index, because an Android package cannot be listed.
#
#   tessaron_resource_index(<target> <folder>...)
#       after <target> is built, write <folder>/index.json for each folder
#   cmake -DFOLDER=<folder> -P cmake/ResourceIndex.cmake
#       write one index now
#
# The index is a JSON array of every file below the folder (sub-folders as "Sub/name"), sorted,
# the index itself left out.

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT FOLDER OR NOT IS_DIRECTORY "${FOLDER}")
    message(FATAL_ERROR "ResourceIndex: FOLDER is not a folder: '${FOLDER}'")
  endif()
  file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*")
  # Indexes of sub-folders (and a half-written one) are not resources.
  list(FILTER files EXCLUDE REGEX "(^|/)index\\.json(\\.tmp)?$")
  list(SORT files)
  set(json "[")
  set(separator "")
  foreach(f ${files})
    string(REPLACE "\\" "\\\\" f "${f}")
    string(REPLACE "\"" "\\\"" f "${f}")
    string(APPEND json "${separator}\n  \"${f}\"")
    set(separator ",")
  endforeach()
  string(APPEND json "\n]\n")
  file(WRITE "${FOLDER}/index.json.tmp" "${json}")
  file(RENAME "${FOLDER}/index.json.tmp" "${FOLDER}/index.json")
  return()
endif()

set(TESSARON_RESOURCE_INDEX_SCRIPT ${CMAKE_CURRENT_LIST_FILE} CACHE INTERNAL "")

function(tessaron_resource_index target)
  foreach(folder ${ARGN})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${TESSARON_RESOURCE_INDEX_SCRIPT}
      VERBATIM)
  endforeach()
endfunction()
