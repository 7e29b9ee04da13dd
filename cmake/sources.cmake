# Which source folders make which library, for every build: the desktop one (CMakeLists.txt),
# the browser page (web.cmake) and the unit tests in node (wasm_tests.cmake). Every .cpp of a
# folder belongs to its library, so a new file needs no edit and a new folder one line here.

# tavrelle_sources(<list> <folder under src/>...): every .cpp below those folders.
function(tavrelle_sources list)
  set(found)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND found ${files})
  endforeach()
  set(${list} ${found} PARENT_SCOPE)
endfunction()

# Readers of outside bytes; the maths the asset tools share; the game itself.
tavrelle_sources(TAVRELLE_FORMATS_SOURCES formats)
set(TAVRELLE_MATHS_SOURCES ${CMAKE_SOURCE_DIR}/src/render/math.cpp)
tavrelle_sources(TAVRELLE_GAME_SOURCES render scene colony app)
# The entry point, the maths and the scripted game are libraries of their own.
list(FILTER TAVRELLE_GAME_SOURCES EXCLUDE REGEX "/src/app/start/main\\.cpp$|/src/render/math\\.cpp$|/src/app/headless/")
tavrelle_sources(TAVRELLE_REPLAY_RUNNER_SOURCES app/headless)
set(TAVRELLE_MAIN_SOURCE ${CMAKE_SOURCE_DIR}/src/app/start/main.cpp)

# The platform layer: the parts every back-end shares, then one list per back-end.
tavrelle_sources(TAVRELLE_PLATFORM_COMMON platform/common)
tavrelle_sources(TAVRELLE_PLATFORM_DESKTOP platform/desktop)
tavrelle_sources(TAVRELLE_PLATFORM_GLES platform/gles)
tavrelle_sources(TAVRELLE_PLATFORM_SDL platform/sdl)
tavrelle_sources(TAVRELLE_PLATFORM_HEADLESS platform/headless)
tavrelle_sources(TAVRELLE_PLATFORM_WEB platform/web)

# The unit tests: every *_test.cpp below tests/, but for the end-to-end cases, the browser's and
# SDL's own (built natively beside the back-ends they test), and the helpers they share.
file(GLOB_RECURSE TAVRELLE_UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*_test.cpp)
list(FILTER TAVRELLE_UNIT_TEST_SOURCES EXCLUDE REGEX "/tests/(e2e|web|sdl)/")
file(GLOB_RECURSE TAVRELLE_TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)

# Windows (cmake/windows.cmake): what only Linux does stays out, and Windows' own files
# (src/platform/windows/) come in: beneath the desktop's shared half the user's folders, the
# settings file and the process's age; beneath SDL the counter, the OpenGL context, the mouse's
# times, the console and the process, the settings' place and the check for a sound device.
if(WIN32)
  list(FILTER TAVRELLE_PLATFORM_DESKTOP EXCLUDE REGEX "/desktop/(process_clock|screenshot_folder|settings_file|user_dirs)\\.cpp$")
  tavrelle_sources(TAVRELLE_PLATFORM_WINDOWS_DESKTOP platform/windows/desktop)
  list(APPEND TAVRELLE_PLATFORM_DESKTOP ${TAVRELLE_PLATFORM_WINDOWS_DESKTOP})
  list(FILTER TAVRELLE_PLATFORM_SDL EXCLUDE REGEX "/sdl/(clock|gl_context|mouse_times|process|settings_store|sound_check)\\.cpp$")
  file(GLOB TAVRELLE_PLATFORM_WINDOWS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/windows/*.cpp)
  list(APPEND TAVRELLE_PLATFORM_SDL ${TAVRELLE_PLATFORM_WINDOWS})
endif()
