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
}
