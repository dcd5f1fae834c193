# Writes the desktop entry TEMPLATE to ENTRY, with a command that starts PROGRAM by its full path.
cmake_minimum_required(VERSION 3.25)

# The format escapes twice: once within the quoted argument, and once more in the value as a whole.
string(REGEX REPLACE [[(["`$\])]] [[\\\1]] command "${PROGRAM}")
string(REPLACE [[\]] [[\\]] command "${command}")
string(REPLACE "%" "%%" command "${command}")
set(command "\"${command}\"")
configure_file("${TEMPLATE}" "${ENTRY}" @ONLY)
