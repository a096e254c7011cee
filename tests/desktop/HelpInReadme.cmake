# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DGAME=path/to/lexora -DREADME=README.md -P HelpInReadme.cmake : the README shows the
# game's --help text exactly (as run by a player, with the program called "lexora").
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lexora --help failed (${status})")
endif()
string(REPLACE "Usage: ${GAME} " "Usage: lexora " help "${help}")
file(READ ${README} readme)
string(FIND "${readme}" "${help}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not show the current --help text; it is:\n${help}")
endif()
