# Shared by scripts/test, scripts/run and scripts/bench: Wine prefixes and a private X server.
# Source it; it defines functions and sets nothing else.

KURDOP_ROOT=${KURDOP_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win32
# Wine names the Windows user after $USER; a CI shell may have none, and the program's logon
# name (the settings dialog shows it) would then be empty.
export USER=${USER:-$(id -un)}
export LOGNAME=${LOGNAME:-$USER}
# Wine's .NET runtime is not on the machine and the program needs none; skipping it saves the
# install prompt. mshtml stays: FindExecutable needs the .htm association it registers.
export WINEDLLOVERRIDES="mscoree="

# The Windows form of a Linux path (Wine maps / to drive Z:).
winpath() { local p; p=$(realpath -m "$1"); printf 'Z:%s' "${p//\//\\}"; }

# Makes (once) a template prefix in build/wine/template, set up for tests: a crash ends the
# crashing program at once with its real exit code instead of starting the debugger, which
# would wait for ever on a dialog. Debian's wine does not load the fonts of its own data folder
# (Tahoma, Marlett for the caption buttons, …), so they are copied into the prefix's Fonts
# folder: without them dialogs fall back to DejaVu and the close button shows as an "r".
wine_template() {
  local template="$KURDOP_ROOT/build/wine/template"
  local stamp="template 2: crash settings, wine fonts"
  if [ "$(cat "$template/.kurdop-ready" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$template"
    mkdir -p "$template"
    echo "wine: creating the template prefix (about 15 s)" >&2
    WINEPREFIX="$template" wineboot -i >/dev/null 2>&1
    WINEPREFIX="$template" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
      /v Debugger /d 'kurdop-no-debugger.exe' /f >/dev/null 2>&1
    WINEPREFIX="$template" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
      /v Auto /d 1 /f >/dev/null 2>&1
    WINEPREFIX="$template" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
      >/dev/null 2>&1
    WINEPREFIX="$template" wineserver -w
    cp /usr/share/wine/fonts/*.ttf "$template/drive_c/windows/Fonts/" 2>/dev/null || true
    printf '%s' "$stamp" >"$template/.kurdop-ready"
  fi
  printf '%s' "$template"
}

# A fresh copy of the template at $1 (removed first).
wine_fresh_prefix() {
  local dir=$1 template
  template=$(wine_template)
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  cp -a "$template" "$dir"
}

# The screen the tests see unless a run names another (WIDTHxHEIGHT): Wine's virtual desktop and
# the X server's screen are both this size.
KURDOP_SCREEN_DEFAULT=1024x768

# Runs every program of the prefix in one virtual desktop (WIDTHxHEIGHT, 1024x768 by default),
# which draws title bars and a task bar with the tray, so screenshots look like a Windows screen.
#   wine_virtual_desktop PREFIX [SIZE]
wine_virtual_desktop() {
  local size=${2:-$KURDOP_SCREEN_DEFAULT}
  WINEPREFIX=$1 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  WINEPREFIX=$1 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f >/dev/null 2>&1
  wine_stop "$1"
}

# Ends everything running in the prefix. Call it before starting programs on another display:
# a prefix's desktop belongs to the first wineserver session, and one made without $DISPLAY
# (by a console program such as reg or a unit test) gives every later window "no driver".
# Never kill wineserver by signal alone: its helper processes would be orphaned and one of them
# keeps spinning on a core.
wine_stop() {
  WINEPREFIX=$1 wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$1 wineserver -w >/dev/null 2>&1 || true
}

# Starts a private Xvfb and exports DISPLAY; XVFB_PID is its process. Xvfb picks a free display
# number itself and tells it (-displayfd), so several runs side by side never race for one. Its
# screen is SIZE (WIDTHxHEIGHT, 1024x768 by default), as large as the virtual desktop.
#   xvfb_start [SIZE]
xvfb_start() {
  local fifo n="" size=${1:-$KURDOP_SCREEN_DEFAULT}
  fifo=$(mktemp -u /tmp/kurdop-xvfb.XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  read -r -t 20 n <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$n" ]; then
    echo "xvfb: no display number from Xvfb" >&2
    return 1
  fi
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  export DISPLAY=":$n"
}

xvfb_stop() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# Turns the driver's .bmp screenshots into .png files beside them.
screenshots_to_png() {
  local bmp
  for bmp in "$1"/*.bmp; do
    [ -e "$bmp" ] || continue
    /usr/bin/convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"
  done
}
