# Builds the Debian package and checks what it holds and names: the game, every asset, the menu entry and icons, the
# manual page and metainfo, the libraries' packages as dependencies, and nothing of the build's own tools.
# usage: cmake -DBUILD=build-folder -DCPACK=cpack -DVERSION=x.y -DSCRATCH=folder -P package.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
run(${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${SCRATCH})
file(GLOB package ${SCRATCH}/brixolade_*_*.deb)
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${SCRATCH}, found: ${package}")
endif()

run(dpkg-deb --contents ${package})
string(REGEX MATCHALL "\\./[^\n]*" entries "${out}")
list(TRANSFORM entries REPLACE " -> .*$" "")
list(TRANSFORM entries REPLACE "/$" "")
set(wanted usr/bin/brixolade usr/libexec/brixolade/brixolade
    usr/share/applications/net.brixolade.Brixolade.desktop usr/share/metainfo/net.brixolade.Brixolade.metainfo.xml
    usr/share/man/man6/brixolade.6.gz)
foreach(size 32 64 128 256)
  list(APPEND wanted usr/share/icons/hicolor/${size}x${size}/apps/brixolade.png)
endforeach()
file(GLOB_RECURSE assets LIST_DIRECTORIES false RELATIVE ${BUILD} ${BUILD}/assets/*)
list(TRANSFORM assets PREPEND usr/libexec/brixolade/)
foreach(path IN LISTS wanted assets)
  if(NOT "./${path}" IN_LIST entries)
    message(SEND_ERROR "the package lacks ${path}")
  endif()
endforeach()
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^\\./usr(/|$)" OR entry MATCHES "brixolade-(lab|content)|_tests$")
    message(SEND_ERROR "the package should not hold ${entry}")
  endif()
endforeach()

run(dpkg-deb --field ${package} Depends)
foreach(dependency libsdl2-2.0-0 libsdl2-image-2.0-0 libopenal1 libvorbisfile3 libfreetype6 libcurl4 libsqlite3-0
                   libgles2 libgl1 libegl1 libgl1-mesa-dri fonts-vlgothic tzdata)
  if(NOT out MATCHES "(^|, )${dependency}( |,|\n|$)")
    message(SEND_ERROR "the package does not depend on ${dependency}: ${out}")
  endif()
endforeach()
if(out MATCHES "-dev( |,|\n|$)")
  message(SEND_ERROR "the package depends on a development package: ${out}")
endif()

# The installed game runs from the folder it is unpacked in, through its link in bin.
run(dpkg-deb --extract ${package} ${SCRATCH}/root)
run(${SCRATCH}/root/usr/bin/brixolade --version)
if(NOT out STREQUAL "Brixolade ${VERSION}\n")
  message(SEND_ERROR "the unpacked game says: ${out}")
endif()
# Without a display it gets as far as opening one, past the check of every installed file against its list.
file(MAKE_DIRECTORY ${SCRATCH}/home)
execute_process(COMMAND env -i HOME=${SCRATCH}/home ${SCRATCH}/root/usr/bin/brixolade
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "^brixolade: cannot open the display")
  message(SEND_ERROR "the unpacked game did not reach the display (${status}): ${out}${err}")
endif()
run(appstreamcli validate --no-net ${SCRATCH}/root/usr/share/metainfo/net.brixolade.Brixolade.metainfo.xml)
