; Kurdop's setup program: a per-user install without administrator rights, under the user's
; local programs folder, with a Start-menu shortcut, the start-with-Windows choice, an entry in
; the user's list of installed programs, and an uninstaller. scripts/package builds it:
;   makensis -DVERSION=3.6.0.502 -DPRODUCT_FULL="Kurdop 3.6 R7K SE" -DEXE=... -DREADME=... -DICON=...
;            -DOUTFILE=... installer/kurdop.nsi
; Switches of the setup program: /S (silent), /NOAUTOSTART (no start with Windows), /D=folder.

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Kurdop"
!define PUBLISHER "Tolmavik & Co."
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kurdop"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SETTINGS_KEY "Software\VB and VBA Program Settings\Tolmavik & Co.\Kurdop"
!define UNINSTALLER "Eltavolitas.exe"
!define MAIN_CLASS "Kurdop.frmMain"

Name "${PRODUCT_FULL}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kurdop"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT_FULL}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1038 "ProductName" "${PRODUCT_FULL}"
VIAddVersionKey /LANG=1038 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1038 "FileDescription" "A Kurdop névnapfigyelő telepítője"
VIAddVersionKey /LANG=1038 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "LegalCopyright" "© ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; No welcome and finish pages: their large side picture would weigh more than the program.
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Hungarian"

; Ends every running copy the way the program itself does ("-un"), and waits a little until they
; are gone, so that the program file can be replaced or removed. The settings stay as they are.
; Without an installed program file (a copy running from elsewhere) the setup program asks each
; copy's main window to close, as "-un" would. A copy that does not close (it hangs, or runs as
; administrator and so takes no message from us) is named to the user, who may end it and try
; again or cancel; a silent setup cancels. Cancelling changes nothing and ends with exit code 2,
; so that nobody is told of success while the old program stays in place.
!macro EndRunningCopies un what
Function ${un}CloseCopies
    StrCpy $3 "ok"
    FindWindow $0 "${MAIN_CLASS}"
    ${If} $0 == 0
        Goto unlocked
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\kurdop.exe"
        ExecWait '"$INSTDIR\kurdop.exe" -un'
    ${EndIf}
    StrCpy $1 0
    ${Do}
        FindWindow $0 "${MAIN_CLASS}"
        ${If} $0 == 0
            ${Break}
        ${EndIf}
        ${If} $1 >= 20
            StrCpy $3 "busy"
            Return
        ${EndIf}
        SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=250
        Sleep 250
        IntOp $1 $1 + 1
    ${Loop}
unlocked:
    ; A copy whose window is gone may still be ending and hold its program file: wait (at most
    ; ten seconds) until the file can be opened for writing.
    StrCpy $1 0
    ${DoWhile} ${FileExists} "$INSTDIR\kurdop.exe"
        ClearErrors
        FileOpen $2 "$INSTDIR\kurdop.exe" a
        ${IfNot} ${Errors}
            FileClose $2
            ${Break}
        ${EndIf}
        ${If} $1 >= 100
            StrCpy $3 "busy"
            ${Break}
        ${EndIf}
        Sleep 100
        IntOp $1 $1 + 1
    ${Loop}
FunctionEnd

Function ${un}EndRunningCopies
    ${Do}
        Call ${un}CloseCopies
        ${If} $3 == "ok"
            Return
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "A Kurdop nem zárható be: egy futó példánya nem válaszol, vagy rendszergazdaként fut.$\r$\n$\r$\nZárja be a Kurdopot (a Feladatkezelőben is befejezheti), majd próbálja újra. A Mégse gombbal ${what} megszakad, és semmi sem változik." \
            /SD IDCANCEL IDRETRY again
        SetErrorLevel 2
        Abort "A Kurdop nem zárható be, ${what} megszakadt."
    again:
    ${Loop}
FunctionEnd
!macroend
!insertmacro EndRunningCopies "" "a telepítés"
!insertmacro EndRunningCopies "un." "az eltávolítás"

Section "Kurdop" SecMain
    SectionIn RO
    Call EndRunningCopies
    SetOutPath "$INSTDIR"
    ; The program file first: when it cannot be replaced, nothing else has changed yet.
    ClearErrors
    File "/oname=kurdop.exe" "${EXE}"
    ${If} ${Errors}
        SetErrorLevel 2
        Abort "A Kurdop programfájlja nem cserélhető le, a telepítés megszakadt."
    ${EndIf}
    File "/oname=OLVASSEL.txt" "${README}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    SetShellVarContext current
    CreateShortcut "$SMPROGRAMS\Kurdop.lnk" "$INSTDIR\kurdop.exe" "" "$INSTDIR\kurdop.exe" 0 SW_SHOWNORMAL "" \
        "Névnapfigyelő a tálcán"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_FULL}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kurdop.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; The same start-list value and "Auto" that the settings dialog writes for "Csak nekem": the
