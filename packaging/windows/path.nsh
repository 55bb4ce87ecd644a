; The user's Path, changed through the registry's own calls so that a value of any length is
; read and written whole: makensis's own strings hold 1,024 characters, and ReadRegStr gives
; back an empty string for a longer value, which, written back, would wipe the user's PATH.
; Whatever cannot be read with certainty is left exactly as it is, and the user is told.
;
; Registers: $R0 is "" on success or says why the Path was left alone; $R1 the open key; $R2
; the value's type; $R3 a buffer holding ";" + value + ";" (0 when there is no value); $R4 the
; value's length in characters. The others are scratch.

!define HKCU_HANDLE -2147483647 ; HKEY_CURRENT_USER as the 64-bit pointer it is
!define PATH_MAX_CHARS 32767 ; the longest value an environment variable can have
!define REG_SZ 1
!define REG_EXPAND_SZ 2

!macro PATH_FUNCTIONS un
; Opens the user's Environment key and reads Path into a buffer of ";" + value + ";".
Function ${un}PathRead
  StrCpy $R0 ""
  StrCpy $R3 0
  StrCpy $R4 0
  StrCpy $R2 ${REG_EXPAND_SZ}
  System::Call 'advapi32::RegOpenKeyExW(p ${HKCU_HANDLE}, w "${ENVIRONMENT_KEY}", i 0, i 3, *p .R1) i .R5'
  ${If} $R5 <> 0
    StrCpy $R1 0
    StrCpy $R0 "your environment's registry key could not be opened (error $R5)"
    Return
  ${EndIf}
  System::Call 'advapi32::RegQueryValueExW(p R1, w "Path", p 0, *i .R2, p 0, *i .R5) i .R6'
  ${If} $R6 = 2 ; no Path of the user's own
    StrCpy $R2 ${REG_EXPAND_SZ}
    Return
  ${ElseIf} $R6 <> 0
    StrCpy $R0 "your Path could not be read (error $R6)"
    Return
  ${EndIf}
  ${If} $R2 <> ${REG_SZ}
  ${AndIf} $R2 <> ${REG_EXPAND_SZ}
    StrCpy $R0 "your Path is not text (registry type $R2)"
    Return
  ${EndIf}
  IntOp $R7 $R5 % 2
  ${If} $R7 <> 0
    StrCpy $R0 "your Path has an odd number of bytes ($R5)"
    Return
  ${EndIf}
  ; Room for ";", the value, a closing NUL the registry may have left out, ";" and NUL: the
  ; allocation is zeroed.
  IntOp $R7 $R5 + 8
  System::Alloc $R7
  Pop $R3
  ${If} $R3 P= 0
    StrCpy $R3 0
    StrCpy $R0 "there was no memory to read your Path"
    Return
  ${EndIf}
  IntPtrOp $R8 $R3 + 2
  System::Call 'advapi32::RegQueryValueExW(p R1, w "Path", p 0, *i .R9, p R8, *i R5 R6) i .R7'
  ${If} $R7 <> 0
  ${OrIf} $R9 <> $R2
  ${OrIf} $R6 <> $R5
    StrCpy $R0 "your Path changed while it was read"
    Goto drop
  ${EndIf}
  ; The whole value is text: a NUL inside it would cut it short when written back.
  System::Call 'kernel32::lstrlenW(p R8) i .R4'
  IntOp $R6 $R4 * 2
  IntOp $R7 $R6 + 2
  ${If} $R6 <> $R5
  ${AndIf} $R7 <> $R5
    StrCpy $R0 "your Path holds a NUL character"
    Goto drop
  ${EndIf}
  System::Call '*$R3(&i2 59)'
  System::Call 'kernel32::lstrcatW(p R3, w ";")'
  Return
drop:
  System::Free $R3
  StrCpy $R3 0
FunctionEnd

; Writes the NUL-terminated text at $0 as the new Path, with the type it had.
Function ${un}PathWrite
  System::Call 'kernel32::lstrlenW(p r0) i .R6'
  IntOp $R6 $R6 + 1
  IntOp $R6 $R6 * 2
  System::Call 'advapi32::RegSetValueExW(p R1, w "Path", i 0, i R2, p r0, i R6) i .R7'
  ${If} $R7 <> 0
    StrCpy $R0 "your Path could not be written (error $R7)"
  ${EndIf}
FunctionEnd

Function ${un}PathClose
  ${If} $R3 P<> 0
    System::Free $R3
    StrCpy $R3 0
  ${EndIf}
  ${If} $R1 P<> 0
    System::Call 'advapi32::RegCloseKey(p R1)'
    StrCpy $R1 0
  ${EndIf}
FunctionEnd
!macroend

!insertmacro PATH_FUNCTIONS ""
!insertmacro PATH_FUNCTIONS "un."

