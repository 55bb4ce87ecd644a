; The Windows installer of the TALD Name Generator (scripts/windows.sh runs makensis on it).
;
; Per user, without administrator rights: the programs and their libraries go into the user's
; own programs folder, with a Start menu shortcut, an entry under installed apps, and, if the
; user ticks them, a desktop shortcut and tald-names on the user's PATH. The uninstaller
; removes exactly what the installer made: the files it lists, the shortcuts, the registry
; entries, and the PATH entry only if this installer added it.
;
; makensis -DVERSION=1.0.0.12 -DSTAGE=<folder of the zip's files> -DOUTFILE=<setup.exe>
;          -DFILES=<include of File lines> -DUNFILES=<include of Delete lines>
;          -DPUBLISHER=<maker's name> -DICON=<the program's .ico> installer.nsi

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user
; The name "...-setup.exe" is what users look for; Windows' installer detection, which the
; warning is about, does not apply to a program whose manifest asks for the user's own rights.
!pragma warning disable 9000

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define PRODUCT "TALD Name Generator"
!define PROGRAM "tald-name-generator.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TaldNameGenerator"
!define ENVIRONMENT_KEY "Environment"
!include "${__FILEDIR__}/path.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

; The program's own icon on the installer and uninstaller, not NSIS's.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Tells running programs (Explorer first) that the user's environment changed.
!macro BroadcastEnvironment
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${ENVIRONMENT_KEY}" /TIMEOUT=2000
!macroend

Section "!${PRODUCT}" SectionProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Off unless ticked (or /DESKTOP=1 on a silent install's command line, see .onInit).
Section /o "Desktop shortcut" SectionDesktop
  SetShellVarContext current
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

; Off unless ticked (or /PATH=1 on a silent install's command line, see .onInit).
Section /o "tald-names on PATH" SectionPath
  Call PathAdd
  ${If} $R0 != ""
    DetailPrint "Your PATH was left as it was: $R0."
    MessageBox MB_OK|MB_ICONINFORMATION "tald-names was not added to your PATH, which was left \
      as it was: $R0.$\r$\n$\r$\nTo run tald-names from a command prompt, add this folder to \
      your PATH yourself:$\r$\n$INSTDIR" /SD IDOK
  ${ElseIf} $9 = 1
    DetailPrint "Added $INSTDIR to your PATH."
    ; What the uninstaller takes out again, exactly as it was written.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "PathBefore" "$8"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "PathSeparator" $7
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "AddedToPath" 1
    !insertmacro BroadcastEnvironment
  ${EndIf}
SectionEnd

LangString DESC_Program ${LANG_ENGLISH} "The program, tald-names and the libraries they need."
LangString DESC_Desktop ${LANG_ENGLISH} "A shortcut to the program on your desktop."
LangString DESC_Path ${LANG_ENGLISH} "Adds the program's folder to your PATH, so that a command prompt runs tald-names from any folder."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} $(DESC_Desktop)
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} $(DESC_Path)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

!include "FileFunc.nsh"
Function .onInit
  SetShellVarContext current
  ; A silent install ticks the PATH with /PATH=1 and the desktop shortcut with /DESKTOP=1, as
  ; the page's boxes would.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/PATH=" $1
  ${IfNot} ${Errors}
  ${AndIf} $1 == "1"
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/DESKTOP=" $1
  ${IfNot} ${Errors}
  ${AndIf} $1 == "1"
    SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Uninstall"
  ClearErrors
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "AddedToPath"
  ${IfNot} ${Errors}
  ${AndIf} $0 = 1
    ClearErrors
    ReadRegStr $7 HKCU "${UNINSTALL_KEY}" "PathEntry"
    ${If} ${Errors}
    ${OrIf} $7 == ""
      StrCpy $7 "$INSTDIR"
    ${EndIf}
    ReadRegStr $8 HKCU "${UNINSTALL_KEY}" "PathBefore"
    ClearErrors
    ReadRegDWORD $9 HKCU "${UNINSTALL_KEY}" "PathSeparator"
    ${If} ${Errors}
      StrCpy $9 1
    ${EndIf}
    Call un.PathRemove
    ${If} $R0 != ""
      DetailPrint "Your PATH was left as it was: $R0."
      MessageBox MB_OK|MB_ICONINFORMATION "Your PATH was left as it was: $R0.$\r$\n$\r$\nIf \
        it still holds this folder, take it out yourself:$\r$\n$7" /SD IDOK
    ${Else}
      !insertmacro BroadcastEnvironment
    ${EndIf}
  ${EndIf}

  ClearErrors
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "DesktopShortcut"
  ${IfNot} ${Errors}
  ${AndIf} $0 = 1
    Delete "$DESKTOP\${PRODUCT}.lnk"
  ${EndIf}
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\uninstall.exe"
  ; Our files by name, then their folders if that left them empty: anything the user put there
  ; stays.
  !include "${UNFILES}"
  RMDir "$INSTDIR"
  ; The per-user programs folder, if the install made it and nothing else is in it.
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
