#!/usr/bin/env bash
# The Debian changelog made from CHANGELOG.md, read back by dpkg-parsechangelog.
# Usage: debian_changelog_test.sh SCRIPT CHANGELOG.md VERSION (the project's)
set -uo pipefail
script=$1
changelog=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
maintainer="Test Builder <builder@example.invalid>"

passed=0
failed=0
check() {  # check NAME EXPECTED ACTUAL
  if [[ "$2" == "$3" ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
  fi
}
field() {  # field FILE FIELD [ENTRY]: the field of the entry counted from the newest (0)
  dpkg-parsechangelog -l "$1" --offset "${3:-0}" --count 1 -S "$2" 2>&1
}

# The project's own changelog: one entry per release, dated by SOURCE_DATE_EPOCH.
SOURCE_DATE_EPOCH=0 sh "$script" "$changelog" tambrell "$maintainer" >"$work/project" 2>"$work/errors"
check "the project's changelog converts" "" "$(cat "$work/errors")"
check "its newest version is the project's" "$version" "$(field "$work/project" Version)"
check "its maintainer" "$maintainer" "$(field "$work/project" Maintainer)"
check "its date" "Thu, 01 Jan 1970 00:00:00 +0000" "$(field "$work/project" Date)"
check "every item kept" "$(grep -c '^- ' "$changelog")" "$(grep -c '^  \* ' "$work/project")"
check "no line past 80 columns" "" "$(awk 'length > 80' "$work/project")"

# Two releases: the older one dated in its heading; the preamble, blank lines,
# continued items and nested items.
cat >"$work/two.md" <<'MD'
# Changelog

Some words before the first release.

## 2.1

- Faster, with a long item that goes on
  over a second line.

- A nested list:
  - one.

## 2.0 (2026-06-01)

- First.
MD
SOURCE_DATE_EPOCH=86400 sh "$script" "$work/two.md" demo "$maintainer" >"$work/two"
check "two entries, newest first" "2.1 2.0" "$(field "$work/two" Version) $(field "$work/two" Version 1)"
check "the undated release, by SOURCE_DATE_EPOCH" "Fri, 02 Jan 1970 00:00:00 +0000" "$(field "$work/two" Date)"
check "the dated release, at noon" "Mon, 01 Jun 2026 12:00:00 +0000" "$(field "$work/two" Date 1)"
check "a continued and a nested item" "$(printf '  * Faster, with a long item that goes on\n    over a second line.\n  * A nested list:\n    - one.')" \
      "$(sed -n 3,6p "$work/two")"

# What is not a heading, an item or its continuation stops the conversion,
# and so does a release without changes.
printf '## 1.0\n\nA paragraph.\n' >"$work/paragraph.md"
sh "$script" "$work/paragraph.md" demo "$maintainer" >/dev/null 2>"$work/errors"
check "a paragraph fails" "1 $work/paragraph.md:3:" "$? $(cut -d' ' -f1 "$work/errors")"
printf '## 1.1\n## 1.0\n- Item.\n' >"$work/empty.md"
sh "$script" "$work/empty.md" demo "$maintainer" >/dev/null 2>"$work/errors"
check "a release without changes fails" "1 $work/empty.md:2:" "$? $(cut -d' ' -f1 "$work/errors")"
printf '## version one\n- Item.\n' >"$work/heading.md"
sh "$script" "$work/heading.md" demo "$maintainer" >/dev/null 2>"$work/errors"
check "a heading without a version fails" "1 $work/heading.md:1:" "$? $(cut -d' ' -f1 "$work/errors")"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
