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
# The configuration belongs to the deployment; the server writes one at its first start.
install(DIRECTORY ${PROJECT_BINARY_DIR}/files DESTINATION . MESSAGE_NEVER PATTERN Korvel_cfg.ini EXCLUDE)
