# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every executable lies in the build folder itself, beside assets/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules depend on wrapping integers and on floats that round alike on every machine.
add_compile_options(-fwrapv -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these falsely inside the standard library once it optimises.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                      -Wno-maybe-uninitialized $<$<CONFIG:Release>:-Wno-use-after-free>)
endif()

set(BRIXOLADE_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")
if(BRIXOLADE_SANITIZERS)
  add_compile_options(-fsanitize=${BRIXOLADE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BRIXOLADE_SANITIZERS})
endif()

# Coverage for libFuzzer everywhere; only the fuzz targets link its main (see tests/fuzz).
option(BRIXOLADE_FUZZING "Build the fuzz targets for libFuzzer, which needs clang" OFF)
if(BRIXOLADE_FUZZING)
  # Clang 14 cannot emit the function-type checks of a coroutine that also counts coverage.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Unlike GCC, clang leaves the atomics that are not free of locks to this library.
  link_libraries(atomic)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# Each function and each piece of data in a section of its own, so that the linker leaves out of the game what
# nothing in it reaches (0.9 MiB of code and tables, which the kernel would otherwise map in beside what runs). The
# checked builds keep everything.
string(PREPEND CMAKE_CXX_FLAGS_RELEASE "-ffunction-sections -fdata-sections ")
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections>)

find_program(MOLD mold)
if(MOLD)
  # The compiler moves code that seldom runs (errors, throws) and code that runs once at start into sections of
  # their own. Without this option mold spreads them through the rest, and since the kernel maps an executable's
  # pages in blocks around each page that runs, the cold code took 0.6 MiB of resident memory beside the hot.
  add_link_options(-fuse-ld=mold LINKER:-z,keep-text-section-prefix)
endif()

# Thin archives only point at their object files, which makes relinking after a small change quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
