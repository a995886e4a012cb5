#!/bin/sh
# Stands in for the mail program or browser that Wine's winebrowser starts: writes the other
# arguments, one a line, to the file named by the first. The file appears whole (written
# beside it, then renamed), so a test waiting for it never reads half of it.
out=$1
shift
printf '%s\n' "$@" >"$out.part.$$" && mv -f "$out.part.$$" "$out"
# One line a start in a log beside it, so that a test can count the starts.
printf '%s\n' "$*" >>"$out.log"
