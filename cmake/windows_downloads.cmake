# What a Windows player downloads (target windows_downloads), written to TAVRELLE_WINDOWS_OUT:
#   tavrelle-<version>-windows-x64.zip        the game's folder: the .exe, the data, a short
#                                             README and the licence; runs wherever unpacked
#   tavrelle-<version>-windows-x64-setup.exe  an NSIS installer of the same folder (Program
#                                             Files, Start menu, the list of programs, an
#                                             uninstaller; silent with /S)
find_program(TAVRELLE_MAKENSIS makensis REQUIRED)
set(TAVRELLE_WINDOWS_NAME tavrelle-${PROJECT_VERSION}-windows-x64)
set(TAVRELLE_STAGE ${CMAKE_BINARY_DIR}/package/${TAVRELLE_WINDOWS_NAME})
set(TAVRELLE_ZIP ${TAVRELLE_WINDOWS_OUT}/${TAVRELLE_WINDOWS_NAME}.zip)
set(TAVRELLE_SETUP ${TAVRELLE_WINDOWS_OUT}/${TAVRELLE_WINDOWS_NAME}-setup.exe)
add_custom_target(windows_downloads
  COMMAND ${CMAKE_COMMAND} -DRUN_DIR=${TAVRELLE_RUN_DIR} -DSTAGE=${TAVRELLE_STAGE}
    "-DRUN_FILES=${TAVRELLE_RUN_FILES}" -DEXE=$<TARGET_FILE:tavrelle>
    -DREADME=${TAVRELLE_WINDOWS_SOURCE}/README.txt -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE
    -DLISTS=${CMAKE_BINARY_DIR}/package -P ${TAVRELLE_WINDOWS_SOURCE}/stage.cmake
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TAVRELLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/package
    ${CMAKE_COMMAND} -E tar cf ${TAVRELLE_ZIP} --format=zip ${TAVRELLE_WINDOWS_NAME}
  COMMAND ${TAVRELLE_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGE=${TAVRELLE_STAGE}
    -DLISTS=${CMAKE_BINARY_DIR}/package -DOUTFILE=${TAVRELLE_SETUP} -DICON=${TAVRELLE_ICO}
    ${TAVRELLE_WINDOWS_SOURCE}/installer.nsi
  DEPENDS tavrelle game_data ${TAVRELLE_WINDOWS_SOURCE}/installer.nsi ${TAVRELLE_WINDOWS_SOURCE}/stage.cmake
    ${TAVRELLE_WINDOWS_SOURCE}/README.txt
  COMMENT "The zip and the installer"
  VERBATIM)
