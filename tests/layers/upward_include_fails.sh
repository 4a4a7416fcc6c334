#!/usr/bin/env bash
# check-layers must fail on the small tree beside this file and name the one include that reaches up.
set -uo pipefail
here=$(dirname "$0")
if out=$("$here/../../scripts/check-layers" "$here" 2>&1); then
  echo "check-layers passed a tree with an upward include" >&2
  exit 1
fi
echo "$out"
grep -qxF "src/game/data/row.h:4: includes game/windows/menus/save_window.h, above data" <<<"$out"
