#!/usr/bin/env bash
# Side-by-side: qs-format, sqlparse and sql-formatter on the same generated script, each
# run RUNS times under /usr/bin/time -v; prints the median wall time, CPU time (user +
# system, steadier than the wall time on a busy machine) and peak RSS of each.
#
#   bench/compare.sh [--script mix|schema|both] [DIALECT [KB]]
#
# DIALECT: oracle (default), mssql, mysql, msaccess, generic; KB: the script's size (700).
# Two generated scripts, one table each (both by default):
#   mix     queries with joins, grouping, subqueries and CASE, DML, CREATE TABLE, comments;
#           PL/SQL blocks and SQL*Plus commands for Oracle, Transact-SQL batches for MSSQL
#   schema  schema files and migrations: CREATE TABLE with column and table constraints,
#           CREATE INDEX, ALTER TABLE ADD, seed rows one INSERT each, short SELECT, UPDATE
#           and DELETE, line and block comments (GO batches for MSSQL, PROMPT and COMMIT
#           for Oracle)
#
# Environment: BUILD (default build/rel, configured here as Release with the benchmarks
# when missing), RUNS (default 5), SQLF_DIR (a folder where `npm install sql-formatter`
# was run; default /tmp/sqlf, installed there when missing), PYTHON (default
# /usr/bin/python3, with Debian's python3-sqlparse).
# qs-format links jemalloc where libjemalloc-dev is installed (as ./run installs it); without
# it the figures are those of the system allocator.
set -euo pipefail

scripts=(mix schema)
if [[ ${1:-} == --script ]]; then
  case ${2:-} in
    mix | schema) scripts=("$2") ;;
    both) ;;
    *) echo "usage: $0 [--script mix|schema|both] [DIALECT [KB]]" >&2; exit 2 ;;
  esac
  shift 2
fi
dialect=${1:-oracle}
kb=${2:-700}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/rel}
runs=${RUNS:-5}
sqlf_dir=${SQLF_DIR:-/tmp/sqlf}
python=${PYTHON:-/usr/bin/python3}

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_SANITIZE=OFF \
        -DQS_TESTS=OFF -DQS_BENCH=ON >/dev/null
fi
# Also when present: an older generator may lack the schema script.
cmake --build "$build" -j4 --target qs-format qs-sqlgen >/dev/null
if ! "$python" -c 'import sqlparse' 2>/dev/null; then
  echo "sqlparse missing: apt-get install python3-sqlparse" >&2
  exit 1
fi
if [[ ! -x $sqlf_dir/node_modules/.bin/sql-formatter ]]; then
  mkdir -p "$sqlf_dir"
  (cd "$sqlf_dir" && npm install --silent sql-formatter >/dev/null)
fi

# sql-formatter's name for the dialect. It has no MS Access or generic dialect; both scripts
# name things in brackets as Transact-SQL does, which its plain "sql" refuses.
case $dialect in
  oracle) sqlf_lang=plsql ;;
  mysql) sqlf_lang=mysql ;;
  *) sqlf_lang=transactsql ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/sqlparse_run.py" <<'EOF'
import sys
import sqlparse
with open(sys.argv[1], encoding="utf-8") as f:
    text = f.read()
sys.stdout.write(sqlparse.format(text, reindent=True, keyword_case="upper"))
EOF

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# One tool, RUNS times: "median_wall_ms median_cpu_ms median_rss_kb".
measure() {
  local times=() cpus=() rss=() i
  for ((i = 0; i < runs; i++)); do
    if ! /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt"; then
      echo "failed: $*" >&2
      head -5 "$work/err.txt" >&2
      return 1
    fi
    times+=("$(awk -F': ' '/Elapsed \(wall clock\)/ {
      n = split($2, p, ":"); s = 0; for (k = 1; k <= n; k++) s = s * 60 + p[k]; printf "%d", s * 1000 }' \
      "$work/time.txt")")
    cpus+=("$(awk -F': ' '/(User|System) time \(seconds\)/ {s += $2} END {printf "%d", s * 1000}' \
      "$work/time.txt")")
    rss+=("$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${cpus[@]}" | median)" \
       "$(printf '%s\n' "${rss[@]}" | median)"
}

# One table: the tools on one generated script.
table() {
  local script=$1 input=$work/$1.sql
  if [[ $script == schema ]]; then
    "$build/bench/qs-sqlgen" --schema "$dialect" "$kb" >"$input"
  else
    "$build/bench/qs-sqlgen" "$dialect" "$kb" >"$input"
  fi
  echo "input: generated $dialect $script script, $(stat -c %s "$input") bytes; median of $runs runs"
  printf '| %-42s | %9s | %9s | %12s |\n' tool time "CPU time" "peak memory"
  printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..44})" "-----------" "-----------" "--------------"
  row "qs-format --dialect $dialect" "$build/tools/qs-format/qs-format" --dialect "$dialect" "$input"
  row "sqlparse (reindent, keyword_case=upper)" "$python" "$work/sqlparse_run.py" "$input"
  row "sql-formatter -l $sqlf_lang" "$sqlf_dir/node_modules/.bin/sql-formatter" -l "$sqlf_lang" "$input"
}
# A tool that fails (qs-format also when its output check finds a difference) gets a row
# that says so, and the exit code of the whole run is 1.
status=0
row() {
  local name=$1 ms cpu kbytes; shift
  if read -r ms cpu kbytes < <(measure "$@"); then
    printf '| %-42s | %6s ms | %6s ms | %8s MiB |\n' "$name" "$ms" "$cpu" "$((kbytes / 1024))"
  else
    printf '| %-42s | %9s | %9s | %12s |\n' "$name" failed - -
    status=1
  fi
}
for ((s = 0; s < ${#scripts[@]}; s++)); do
  ((s == 0)) || echo
  table "${scripts[s]}"
done
exit $status
