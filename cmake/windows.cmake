# The Windows game (mingw-w64 on Debian, cmake/mingw-w64-x86_64.cmake): the SDL back-end with
# Windows' own files (cmake/sources.cmake), SDL2 and libepoxy static from TAVRELLE_WINDOWS_DEPS,
# the data of a native build's run directory, and the unit tests for Wine. Included by the
# top-level CMakeLists; scripts/windows.sh drives it.
#   tavrelle.exe in run/ with the data; target windows_downloads: the zip and the installer
set(TAVRELLE_NATIVE_RUN_DIR ${CMAKE_SOURCE_DIR}/build/run CACHE PATH
  "A native build's run directory: the shader containers and Data/ the Windows game ships")
set(TAVRELLE_NATIVE_ICONS ${CMAKE_SOURCE_DIR}/build/icons CACHE PATH "A native build's icons (the icon tool's)")
set(TAVRELLE_WINDOWS_OUT ${CMAKE_BINARY_DIR} CACHE PATH "Where the zip and the installer are written")
if(NOT EXISTS ${TAVRELLE_NATIVE_RUN_DIR}/Data/Textures OR NOT EXISTS ${TAVRELLE_NATIVE_ICONS})
  message(FATAL_ERROR "No game data in ${TAVRELLE_NATIVE_RUN_DIR}: build the native game first (scripts/windows.sh does)")
endif()

# One .exe that needs only Windows' own DLLs: the C and C++ runtimes, winpthreads, SDL2 and
# libepoxy linked in. (A DLL build that misses one exits 53 without a word.)
add_link_options(-static $<$<CONFIG:Release>:-s>)
find_package(SDL2 REQUIRED CONFIG)
find_library(TAVRELLE_EPOXY NAMES libepoxy.a REQUIRED)  # by name: never an import library
find_path(TAVRELLE_EPOXY_INCLUDE epoxy/gl.h REQUIRED)
add_library(epoxy_static INTERFACE)
target_link_libraries(epoxy_static INTERFACE ${TAVRELLE_EPOXY} opengl32)
target_include_directories(epoxy_static INTERFACE ${TAVRELLE_EPOXY_INCLUDE})
# The user's folders (SHGetKnownFolderPath) and the sound devices' count.
target_link_libraries(platform_desktop PUBLIC shell32 ole32 uuid)

add_library(platform_gles OBJECT ${TAVRELLE_PLATFORM_GLES})
target_include_directories(platform_gles PRIVATE src/platform/sdl/include)
target_link_libraries(platform_gles PUBLIC platform_common epoxy_static)

add_library(platform_sdl STATIC ${TAVRELLE_PLATFORM_SDL})
target_link_libraries(platform_sdl PUBLIC platform_common PRIVATE platform_desktop platform_gles SDL2::SDL2-static
                      epoxy_static winmm)

add_library(tavrelle_main OBJECT ${TAVRELLE_MAIN_SOURCE})
target_link_libraries(tavrelle_main PUBLIC tavrelle_game)

