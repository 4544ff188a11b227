# Run by `cmake --install` (dataDir, icons, iconSizes and staging set by the
# caller): writes the desktop entry of each program for the program folder
# being installed, the install prefix, into staging and installs it with the
# icons into the applications and icons folders of the data folder.
#
# The data folder: the environment's SUITE_DESKTOP_DATA_DIR, else the cache's
# dataDir (relative: in the prefix), else one that a desktop's menu reads
# (XDG_DATA_DIRS defaults to /usr/local/share:/usr/share, XDG_DATA_HOME to
# ~/.local/share): the prefix's share for /usr and /usr/local, /usr/local/share
# when root installs elsewhere (the default /opt/tarvisk-morrek), else the
# installing user's own data folder.

# Exec: the program's path as one quoted argument (the quoting of an Exec
# argument, then the escaping of a string value, as desktop entries have them).
function(quoted_argument path out)
  foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" path "${path}")
  endforeach()
  string(REPLACE "\\" "\\\\" path "${path}")
  string(REPLACE "%" "%%" path "${path}")
  set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

set(folder "${CMAKE_INSTALL_PREFIX}")
string(REPLACE "\\" "\\\\" folderValue "${folder}")
if(DEFINED ENV{SUITE_DESKTOP_DATA_DIR} AND NOT "$ENV{SUITE_DESKTOP_DATA_DIR}" STREQUAL "")
  set(dataDir "$ENV{SUITE_DESKTOP_DATA_DIR}")
endif()
if(dataDir STREQUAL "")
  execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(folder STREQUAL "/usr" OR folder STREQUAL "/usr/local")
    set(dataDir "${folder}/share")
  elseif(user STREQUAL "0")
    set(dataDir "/usr/local/share")
  elseif(DEFINED ENV{XDG_DATA_HOME} AND IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
    set(dataDir "$ENV{XDG_DATA_HOME}")
  else()
    set(dataDir "$ENV{HOME}/.local/share")
  endif()
elseif(NOT IS_ABSOLUTE "${dataDir}")
  set(dataDir "${CMAKE_INSTALL_PREFIX}/${dataDir}")
endif()
set(applications "${dataDir}/applications")

set(programs tarvisk-morrek-db kiravel-db solvane-db ulmeno-db feskari-db)
set(tarvisk-morrek-db_name "Tarvisk Morrek DB")
set(tarvisk-morrek-db_comment "Buckling strength of plated steel structures after DNV-RP-C201: the suite's check programs")
set(kiravel-db_name "Kiravel DB")
set(kiravel-db_comment "Buckling and scantling check of a stiffened panel after DNV-RP-C201")
set(solvane-db_name "Solvane DB")
set(solvane-db_comment "Buckling and scantling check of a girder carrying a stiffened plate after DNV-RP-C201")
set(ulmeno-db_name "Ulmeno DB")
set(ulmeno-db_comment "Buckling check of an unstiffened plate field after DNV-RP-C201")
set(feskari-db_name "Feskari DB")
set(feskari-db_comment "Buckling check of an outstand, a plate with one free edge, after DNV-RP-C201")

file(MAKE_DIRECTORY "${staging}")
set(entries)
foreach(program IN LISTS programs)
  quoted_argument("${folder}/${program}" exec)
  file(WRITE "${staging}/${program}.desktop"
"[Desktop Entry]
Type=Application
Name=${${program}_name}
Comment=${${program}_comment}
Exec=${exec}
Path=${folderValue}
Icon=${program}
Terminal=false
Categories=Science;Engineering;
")
  list(APPEND entries "${staging}/${program}.desktop")
endforeach()
file(INSTALL ${entries} DESTINATION "${applications}")
foreach(size IN LISTS iconSizes)
  file(INSTALL "${icons}/${size}x${size}" DESTINATION "${dataDir}/icons/hicolor")
endforeach()
