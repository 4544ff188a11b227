# Run by `cmake --install` (dataDir and staging set by the caller): writes the
# desktop entry of each program for the program folder being installed, the
# install prefix, into staging and installs it into dataDir/applications.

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
if(IS_ABSOLUTE "${dataDir}")
  set(applications "${dataDir}/applications")
else()
  set(applications "${CMAKE_INSTALL_PREFIX}/${dataDir}/applications")
endif()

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
