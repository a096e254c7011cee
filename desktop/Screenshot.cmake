# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DGAME=lexora -DDATA=DIR -DOUT=FILE.png "-DOPTIONS=..." -P Screenshot.cmake: the game
# headless in a fresh data folder, its last frame written to OUT; its log stays out of the
# build's output unless the run fails.
file(REMOVE_RECURSE ${DATA})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${GAME} --headless --data-dir ${DATA} --screenshot ${OUT} ${options}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
file(REMOVE_RECURSE ${DATA})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The screenshot ${OUT} was not taken (${status}):\n${log}")
endif()
