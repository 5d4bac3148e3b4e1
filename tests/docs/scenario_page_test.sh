#!/usr/bin/env bash
# The page on the scenario language stays true: every ```scenario block on it
# runs and passes, in order, in one fresh folder (later examples may use files
# that earlier ones wrote), and every command and expectation the runner
# understands is described on it; the runner's --help prints its usage.
#   scenario_page_test.sh RUNNER PAGE RUNNER_SOURCE
set -euo pipefail
runner=$(realpath "$1") page=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
count=$(awk -v dir="$work" '
  /^```scenario[[:space:]]*$/ { n++; file = sprintf("%s/example%02d.scn", dir, n); inside = 1; printf "" > file; next }
  inside && /^```[[:space:]]*$/ { inside = 0; close(file); next }
  inside { print > file }
  END { print n + 0 }' "$page")
if [ "$count" -eq 0 ]; then
  echo "no scenario examples found in $page"
  exit 1
fi
for scn in "$work"/example*.scn; do
  if ! (cd "$work" && "$runner" "$scn" >/dev/null); then
    echo "FAILED: $(basename "$scn") (example $(basename "$scn" .scn | tr -dc 0-9) of $page)"
    failed=1
  fi
done

# Commands are matched in the runner as cmd == "...", expectations as
# what == "...", dialog answers as kind == "...".
while read -r word; do
  grep -q "\`$word[ \`]" "$page" || { echo "command not described: $word"; failed=1; }
done < <(grep -o 'cmd == "[a-z-]*"' "$source" | cut -d'"' -f2 | sort -u)
while read -r word; do
  grep -q "\`expect $word[ \`]" "$page" || { echo "expectation not described: expect $word"; failed=1; }
done < <(grep -o 'what == "[a-z-]*"' "$source" | cut -d'"' -f2 | sort -u)
while read -r word; do
  grep -q "\`answer $word " "$page" || { echo "answer not described: answer $word"; failed=1; }
done < <(grep -o 'kind == "[a-z-]*"' "$source" | cut -d'"' -f2 | sort -u)

# The runner's own help: its usage with every edition, on standard output,
# with status 0, for --help and -h alike.
for flag in --help -h; do
  if ! help=$("$runner" "$flag" 2>/dev/null); then
    echo "$flag: exit status not 0"
    failed=1
  fi
  for word in "usage: qex-scenario" QEX425 QEX330 "Exit status" docs/scenario-language.md; do
    grep -qF -- "$word" <<<"$help" || { echo "$flag: no \"$word\" in the usage"; failed=1; }
  done
done

[ "$failed" -eq 0 ] && echo "$count examples ran; every command is described"
exit "$failed"
