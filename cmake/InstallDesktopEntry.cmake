# Install step: the desktop entry, whose command and icon name the installed
# program by its absolute path, and the program's name in bin/.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(CHORDWELL_EXEC "${CMAKE_INSTALL_PREFIX}/${CHORDWELL_INSTALL_DIR}/chordwell")
set(CHORDWELL_ICON "${CMAKE_INSTALL_PREFIX}/${CHORDWELL_INSTALL_DIR}/resources/PianoIcon0.png")
configure_file("${CHORDWELL_DESKTOP_TEMPLATE}" "${root}/share/applications/chordwell.desktop" @ONLY)
message(STATUS "Installing: ${root}/share/applications/chordwell.desktop")
file(MAKE_DIRECTORY "${root}/bin")
file(RELATIVE_PATH target "${root}/bin" "${root}/${CHORDWELL_INSTALL_DIR}/chordwell")
file(CREATE_LINK "${target}" "${root}/bin/chordwell" SYMBOLIC)
message(STATUS "Installing: ${root}/bin/chordwell -> ${target}")
foreach(i RANGE 0 6)
  file(MAKE_DIRECTORY "${root}/${CHORDWELL_INSTALL_DIR}/ScoreBox/Score0${i}")
endforeach()
