# The served folder, assembled beside the programs, and the install step.

file(GLOB_RECURSE served_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/client/* ${PROJECT_SOURCE_DIR}/files/* ${PROJECT_SOURCE_DIR}/scripts/files/*)
# Rewritten only when the list changes, so that a removed file leaves the folder too.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/files.list CONTENT "${served_sources}")

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/files/client/pellith.js
  COMMAND scripts/setup.sh npm
  COMMAND node scripts/files/assemble.js ${PROJECT_BINARY_DIR}/files
  DEPENDS ${served_sources} ${PROJECT_BINARY_DIR}/files.list ${PROJECT_SOURCE_DIR}/package-lock.json
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Assembling the served folder"
  VERBATIM)
add_custom_target(served_files ALL DEPENDS ${PROJECT_BINARY_DIR}/files/client/pellith.js)

foreach(program korvel korvel-gallery)
  if(TARGET ${program})
    add_dependencies(${program} served_files)
  endif()
endforeach()

install(PROGRAMS ${PROJECT_BINARY_DIR}/korvel DESTINATION .)
# The configuration belongs to the deployment; the server writes one at its first start. The merchant's own
# files are laid down only where they are missing, so that an upgrade keeps the merchant's branding; all the
# others are the program's, and an upgrade replaces them.
set(merchant_files favicon.ico themes/theme_active.ini images/QOV_Images/*)
set(excluded PATTERN Korvel_cfg.ini EXCLUDE)
foreach(pattern IN LISTS merchant_files)
  string(REPLACE "*" "[^/]*" pattern "${pattern}")
  string(REPLACE "." "\\." pattern "${pattern}")
  list(APPEND excluded REGEX "/files/${pattern}$" EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/files DESTINATION . MESSAGE_NEVER ${excluded})
install(CODE "set(korvel_served \"${PROJECT_BINARY_DIR}/files\")
set(korvel_merchant_files \"${merchant_files}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/merchant_files.cmake)
