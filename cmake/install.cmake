# The game finds its assets beside its executable, so both go into a folder of their own and bin/ gets a link.

include(GNUInstallDirs)
set(game_folder ${CMAKE_INSTALL_LIBEXECDIR}/brixolade)
cmake_path(RELATIVE_PATH game_folder BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE from_bin)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${from_bin}/brixolade ${PROJECT_BINARY_DIR}/launcher/brixolade SYMBOLIC)

install(TARGETS brixolade DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/launcher/ TYPE BIN)
install(FILES packaging/brixolade.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 64 128 256)
  set(icon icon_${size})
  if(size EQUAL 128)
    set(icon icon)  # also the window's own
  endif()
  install(FILES ${PROJECT_BINARY_DIR}/assets/Data/desktop/${icon}.png RENAME brixolade.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
