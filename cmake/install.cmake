# The installed game (cmake --install, cpack): the executable in lib/tavrelle, the run directory's
# data in share/tavrelle, and in bin a launcher that starts the one inside the other, since the game
# reads its files by relative path. Only what is named here is installed: no test, benchmark, tool
# or build file.

# Folders readable by every player, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tavrelle RUNTIME DESTINATION lib/tavrelle)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/tavrelle.sh DESTINATION bin RENAME tavrelle)

# Every data file a tool writes into the run directory, at the same relative place. The tools
# list their outputs in this property, so a new container or data file needs no edit here.
get_property(run_data GLOBAL PROPERTY TAVRELLE_RUN_DATA)
foreach(file ${run_data})
  file(RELATIVE_PATH relative ${TAVRELLE_RUN_DIR} ${file})
  get_filename_component(folder ${relative} DIRECTORY)
  install(FILES ${file} DESTINATION share/tavrelle/${folder})
endforeach()

# The desktop's view of the game: menu entry, icons in their theme sizes, software-centre metadata.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrelle.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/tavrelle.metainfo.xml DESTINATION share/metainfo)
get_property(icons GLOBAL PROPERTY TAVRELLE_ICON_FILES)
foreach(file ${icons})
  file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR}/icons ${file})
  get_filename_component(folder ${relative} DIRECTORY)
  install(FILES ${file} DESTINATION share/icons/${folder})
endforeach()

# Licence and history, compressed as Debian wants them and readable anywhere else.
set(TAVRELLE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${TAVRELLE_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/changelog ${TAVRELLE_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${TAVRELLE_CHANGELOG})
# The README beside them: `tavrelle --help` names it.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${TAVRELLE_CHANGELOG} ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION share/doc/tavrelle)

# What an install needs built, and nothing else (no tests, benchmarks or tools' own checks).
add_custom_target(installed_files)
add_dependencies(installed_files tavrelle game_data icon_files package_changelog)

# The Debian package: cpack -G DEB in the build folder gives tavrelle_<version>_amd64.deb there.
set(CPACK_PACKAGE_NAME tavrelle)
set(CPACK_PACKAGE_VENDOR "The Tavrelle developers")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kitchen game with pizzas and an ant colony")
set(CPACK_PACKAGE_DESCRIPTION
  "A small first-person 3D game: fly a free camera through a furnished kitchen,
put pizzas on any surface under the crosshair, open and close the fridge, the
oven and the microwave, and watch 500 ants follow a three-dimensional scent
grid toward the pizzas.

It runs on any OpenGL ES 3.0 driver, Mesa's software renderer included.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tavrelle developers <developers@tavrelle.invalid>")
# Not "games": Debian keeps that section for programs in /usr/games, and the launcher sits in
# /usr/bin so that every PATH, root's too, finds it.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libepoxy opens the GL libraries at run time, so dpkg-shlibdeps cannot see them: GLX on X11,
# EGL and GLES on Wayland, and Mesa's drivers with the software renderer for machines without one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgles2, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
