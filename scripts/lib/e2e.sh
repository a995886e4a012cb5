# Shared by scripts/test and scripts/e2e: the environment the end-to-end driver reads.
# Source it after wine.sh; e2e_env ROOT ARTIFACTS RELEASE_EXE SETUP_EXE exports what the driver
# needs (RELEASE_EXE and SETUP_EXE may be empty: the test build then stands in for the program).
e2e_env() {
  local root=$1 artifacts=$2 release_exe=$3 setup_exe=$4
  export KURDOP_EXE KURDOP_ARTIFACTS KURDOP_SETUP KURDOP_TEST_EXE
  # The test build, with the places where a test makes it fail on purpose.
  KURDOP_TEST_EXE=$(winpath "$root/build/win32/src/kurdop.exe")
  # The end-to-end tests run the program that ships (when this run packaged it: an older one
  # left from an earlier run is not what this commit ships).
  if [ -n "$setup_exe" ] && [ -f "$release_exe" ]; then
    KURDOP_EXE=$(winpath "$release_exe")
  else
    KURDOP_EXE=$KURDOP_TEST_EXE
  fi
  KURDOP_SETUP=""
  [ -n "$setup_exe" ] && KURDOP_SETUP=$(winpath "$setup_exe")
  KURDOP_ARTIFACTS=$(winpath "$artifacts")
  # The mail program the tests point Wine at: a script that records the link it gets.
  export KURDOP_MAIL_SCRIPT="$root/tests/e2e/record-args.sh"
  export KURDOP_MAIL_RECORD_UNIX="$root/build/wine/e2e-mail.txt"
  KURDOP_MAIL_RECORD=$(winpath "$KURDOP_MAIL_RECORD_UNIX")
  export KURDOP_MAIL_RECORD
  e2e_full_disk_mount "$root"
}

# A small disk for the calendar file written onto a full one: a 512 KiB tmpfs mounted (this
# needs root, as CI runs) at build/full-disk, its Windows path in KURDOP_FULL_DISK. Where it
# cannot be mounted, KURDOP_FULL_DISK_ERROR says why and that test fails. Unmounted by
# e2e_full_disk_unmount ROOT at the end of the run (and before a new mount).
e2e_full_disk_mount() {
  local dir="$1/build/full-disk" error
  e2e_full_disk_unmount "$1"
  mkdir -p "$dir"
  unset KURDOP_FULL_DISK KURDOP_FULL_DISK_ERROR
  if error=$(mount -t tmpfs -o size=512k,mode=0777 kurdop-full-disk "$dir" 2>&1); then
    export KURDOP_FULL_DISK
    KURDOP_FULL_DISK=$(winpath "$dir")
  else
    export KURDOP_FULL_DISK_ERROR="mount -t tmpfs at $dir was refused: $error"
    echo "e2e: $KURDOP_FULL_DISK_ERROR" >&2
  fi
}

e2e_full_disk_unmount() {
  local dir="$1/build/full-disk"
  if mountpoint -q "$dir" 2>/dev/null; then umount "$dir" || echo "e2e: could not unmount $dir" >&2; fi
}

# The end-to-end tests that need a shard of their own: the full disk (one mount), the setup
# program (it ends and starts copies of the program), and those that read figures of the
# program's processor time and objects, which other tests in the same Wine session would blur.
# They run in one shard beside the others.
E2E_APART='Installer.*:Soak.*:ControlsIdle.*:CalendarFile.WrittenOntoAFullDiskKeepsTheOldFile'

# The tests of every dialog within the work area, run on each of the small screens people have at
# each scale (E2E_FIT_SCREENS × E2E_FIT_DPIS), one Wine session after another in one shard.
E2E_FIT='Fit.*'
E2E_FIT_SCREENS=(1024x768 1366x768)
E2E_FIT_DPIS=(96 120 144)

# One shard of the end-to-end driver: its own Wine prefix (a fresh copy of the template), its own X
# server, its own mail record and calendar file, so that shards side by side share nothing.
#   e2e_shard ROOT NAME INDEX TOTAL FILTER DPI LOG [SCREEN]
# NAME-INDEX names the prefix, the files and the log; TOTAL shards split FILTER's tests between
# them (GoogleTest's own sharding), 1 runs them all; DPI is empty or the screen's dots per inch,
# SCREEN empty or its size (WIDTHxHEIGHT; 1024x768 by default). The driver is told both
# (KURDOP_E2E_DPI, KURDOP_E2E_SCREEN). Only the shard named "...-apart" gets the full disk.
# Returns the driver's exit code.
e2e_shard() {
  local root=$1 name=$2 index=$3 total=$4 filter=$5 dpi=$6 log=$7 screen=${8:-}
  local prefix="$root/build/wine/$name-$index" rc
  (
    wine_fresh_prefix "$prefix"
    export WINEPREFIX="$prefix"
    if [ -n "$dpi" ]; then
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    fi
    wine_virtual_desktop "$prefix" "$screen"
    xvfb_start "$screen" || exit 1
    export LC_ALL=hu_HU.UTF-8
    export KURDOP_E2E_DPI=$dpi KURDOP_E2E_SCREEN=$screen
    export KURDOP_MAIL_RECORD_UNIX="$root/build/wine/$name-$index-mail.txt"
    KURDOP_MAIL_RECORD=$(winpath "$KURDOP_MAIL_RECORD_UNIX")
    KURDOP_ICS_OUT=$(winpath "$root/build/wine/$name-$index.ics")
    export KURDOP_MAIL_RECORD KURDOP_ICS_OUT
    rm -f "$root/build/wine/$name-$index.ics"
    # The main pass's shards give their new Wine session time to settle before the first test
    # (see TaskBarUp in tests/e2e/Tray.cpp).
    if [ "$name" = e2e ]; then export KURDOP_E2E_SETTLE_SECONDS=60; else unset KURDOP_E2E_SETTLE_SECONDS; fi
    case $name in
      *-apart) ;;
      *)
        unset KURDOP_FULL_DISK
        export KURDOP_FULL_DISK_ERROR="the full disk is mounted for the shard of the tests apart only"
        ;;
    esac
    GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index timeout 1800 \
      wine "$root/build/win32/tests/e2e/kurdop_e2e.exe" --gtest_color=no --gtest_filter="$filter" >"$log" 2>&1
    rc=$?
    wine_stop "$prefix"
    xvfb_stop
    exit $rc
  )
}

