#!/bin/sh
# Writes CHANGELOG.md in Debian's changelog format, on standard output:
#   debian-changelog.sh CHANGELOG.md PACKAGE "Name <address>"
# Each "## VERSION" heading is one entry, its "- " items the changes (lines
# indented by two blanks continue them); what stands before the first heading
# is left out. An entry is dated by its heading's "(YYYY-MM-DD)", else by
# SOURCE_DATE_EPOCH, else by the last commit, else now.
set -eu
markdown=$1 package=$2 maintainer=$3

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "$markdown")" log -1 --format=%ct 2>/dev/null || date +%s)
fi
build_date=$(LC_ALL=C date -u -R -d "@$SOURCE_DATE_EPOCH")

LC_ALL=C awk -v package="$package" -v maintainer="$maintainer" -v build_date="$build_date" '
function fail(why) {
  printf "%s:%d: %s\n", FILENAME, FNR, why > "/dev/stderr"
  failed = 1
  exit 1
}
function close_entry() {
  if (!entries) return
  if (!items) fail("release " version " lists no change")
  printf "\n -- %s  %s\n", maintainer, when
}
function release_date(day,    command, text) {
  command = "LC_ALL=C date -u -R -d \"" day " 12:00\""
  command | getline text
  close(command)
  return text
}
/^## / {
  close_entry()
  if (!match($0, /^## [0-9][0-9A-Za-z.+~]*( \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\))?$/))
    fail("a release heading is \"## VERSION\" or \"## VERSION (YYYY-MM-DD)\"")
  version = $2
  when = NF == 3 ? release_date(substr($3, 2, 10)) : build_date
  printf "%s%s (%s) unstable; urgency=medium\n\n", entries++ ? "\n" : "", package, version
  items = 0
  next
}
!entries || /^[ \t]*$/ { next }
/^- / { items++; print "  * " substr($0, 3); next }
/^  [^ ]/ && items { print "    " substr($0, 3); next }
{ fail("neither a release heading, a \"- \" item nor a line continuing one") }
END {
  if (failed) exit 1
  if (!entries) fail("no \"## VERSION\" heading")
  close_entry()
}' "$markdown"
