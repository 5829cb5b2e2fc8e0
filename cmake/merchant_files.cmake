# Part of the install step: copies each of the merchant's files that the installed folder does not hold yet.
# Expects korvel_served, the assembled folder, and korvel_merchant_files, paths within it that may hold "*".
# file(INSTALL) adds DESTDIR itself.
set(destination "${CMAKE_INSTALL_PREFIX}/files")
set(installed "$ENV{DESTDIR}${destination}")
foreach(pattern IN LISTS korvel_merchant_files)
  file(GLOB shipped RELATIVE "${korvel_served}" "${korvel_served}/${pattern}")
  foreach(path IN LISTS shipped)
    if(EXISTS "${installed}/${path}")
      message(STATUS "Kept the merchant's: ${installed}/${path}")
    else()
      get_filename_component(folder "${destination}/${path}" DIRECTORY)
      file(INSTALL "${korvel_served}/${path}" DESTINATION "${folder}" MESSAGE_NEVER)
    endif()
  endforeach()
endforeach()
