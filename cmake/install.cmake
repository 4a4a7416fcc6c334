# The game finds its assets beside its executable, so both go into a folder of their own and bin/ gets a link.

include(GNUInstallDirs)
set(game_folder ${CMAKE_INSTALL_LIBEXECDIR}/brixolade)
cmake_path(RELATIVE_PATH game_folder BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR} OUTPUT_VARIABLE from_bin)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/launcher)
file(CREATE_LINK ${from_bin}/brixolade ${PROJECT_BINARY_DIR}/launcher/brixolade SYMBOLIC)

install(TARGETS brixolade DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION ${game_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/launcher/ TYPE BIN)
install(FILES packaging/net.brixolade.Brixolade.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/net.brixolade.Brixolade.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 64 128 256)
  set(icon icon_${size})
  if(size EQUAL 128)
    set(icon icon)  # also the window's own
  endif()
  install(FILES ${PROJECT_BINARY_DIR}/assets/Data/desktop/${icon}.png RENAME brixolade.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page is made from --help.
set(man_page ${PROJECT_BINARY_DIR}/brixolade.6)
add_custom_command(OUTPUT ${man_page}.gz
                   COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:brixolade> -DVERSION=${PROJECT_VERSION}
                           -DOUT=${man_page} -P ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
                   COMMAND gzip -9nf ${man_page}
                   DEPENDS brixolade ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake VERBATIM)
add_custom_target(man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
