#!/usr/bin/env bash
# check-layers must fail on the small tree beside this file and name each include that reaches up.
set -uo pipefail
here=$(dirname "$0")
if out=$("$here/../../scripts/check-layers" "$here" 2>&1); then
  echo "check-layers passed a tree with an upward include" >&2
  exit 1
fi
echo "$out"
status=0
while read -r expected; do
  grep -qxF "$expected" <<<"$out" || { echo "missing: $expected" >&2; status=1; }
done <<'LINES'
src/game/data/row.h:5: includes game/windows/menus/save_window.h, above data
src/game/data/row.h:6: includes game/screens/title_form.h, above data
src/game/data/row.h:7: includes ../windows/menus/save_window.h by a relative path; name it from game/
LINES
exit $status
