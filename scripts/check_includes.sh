#!/usr/bin/env bash
# The include order, checked over the #include "..." lines of the sources:
#   layers:  platform <- framework <- game <- app (a layer includes only itself and those left of it)
#   game/:   state <- level <- player <- obstacles <- ui/screens <- ui/popups
# A source in a game/ folder missing from the order is an error too, so a new folder is placed on
# purpose (here and in docs/architecture.md).
set -euo pipefail
cd "$(dirname "$0")/.."

sources=$(find platform framework game app -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
# One line per source ("F:<path>"), then one per include ("I:<path>:<line>:<target>").
{
  for f in $sources; do echo "F:$f"; done
  grep -nH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $sources | sed -E 's/^([^:]*):([0-9]+):.*"([^"]*)".*/I:\1:\2:\3/'
} | awk -F: '
function layer(p) {
  if (p ~ /^platform\//) return 0
  if (p ~ /^framework\//) return 1
  if (p ~ /^game\//) return 2
  if (p ~ /^app\//) return 3
  return -1
}
function part(p) {
  if (p ~ /^game\/state\//) return 0
  if (p ~ /^game\/level\//) return 1
  if (p ~ /^game\/player\//) return 2
  if (p ~ /^game\/obstacles\//) return 3
  if (p ~ /^game\/ui\/screens\//) return 4
  if (p ~ /^game\/ui\/popups\//) return 5
  return -1
}
$1 == "F" && layer($2) == 2 && part($2) < 0 {
  print $2 ": a game/ folder that is not in the include order"; faults++
}
$1 == "I" {
  from = layer($2); to = layer($4)
  if (to < 0) next
  if (to > from) { print $2 ":" $3 ": includes " $4 ", a layer above it"; faults++ }
  else if (from == 2 && to == 2 && part($4) > part($2)) { print $2 ":" $3 ": includes " $4 ", a game folder above it"; faults++ }
}
END {
  if (faults > 0) { print "include order: " faults " against the order"; exit 1 }
  print "include order: ok"
}'
