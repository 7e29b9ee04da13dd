# The browser build (Emscripten): the same game, the same platform layer with the web back-end,
# and the data of a native build packed beside it. Included by the top-level CMakeLists.
#
#   emcmake cmake -S . -B build-wasm -DTAVRELLE_NATIVE_RUN_DIR=build/run -DTAVRELLE_WEB_DIR=build-web
#
# The page lands in TAVRELLE_WEB_DIR: index.html, tavrelle.js, tavrelle.wasm, tavrelle.data, and
# what makes it an installable app that plays offline: manifest.json, icon-192.png, icon-512.png
# (drawn by the native build's icon tool) and service-worker.js.
set(TAVRELLE_NATIVE_RUN_DIR ${CMAKE_SOURCE_DIR}/build/run CACHE PATH
  "A native build's run directory: the shader containers and Data/ the page packs")
set(TAVRELLE_WEB_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
set(TAVRELLE_NATIVE_PAGE_CONTROLS ${TAVRELLE_NATIVE_RUN_DIR}/../page/controls.html CACHE FILEPATH
  "The page's list of the controls, which the native build writes from the bindings table")
set(TAVRELLE_NATIVE_PAGE_BUTTONS ${TAVRELLE_NATIVE_RUN_DIR}/../page/buttons.html CACHE FILEPATH
  "The page's on-screen buttons, which the native build writes from the bindings table")
if(NOT EXISTS ${TAVRELLE_NATIVE_RUN_DIR}/Data/Textures OR NOT EXISTS ${TAVRELLE_NATIVE_PAGE_CONTROLS}
   OR NOT EXISTS ${TAVRELLE_NATIVE_PAGE_BUTTONS})
  message(FATAL_ERROR "No game data in ${TAVRELLE_NATIVE_RUN_DIR}: build the native game first (scripts/web.sh does)")
endif()

# The web back-end on the shared libraries (CMakeLists.txt, cmake/sources.cmake), with the same
# OpenGL ES device as the desktop's, here on Emscripten's WebGL 2 headers.
add_library(platform_gles OBJECT ${TAVRELLE_PLATFORM_GLES})
target_include_directories(platform_gles PRIVATE src/platform/web/include)
target_link_libraries(platform_gles PUBLIC platform_common)

add_library(platform_web STATIC ${TAVRELLE_PLATFORM_WEB})
target_include_directories(platform_web PRIVATE src/platform/web/include)
target_link_libraries(platform_web PUBLIC platform_common PRIVATE platform_gles)

# What the page packs: the twelve shader containers and Data/, by the paths the game opens.
file(GLOB TAVRELLE_SHADER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shaders/*.vert ${CMAKE_SOURCE_DIR}/shaders/*.frag)
set(TAVRELLE_PACKED_FILES)
# SHELL: keeps each option with its argument (CMake folds repeated options otherwise).
set(TAVRELLE_PACK_OPTIONS "SHELL:--preload-file ${TAVRELLE_NATIVE_RUN_DIR}/Data@/Data")
foreach(source ${TAVRELLE_SHADER_SOURCES})
  get_filename_component(name ${source} NAME)
  list(APPEND TAVRELLE_PACKED_FILES ${TAVRELLE_NATIVE_RUN_DIR}/${name})
  list(APPEND TAVRELLE_PACK_OPTIONS "SHELL:--preload-file ${TAVRELLE_NATIVE_RUN_DIR}/${name}@/${name}")
endforeach()
file(GLOB_RECURSE TAVRELLE_DATA_FILES CONFIGURE_DEPENDS ${TAVRELLE_NATIVE_RUN_DIR}/Data/*)
list(APPEND TAVRELLE_PACKED_FILES ${TAVRELLE_DATA_FILES})

# The shell: the page with the native build's list of the controls and buttons written in.
set(TAVRELLE_WEB_SOURCE ${CMAKE_SOURCE_DIR}/src/platform/web)
set(TAVRELLE_WEB_ICONS ${TAVRELLE_NATIVE_RUN_DIR}/../web-icons/icon-192.png ${TAVRELLE_NATIVE_RUN_DIR}/../web-icons/icon-512.png)
set(TAVRELLE_SHELL ${CMAKE_BINARY_DIR}/shell.html)
add_custom_command(OUTPUT ${TAVRELLE_SHELL}
  COMMAND ${CMAKE_COMMAND} -DPAGE=${TAVRELLE_WEB_SOURCE}/index.html
    -DCONTROLS=${TAVRELLE_NATIVE_PAGE_CONTROLS} -DTOUCH_BUTTONS=${TAVRELLE_NATIVE_PAGE_BUTTONS}
    -DVERSION=${PROJECT_VERSION} -DOUTPUT=${TAVRELLE_SHELL} -P ${CMAKE_SOURCE_DIR}/cmake/page_shell.cmake
  DEPENDS ${TAVRELLE_WEB_SOURCE}/index.html ${TAVRELLE_NATIVE_PAGE_CONTROLS} ${TAVRELLE_NATIVE_PAGE_BUTTONS}
    ${CMAKE_SOURCE_DIR}/cmake/page_shell.cmake
  VERBATIM)
add_custom_target(page_shell DEPENDS ${TAVRELLE_SHELL})
# emcc optimises again when linking (binaryen, the JavaScript): at the level of the compile.
set(TAVRELLE_WEB_LINK_OPTIONS
  $<IF:$<CONFIG:Debug>,-O0,-O3>
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${TAVRELLE_SHELL}")

# The entry point, compiled once for both pages.
add_library(tavrelle_web_main OBJECT ${TAVRELLE_MAIN_SOURCE})
target_link_libraries(tavrelle_web_main PUBLIC tavrelle_game)

# The page's files, as its folder holds them: emcc's four (our shell written as tavrelle.html and
# renamed index.html, the script, the program and the pack) and those that make it an installable
# app, copied from the sources. The worker lists exactly these (cmake/web_offline.cmake);
# scripts/web.sh keeps nothing else in the page's folder (page-files.txt, the worker with them).
set(TAVRELLE_APP_SOURCES ${TAVRELLE_WEB_SOURCE}/manifest.json ${TAVRELLE_WEB_ICONS})
set(TAVRELLE_PAGE_FILES index.html tavrelle.js tavrelle.wasm tavrelle.data)
foreach(source ${TAVRELLE_APP_SOURCES})
  get_filename_component(name ${source} NAME)
  list(APPEND TAVRELLE_PAGE_FILES ${name})
endforeach()
list(JOIN TAVRELLE_PAGE_FILES "\n" page_files)
file(WRITE ${CMAKE_BINARY_DIR}/page-files.txt "${page_files}\nservice-worker.js\n")

# The page: emcc writes tavrelle.html from our shell, which is the site's index.html. The file
# packager names each pack with a random id (for a cache this page does not use): the pack's
# own hash takes its place, so that two builds of the same sources give the same bytes and a
# rebuild that changed nothing downloads nothing new. `dir` gets the page's files; extra
# arguments go to the packer.
function(tavrelle_page target dir)
  add_executable(${target})
  target_link_libraries(${target} PRIVATE tavrelle_web_main tavrelle_game platform_web)
  add_dependencies(${target} page_shell)
  target_link_options(${target} PRIVATE ${TAVRELLE_WEB_LINK_OPTIONS} ${ARGN})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME tavrelle SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${dir}
    LINK_DEPENDS "${TAVRELLE_SHELL};${TAVRELLE_PACKED_FILES}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rename ${dir}/tavrelle.html ${dir}/index.html
    COMMAND ${CMAKE_COMMAND} -DSCRIPT=${dir}/tavrelle.js -DPACK=${dir}/tavrelle.data
      -P ${CMAKE_SOURCE_DIR}/cmake/page_pack_id.cmake
    VERBATIM)
  # The installable page: its manifest and icons, then the worker that lists every file by content.
  add_custom_command(OUTPUT ${dir}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -E copy ${TAVRELLE_APP_SOURCES} ${dir}
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${dir} "-DFILES=${TAVRELLE_PAGE_FILES}"
      -DWORKER=${TAVRELLE_WEB_SOURCE}/service-worker.js -P ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
    DEPENDS ${target} ${TAVRELLE_APP_SOURCES}
      ${TAVRELLE_WEB_SOURCE}/service-worker.js ${CMAKE_SOURCE_DIR}/cmake/web_offline.cmake
    COMMENT "Listing the page's files for its service worker"
    VERBATIM)
  add_custom_target(${target}_offline ALL DEPENDS ${dir}/service-worker.js)
endfunction()

tavrelle_page(tavrelle ${TAVRELLE_WEB_DIR} ${TAVRELLE_PACK_OPTIONS})

# For the browser tests: the same page with a pack that lacks one texture. Only its start-up is
# looked at, so its link optimises lightly: a minute less of the test run's build.
tavrelle_page(tavrelle_missing_black ${CMAKE_BINARY_DIR}/missing-black ${TAVRELLE_PACK_OPTIONS}
  "SHELL:--exclude-file */Data/Textures/black.png" -O1 -Wl,--lto-O1)

# The page's end-to-end cases in Debian's headless Chromium (tests/web, after `npm ci` there).
set(TAVRELLE_NATIVE_HEADLESS ${TAVRELLE_NATIVE_RUN_DIR}/../tavrelle_headless CACHE FILEPATH
  "The native headless game, whose start-up lines the page must repeat")
enable_testing()
foreach(case startup_lines kitchen_picture l_logs_start_camera w_and_wheel_move click_places_pizza
    t_then_t_cools_down missing_file_is_reported escape_ends_the_game context_lost_and_restored context_lost_for_good
    graphics_error_ends_the_game steady_frame_calls
    damaged_data_is_reported damaged_program_is_reported browser_lacks_what_the_game_needs
    damaged_settings_are_kept_aside large_damaged_settings_are_not_kept

    ten_seconds_clean
    canvas_takes_the_free_area resize_keeps_the_game phone_shows_the_whole_picture
    fullscreen_button_takes_the_game
    manifest_makes_it_installable plays_offline_from_a_sub_folder damaged_download_is_not_kept
    rebuilt_page_replaces_the_cache first_visit_offline_says_so damaged_cached_copy_is_fetched_again
    page_keeps_the_keys_the_game_leaves
    gamepad_moves_turns_and_places phone_touch_plays phone_buttons_press_and_release
    pad_present_before_the_game_starts pad_of_a_thousand_buttons_is_harmless slow_frame_keeps_a_60_ms_tap
    desktop_shows_no_touch_controls touch_screen_hint_and_help_list_speak_of_touch
    axe_finds_nothing_on_desktop_or_phone screen_stays_on_while_played full_screen_holds_landscape
    phone_keeps_clear_of_the_notch
    options_hold_after_a_reload options_by_touch_and_pad two_tabs_keep_both_changes
    click_after_the_options_only_takes_the_mouse)
  add_test(NAME web_${case} COMMAND node ${CMAKE_SOURCE_DIR}/tests/web/browser_test.mjs ${case})
  set_tests_properties(web_${case} PROPERTIES LABELS web TIMEOUT 240
    ENVIRONMENT "TAVRELLE_WEB_DIR=${TAVRELLE_WEB_DIR};TAVRELLE_MISSING_BLACK_DIR=${CMAKE_BINARY_DIR}/missing-black;TAVRELLE_NATIVE_RUN_DIR=${TAVRELLE_NATIVE_RUN_DIR};TAVRELLE_NATIVE_HEADLESS=${TAVRELLE_NATIVE_HEADLESS}")
endforeach()
# Each case has a browser, a server and a profile of its own, so `ctest -j2` runs them two at a
# time, but for those that hold the game to real time: W held a second against the distance
# walked, the second T within the 3 s cool-down, a pad's stick and the page's Move up against
# the keys' speed, a finger held half a second for the door, a tap inside one slow frame. Those
# run alone.
set_tests_properties(web_w_and_wheel_move web_t_then_t_cools_down web_gamepad_moves_turns_and_places
  web_phone_touch_plays web_phone_buttons_press_and_release web_slow_frame_keeps_a_60_ms_tap
  PROPERTIES RUN_SERIAL ON)
