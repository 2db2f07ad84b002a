; The Windows edition's installer (Debian's NSIS, from make_package.sh):
; installs for the current user, without administrator rights, into the
; user's programs folder, with a Start-menu entry and an uninstaller that
; removes the program and leaves the player's saves and settings, which
; live in %APPDATA%\Porpor Quest.
; A 64-bit installer for the 64-bit game.
Target amd64-unicode
!include "MUI2.nsh"

Name "Porpor Quest ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Porpor Quest"
InstallDirRegKey HKCU "Software\Porpor Quest" "InstallDir"
RequestExecutionLevel user
SetCompressor /SOLID lzma
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PorporQuest"

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

Section "Porpor Quest"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Porpor Quest.lnk" "$INSTDIR\porpor.exe"
  WriteRegStr HKCU "Software\Porpor Quest" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Porpor Quest"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Porpor Quest"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\porpor.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: the saves and settings in
; %APPDATA%\Porpor Quest are the player's and stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\Porpor Quest.lnk"
  RMDir /r "$INSTDIR\gazou"
  RMDir /r "$INSTDIR\oto"
  RMDir /r "$INSTDIR\YAYO"
  RMDir /r "$INSTDIR\font"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Porpor Quest"
SectionEnd