; Adds $INSTDIR to the end of the user's Path, unless it is on it already. $R0 as above; $9 is
; 1 when this added it, "absent" is in $8 when there was no Path before, and $7 is 1 when a ";"
; went in before the folder (not after a Path that was empty or ended with one).
Function PathAdd
  StrCpy $9 0
  StrCpy $8 ""
  StrCpy $7 0
  Call PathRead
  ${If} $R0 == ""
    ${If} $R3 P= 0
      StrCpy $8 absent
    ${Else}
      System::Call 'shlwapi::StrStrIW(p R3, w ";$INSTDIR;") p .R5'
      ${If} $R5 P<> 0
        DetailPrint "$INSTDIR is already on your PATH."
        Goto done
      ${EndIf}
    ${EndIf}
    StrLen $R5 "$INSTDIR"
    IntOp $R5 $R5 + $R4
    IntOp $R5 $R5 + 1
    ${If} $R5 > ${PATH_MAX_CHARS}
      StrCpy $R0 "your Path would grow past ${PATH_MAX_CHARS} characters"
      Goto done
    ${EndIf}
    ; The value as it was, ";" unless it is empty or ends with one, then the folder.
    IntOp $R6 $R5 + 2
    IntOp $R6 $R6 * 2
    System::Alloc $R6
    Pop $0
    ${If} $0 P= 0
      StrCpy $R0 "there was no memory to change your Path"
      Goto done
    ${EndIf}
    ${If} $R4 > 0
      IntPtrOp $R6 $R3 + 2
      IntOp $R7 $R4 + 1
      System::Call 'kernel32::lstrcpynW(p r0, p R6, i R7)'
      IntOp $R7 $R4 - 1
      IntOp $R7 $R7 * 2
      IntPtrOp $R7 $R6 + $R7
      System::Call '*$R7(&i2 .R8)'
      ${If} $R8 <> 59
        System::Call 'kernel32::lstrcatW(p r0, w ";")'
        StrCpy $7 1
      ${EndIf}
    ${EndIf}
    System::Call 'kernel32::lstrcatW(p r0, w "$INSTDIR")'
    Call PathWrite
    System::Free $0
    ${If} $R0 == ""
      StrCpy $9 1
    ${EndIf}
  ${EndIf}
done:
  Call PathClose
FunctionEnd

; Takes the entry in $7 out of the user's Path, once, with the ";" before it, and touches nothing
; else; an empty Path that the install had made is deleted ($8 "absent"). When the install put
; no ";" before it ($9 0) and it is still last, the ";" before it was the user's and stays.
; $R0 as above.
Function un.PathRemove
  Call un.PathRead
  ${If} $R0 == ""
  ${AndIf} $R3 P<> 0
    System::Call 'shlwapi::StrStrIW(p R3, w ";$7;") p .R5'
    ${If} $R5 P<> 0
      ; ";" + value + ";" without ";entry", then without the ";" at either end.
      IntOp $R6 $R4 + 3
      IntOp $R6 $R6 * 2
      System::Alloc $R6
      Pop $0
      ${If} $0 P= 0
        StrCpy $R0 "there was no memory to change your Path"
        Goto done
      ${EndIf}
      IntPtrOp $R6 $R5 - $R3
      IntOp $R6 $R6 / 2
      StrLen $R7 "$7"
      IntOp $R7 $R4 - $R7
      ${If} $9 = 0
      ${AndIf} $R6 = $R7
        IntOp $R6 $R6 + 1
      ${EndIf}
      IntOp $R6 $R6 + 1
      System::Call 'kernel32::lstrcpynW(p r0, p R3, i R6)'
      StrLen $R6 "$7"
      IntOp $R6 $R6 + 1
      IntOp $R6 $R6 * 2
      IntPtrOp $R6 $R5 + $R6
      System::Call 'kernel32::lstrcatW(p r0, p R6)'
      System::Call 'kernel32::lstrlenW(p r0) i .R6'
      ${If} $R6 > 1
        IntOp $R6 $R6 - 1
        IntOp $R6 $R6 * 2
        IntPtrOp $R6 $0 + $R6
        System::Call '*$R6(&i2 0)'
      ${EndIf}
      StrCpy $6 $0
      IntPtrOp $0 $0 + 2
      System::Call 'kernel32::lstrlenW(p r0) i .R6'
      ${If} $R6 = 0
      ${AndIf} $8 == absent
        System::Call 'advapi32::RegDeleteValueW(p R1, w "Path") i .R7'
        ${If} $R7 <> 0
          StrCpy $R0 "your Path could not be deleted (error $R7)"
        ${EndIf}
      ${Else}
        Call un.PathWrite
      ${EndIf}
      System::Free $6
    ${EndIf}
  ${EndIf}
done:
  Call un.PathClose
FunctionEnd
