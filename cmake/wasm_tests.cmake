# The headless back-end's unit tests and the colony timing, compiled to wasm32 and run in node
# (ctest label "wasm"). Same sources as the native build: what differs is a 32-bit size_t and
# long, and the alignment of wasm32. The data comes from a native build's run folder, read in
# place through node's file system.
set(TAVRELLE_NATIVE_RUN_DIR ${CMAKE_SOURCE_DIR}/build/run CACHE PATH
    "Run folder of a native build: the generated data the tests load")
if(NOT EXISTS ${TAVRELLE_NATIVE_RUN_DIR}/Data)
  message(WARNING "No data in ${TAVRELLE_NATIVE_RUN_DIR}: build the native game first")
endif()

enable_testing()
# Node itself, not emcmake's emulator line: its --experimental-wasm-threads stops a newer node.
find_program(TAVRELLE_NODE NAMES node nodejs REQUIRED)

# GoogleTest from Debian's sources (libgtest-dev), compiled by emcc; no threads in node.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TAVRELLE_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Node runs the programs: files straight from the disk, the module compiled synchronously (the
# asynchronous path of this Emscripten fetches a file path, which node's fetch refuses), the
# exit code passed on, and node's environment handed to the program.
set(WASM_NODE_LINK_OPTIONS -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
    -sALLOW_MEMORY_GROWTH=1 --pre-js ${CMAKE_SOURCE_DIR}/tests/wasm/node_env.js)

# The native build's unit tests (cmake/sources.cmake); tests/main.cpp: every test starts from a
# clean headless back-end, as natively.
add_executable(tavrelle_wasm_tests ${CMAKE_SOURCE_DIR}/tests/main.cpp ${TAVRELLE_UNIT_TEST_SOURCES}
               ${TAVRELLE_TEST_SUPPORT_SOURCES})
target_include_directories(tavrelle_wasm_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(tavrelle_wasm_tests PRIVATE tavrelle_replay_runner tavrelle_game platform_headless gtest)
# Precompiled, which also puts it first in every file; GoogleTest parsed once for all of them.
target_precompile_headers(tavrelle_wasm_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/wasm/no_death_tests.h
                          <filesystem> <functional> <string> <vector>)
target_link_options(tavrelle_wasm_tests PRIVATE ${WASM_NODE_LINK_OPTIONS})
# What these tests ask of wasm32 is its sizes and alignment, not its speed: their own files and
# GoogleTest compile to plain objects rather than bitcode for the whole-program optimiser, and the
# link optimises the game's bitcode lightly. It took minutes at the page's -O3, now seconds.
target_compile_options(tavrelle_wasm_tests PRIVATE -fno-lto)
target_compile_options(gtest PRIVATE -fno-lto)
target_link_options(tavrelle_wasm_tests PRIVATE -O1 -Wl,--lto-O1)
set_target_properties(tavrelle_wasm_tests PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wasm/node_env.js)
# The game binaries named here are never started: the tests that start them are filtered out.
target_compile_definitions(tavrelle_wasm_tests PRIVATE TAVRELLE_TEST_DIR="${CMAKE_SOURCE_DIR}/tests"
                           TAVRELLE_HEADLESS_BINARY="tavrelle_headless" TAVRELLE_REPLAY_BINARY="tavrelle_replay"
                           TAVRELLE_RUN_DIR="${TAVRELLE_NATIVE_RUN_DIR}"
                           TAVRELLE_PAGE_CONTROLS="${TAVRELLE_NATIVE_PAGE_CONTROLS}"
                           TAVRELLE_PAGE_BUTTONS="${TAVRELLE_NATIVE_PAGE_BUTTONS}")

# Node cannot start other programs: the cases that run the game as a child process (bad data,
# missing files) stay with the native run. Screenshots are the desktop's (F12): they are written
# on a thread of their own, and this build has no threads. Death checks are left out by
# no_death_tests.h. The frame's draw fingerprints are those of the native build: its maths
# library rounds the camera's sines in other last bits than this one's. The settings file is the
# desktop's (and its cases run as another user, which needs fork).
set(WASM_TEST_FILTER "-EveryKindOfFile/BadDataTest.*:MissingFiles.*:Screenshot*:FrameDrawsTest.*:PlayerSettingsFile.*")
# Shards, so that ctest -j spreads the run over the cores like the native cases.
set(WASM_TEST_SHARDS 4)
math(EXPR last_shard "${WASM_TEST_SHARDS} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME wasm_unit_tests_${shard}
           COMMAND ${TAVRELLE_NODE} $<TARGET_FILE:tavrelle_wasm_tests>
                   --gtest_filter=${WASM_TEST_FILTER}
           WORKING_DIRECTORY ${TAVRELLE_NATIVE_RUN_DIR})
  set_tests_properties(wasm_unit_tests_${shard} PROPERTIES LABELS wasm
                       ENVIRONMENT "GTEST_TOTAL_SHARDS=${WASM_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()

# The colony update timed in node; scripts/bench-web.sh runs it beside its native build.
add_executable(colony_timing EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/programs/colony_timing.cpp)
target_link_libraries(colony_timing PRIVATE tavrelle_game platform_headless)
target_link_options(colony_timing PRIVATE ${WASM_NODE_LINK_OPTIONS})
set_target_properties(colony_timing PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wasm/node_env.js)