; program's path in lower case, in quotation marks. A machine-wide entry that this user may not
; remove already starts the program for everybody: then no entry of the user's beside it (that
; would start a second copy), and "Auto" says "2", as the settings dialog does.
Section "Indítás a Windows-zal" SecAuto
    StrCpy $0 "$INSTDIR\kurdop.exe"
    System::Call "user32::CharLowerW(w r0 r0)"
    DeleteRegValue HKLM "${RUN_KEY}" "Kurdop"
    ClearErrors
    ReadRegStr $1 HKLM "${RUN_KEY}" "Kurdop"
    ${IfNot} ${Errors}
        DeleteRegValue HKCU "${RUN_KEY}" "Kurdop"
        WriteRegStr HKCU "${SETTINGS_KEY}" "Auto" "2"
        Return
    ${EndIf}
    ; The logon runs a start command of at most 260 characters: a longer one is not written.
    StrLen $2 '"$0"'
    ${If} $2 > 260
        MessageBox MB_OK|MB_ICONEXCLAMATION "A Kurdop mappájának elérési útja túl hosszú, ezért a Kurdop innen nem indulhat a Windows-zal." \
            /SD IDOK
        Return
    ${EndIf}
    ClearErrors
    WriteRegStr HKCU "${RUN_KEY}" "Kurdop" '"$0"'
    ${IfNot} ${Errors}
        WriteRegStr HKCU "${SETTINGS_KEY}" "Auto" "1"
    ${EndIf}
SectionEnd

Function .onInit
    ; A reinstall keeps the user's choice: switched off ("0") stays off, and for all users ("2")
    ; the machine-wide entry already starts the program. Without that entry (the uninstaller
    ; removed it and kept the settings) nothing would start it while "Auto" says it starts, so
    ; the user's own entry is made as on a fresh install, which starts with Windows.
    ReadRegStr $1 HKCU "${SETTINGS_KEY}" "Auto"
    ${If} $1 == "0"
        SectionSetFlags ${SecAuto} 0
    ${ElseIf} $1 == "2"
        ClearErrors
        ReadRegStr $2 HKLM "${RUN_KEY}" "Kurdop"
        ${IfNot} ${Errors}
            SectionSetFlags ${SecAuto} 0
        ${EndIf}
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NOAUTOSTART" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${SecAuto} 0
    ${EndIf}
FunctionEnd

; The program starts when the install is done, and its balloon greets the user; not after a
; silent install, where nobody is there to answer its first-run question.
Function .onInstSuccess
    ${IfNot} ${Silent}
        Exec '"$INSTDIR\kurdop.exe"'
    ${EndIf}
FunctionEnd

; Removes the start-list value only where it names this folder's program: another copy's entry
; (a portable one elsewhere) stays. The setup writes the path in lower case and in quotation
; marks; earlier releases wrote it bare. The comparison ignores case.
!macro RemoveOwnStartEntry root
    ReadRegStr $0 ${root} "${RUN_KEY}" "Kurdop"
    ${If} $0 == '"$INSTDIR\kurdop.exe"'
    ${OrIf} $0 == "$INSTDIR\kurdop.exe"
        DeleteRegValue ${root} "${RUN_KEY}" "Kurdop"
    ${EndIf}
!macroend

Section "Uninstall"
    Call un.EndRunningCopies
    Delete "$INSTDIR\kurdop.exe"
    Delete "$INSTDIR\OLVASSEL.txt"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Kurdop.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    !insertmacro RemoveOwnStartEntry HKCU
    !insertmacro RemoveOwnStartEntry HKLM
    MessageBox MB_YESNO|MB_ICONQUESTION "Megtartja a Kurdop beállításait egy későbbi telepítéshez?$\r$\n$\r$\nA beállításokhoz tartozik az Ismerőseim listája is: ha a Nem gombot választja, az ott felvett személyek is törlődnek." \
        /SD IDYES IDYES keep
        DeleteRegKey HKCU "${SETTINGS_KEY}"
        DeleteRegKey /ifempty HKCU "Software\VB and VBA Program Settings\Tolmavik & Co."
        DeleteRegKey /ifempty HKCU "Software\VB and VBA Program Settings"
    keep:
SectionEnd
