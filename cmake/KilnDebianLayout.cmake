# Run by CPack on the staged package, before it is packed: turns the prefix install's layout into
# the one Debian expects of a game. A prefix install keeps bin/ and its plain man page.
set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${_root}/bin/kiln)
  message(FATAL_ERROR "the staged package has no ${_root}/bin/kiln")
endif()

function(kiln_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _failed ERROR_VARIABLE _error)
  if(_failed)
    message(FATAL_ERROR "${ARGN} failed: ${_error}")
  endif()
endfunction()

# Games live in /usr/games; the pack is found from there as from bin/ (../share/kiln).
file(MAKE_DIRECTORY ${_root}/games)
file(RENAME ${_root}/bin/kiln ${_root}/games/kiln)
file(REMOVE_RECURSE ${_root}/bin)

# The symbols go into a file in the build folder, which a debugger finds through the link.
set(_symbols ${CPACK_KILN_SYMBOLS_FILE})
kiln_run(objcopy --only-keep-debug ${_root}/games/kiln ${_symbols})
kiln_run(strip --strip-unneeded --remove-section=.comment --remove-section=.note
  ${_root}/games/kiln)
get_filename_component(_symbols_dir ${_symbols} DIRECTORY)
get_filename_component(_symbols_name ${_symbols} NAME)
execute_process(COMMAND objcopy --add-gnu-debuglink=${_symbols_name} ${_root}/games/kiln
  WORKING_DIRECTORY ${_symbols_dir} RESULT_VARIABLE _failed)
if(_failed)
  message(FATAL_ERROR "the link to ${_symbols} cannot be added")
endif()

file(GLOB _entries ${_root}/share/applications/*.desktop)
foreach(_entry_file IN LISTS _entries)
  file(READ ${_entry_file} _entry)
  string(REGEX REPLACE "\nExec=kiln" "\nExec=/usr/games/kiln" _entry "${_entry}")
  file(WRITE ${_entry_file} "${_entry}")
endforeach()

set(KILN_VERSION ${CPACK_PACKAGE_VERSION})
set(KILN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# Manual pages and changelogs compressed as dpkg's tools would: no name, no time stamp.
set(_doc ${_root}/share/doc/kiln)
file(MAKE_DIRECTORY ${_doc})
configure_file(${CPACK_KILN_DEBIAN_DIR}/changelog.in ${_doc}/changelog @ONLY)
foreach(_file ${_root}/share/man/man6/kiln.6 ${_doc}/changelog)
  kiln_run(gzip -9nf ${_file})
endforeach()

# The copyright file lists the fonts' licences in full, as their packages give them.
configure_file(${CPACK_KILN_DEBIAN_DIR}/copyright.in ${_doc}/copyright @ONLY)
file(READ ${CPACK_KILN_FALLBACK_FONT_COPYRIGHT} _fallback)
# Semicolons in the texts would split CMake's list: kept aside as another character.
string(REPLACE ";" "\x1f" _fallback "${_fallback}")
string(REGEX REPLACE "\n\n+" ";" _paragraphs "${_fallback}")
foreach(_paragraph IN LISTS _paragraphs)
  string(REPLACE "\x1f" ";" _paragraph "${_paragraph}")
  # The package's GPL covers only its own packaging, which the game does not carry.
  if(_paragraph MATCHES "^License: " AND NOT _paragraph MATCHES "^License: GPL")
    file(APPEND ${_doc}/copyright "\n${_paragraph}\n")
  endif()
endforeach()
file(CHMOD_RECURSE ${_doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
