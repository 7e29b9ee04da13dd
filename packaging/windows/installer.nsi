; The Windows installer (cmake/windows_downloads.cmake): the game's folder into Program Files,
; a Start-menu entry, an entry in the system's list of programs, and an uninstaller that takes
; away every file it installed. Silent with /S. 64-bit and Unicode: without Target
; amd64-unicode the installer runs as a 32-bit program and, under the 64-bit registry and
; Program Files, installs nothing.
;   makensis -DVERSION= -DSTAGE= -DLISTS= -DOUTFILE= -DICON= installer.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "x64.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrelle"

Name "Tavrelle ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tavrelle"
InstallDirRegKey HKLM "Software\Tavrelle" "InstallDir"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tavrelle"
VIAddVersionKey "FileDescription" "Tavrelle installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Tavrelle developers"
VIAddVersionKey "LegalCopyright" "The Tavrelle developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrelle.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tavrelle"
  !include "${LISTS}/install.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tavrelle.lnk" "$INSTDIR\tavrelle.exe" "" "$INSTDIR\tavrelle.exe" 0
  WriteRegStr HKLM "Software\Tavrelle" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "DisplayName" "Tavrelle"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "The Tavrelle developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\tavrelle.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !include "${LISTS}/uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tavrelle.lnk"
  DeleteRegKey HKLM "${KEY}"
  DeleteRegKey HKLM "Software\Tavrelle"
SectionEnd
