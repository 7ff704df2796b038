#!/usr/bin/env bash
# SQL runs only with bound parameters. SQLite is called from platform/prefs/ alone, and there every
# statement's text is fixed when the game is built: a string literal, a constant, or text formatted
# from constants only (the schema's header marks). Keys and values reach SQLite only through
# sqlite3_bind_*. Faults: SQLite called from anywhere else; SQL text built at run time
# (sqlite3_mprintf and its kin, a string's c_str() handed to SQLite other than the schema's).
set -euo pipefail
cd "$(dirname "$0")/.."
faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

sources=$(find platform framework game app -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
store=$(find platform/prefs -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
while IFS= read -r hit; do
  [ -n "$hit" ] && fault "$hit: SQLite is called outside platform/prefs/"
done < <(grep -nHE '\bsqlite3_[a-z_0-9]+\s*\(' $sources | grep -v '^platform/prefs/' || true)

while IFS= read -r hit; do
  [ -n "$hit" ] && fault "$hit: SQL text printed at run time; bind the value instead"
done < <(grep -nHE '\bsqlite3_(v?mprintf|v?snprintf|str_[a-z]+)\b' $store || true)

# The statement argument of the calls that run SQL text: none may be a run-time string, except the
# schema text, whose every formatted part is a constant (checked below).
while IFS= read -r hit; do
  [ -n "$hit" ] && fault "$hit: SQL text from a run-time string; bind the value instead"
done < <(grep -nHE '\b(sqlite3_exec|sqlite3_prepare(_v2|_v3)?|queryOne|exec)\s*\([^;]*\.c_str\(\)' $store |
           grep -vE '\bcreateSchemaSql\(\)\.c_str\(\)' || true)

# The schema text, the one statement formatted at run time, takes constants only (kName).
schema=$(grep -A4 -E '^std::string createSchemaSql\(\)' platform/prefs/sqlite_pref_store.cpp | tr -s ' \n' ' ' || true)
if [ -z "$schema" ]; then
  fault "platform/prefs/sqlite_pref_store.cpp: createSchemaSql() not found: update this check"
elif ! grep -qP 'return fmt::format\( ?"[^"]*"( ?, ?k[A-Z][A-Za-z0-9]*)* ?\);' <<<"$schema"; then
  fault "platform/prefs/sqlite_pref_store.cpp: createSchemaSql() formats something other than constants"
fi

if [ "$faults" -gt 0 ]; then echo "sql: $faults against bound parameters"; exit 1; fi
echo "sql: ok"