# The run directory: the native build's shader containers and Data/, beside the .exe.
file(GLOB TAVRELLE_SHADER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shaders/*.vert ${CMAKE_SOURCE_DIR}/shaders/*.frag)
set(TAVRELLE_RUN_FILES)
foreach(source ${TAVRELLE_SHADER_SOURCES})
  get_filename_component(name ${source} NAME)
  list(APPEND TAVRELLE_RUN_FILES ${name})
endforeach()
add_custom_target(game_data ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TAVRELLE_NATIVE_RUN_DIR}/Data ${TAVRELLE_RUN_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -E chdir ${TAVRELLE_NATIVE_RUN_DIR} ${CMAKE_COMMAND} -E copy ${TAVRELLE_RUN_FILES} ${TAVRELLE_RUN_DIR}
  COMMENT "The native build's data into the Windows run directory")

# The .exe's resources: the icon (the native icon tool's pictures in one .ico), the version, and
# a manifest (UTF-8 as the process's code page, Windows 10 and 11 as its systems).
find_program(TAVRELLE_CONVERT convert REQUIRED)
set(TAVRELLE_ICO ${CMAKE_BINARY_DIR}/tavrelle.ico)
add_custom_command(OUTPUT ${TAVRELLE_ICO}
  COMMAND ${TAVRELLE_CONVERT} ${TAVRELLE_NATIVE_ICONS}/hicolor/256x256/apps/tavrelle.png
    -define icon:auto-resize=256,128,64,48,32,16 ${TAVRELLE_ICO}
  DEPENDS ${TAVRELLE_NATIVE_ICONS}/hicolor/256x256/apps/tavrelle.png
  COMMENT "The icon for Windows")
set(TAVRELLE_WINDOWS_SOURCE ${CMAKE_SOURCE_DIR}/packaging/windows)
configure_file(${TAVRELLE_WINDOWS_SOURCE}/tavrelle.rc.in ${CMAKE_BINARY_DIR}/tavrelle.rc @ONLY)
configure_file(${TAVRELLE_WINDOWS_SOURCE}/tavrelle.manifest ${CMAKE_BINARY_DIR}/tavrelle.manifest COPYONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/tavrelle.rc PROPERTIES
  OBJECT_DEPENDS "${TAVRELLE_ICO};${CMAKE_BINARY_DIR}/tavrelle.manifest")

# A windowed program (no console of its own; windows/process.cpp writes to the one it was
# started from), whose export table holds the two hybrid-graphics symbols (src/app/main.cpp).
add_executable(tavrelle WIN32 ${CMAKE_BINARY_DIR}/tavrelle.rc)
target_link_libraries(tavrelle PRIVATE tavrelle_main tavrelle_game platform_sdl)
set_target_properties(tavrelle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAVRELLE_RUN_DIR})
add_dependencies(tavrelle game_data)

# The replay player, for the hashes of the saved input scripts under Wine.
add_subdirectory(tools/replay)

# The unit tests on the headless back-end, run under Wine (label windows). Left out, as in the
# browser's build (cmake/wasm_tests.cmake): the cases that start programs (a child process
# through fork) and the Linux desktop's folders and settings file (XDG, setenv, fork), which are
# Linux's own files; Windows' own are tried by the Windows phase on the real game.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set(TAVRELLE_WINDOWS_TEST_SOURCES ${TAVRELLE_UNIT_TEST_SOURCES})
list(FILTER TAVRELLE_WINDOWS_TEST_SOURCES EXCLUDE REGEX
  "/tests/(app/bad_data|scene/missing_files|app/settings/player_settings|app/settings/settings_keeping|platform/screenshot|platform/user_dirs)_test\\.cpp$")
set(TAVRELLE_WINDOWS_TEST_SUPPORT ${TAVRELLE_TEST_SUPPORT_SOURCES})
list(FILTER TAVRELLE_WINDOWS_TEST_SUPPORT EXCLUDE REGEX "/run_program\\.cpp$")
add_executable(tavrelle_tests ${CMAKE_SOURCE_DIR}/tests/main.cpp ${TAVRELLE_WINDOWS_TEST_SOURCES}
               ${TAVRELLE_WINDOWS_TEST_SUPPORT})
target_include_directories(tavrelle_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tavrelle_tests PRIVATE tavrelle_replay_runner tavrelle_game platform_headless gtest)
target_precompile_headers(tavrelle_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/windows/posix_compat.h <gtest/gtest.h>
                          <filesystem> <functional> <string> <vector>)
add_dependencies(tavrelle_tests game_data)
target_compile_definitions(tavrelle_tests PRIVATE TAVRELLE_TEST_DIR="${CMAKE_SOURCE_DIR}/tests"
                           TAVRELLE_HEADLESS_BINARY="tavrelle_headless" TAVRELLE_REPLAY_BINARY="tavrelle_replay"
                           TAVRELLE_RUN_DIR="${TAVRELLE_RUN_DIR}"
                           TAVRELLE_PAGE_CONTROLS="${TAVRELLE_NATIVE_RUN_DIR}/../page/controls.html"
                           TAVRELLE_PAGE_BUTTONS="${TAVRELLE_NATIVE_RUN_DIR}/../page/buttons.html")

enable_testing()
# Under Wine, in shards that ctest -j spreads over the cores; WINEPREFIX comes from the caller
# (tests/windows/windows.sh makes one of its own).
find_program(TAVRELLE_WINE wine REQUIRED)
# Left out under Wine besides the files above: the frame's draw fingerprints, which are the
# native build's (Windows' maths library rounds the camera's sines in other last bits, as the
# browser's does), and two death tests whose expected messages are Linux's: the font's holds a
# path that Windows writes with backslashes, which GoogleTest's simple regular expressions on
# Windows read as escapes, and the painter's, whose death child on Windows (a new process, not a
# fork) dies before the message.
set(TAVRELLE_WINDOWS_TEST_FILTER
  "-FrameDrawsTest.*:FontFiles.MissingOrMalformedFileEndsTheProgram:PainterFiles.MissingProgramEndsTheProgram")
set(TAVRELLE_WINDOWS_TEST_SHARDS 6)
math(EXPR last_shard "${TAVRELLE_WINDOWS_TEST_SHARDS} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME windows_unit_tests_${shard} COMMAND ${TAVRELLE_WINE} $<TARGET_FILE:tavrelle_tests> --gtest_filter=${TAVRELLE_WINDOWS_TEST_FILTER}
           WORKING_DIRECTORY ${TAVRELLE_RUN_DIR})
  set_tests_properties(windows_unit_tests_${shard} PROPERTIES LABELS windows TIMEOUT 120
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${TAVRELLE_WINDOWS_TEST_SHARDS};GTEST_SHARD_INDEX=${shard};WINEDEBUG=-all,err+all")
endforeach()

include(cmake/windows_downloads.cmake)
