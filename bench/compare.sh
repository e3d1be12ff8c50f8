#!/usr/bin/env bash
# Side-by-side: qs-format, sqlparse and sql-formatter on the same generated script, each
# run RUNS times under /usr/bin/time -v; prints the median wall time, CPU time (user +
# system, steadier than the wall time on a busy machine) and peak RSS of each.
#
#   bench/compare.sh [DIALECT [KB]]        DIALECT: oracle (default), mssql, mysql, ...
#
# Environment: BUILD (default build/rel, configured here as Release with the benchmarks
# when missing), RUNS (default 5), SQLF_DIR (a folder where `npm install sql-formatter`
# was run; default /tmp/sqlf, installed there when missing), PYTHON (default
# /usr/bin/python3, with Debian's python3-sqlparse).
# qs-format links jemalloc where libjemalloc-dev is installed (as ./run installs it); without
# it the figures are those of the system allocator.
set -euo pipefail

dialect=${1:-oracle}
kb=${2:-700}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/rel}
runs=${RUNS:-5}
sqlf_dir=${SQLF_DIR:-/tmp/sqlf}
python=${PYTHON:-/usr/bin/python3}

if [[ ! -x $build/tools/qs-format/qs-format || ! -x $build/bench/qs-sqlgen ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQS_SANITIZE=OFF \
        -DQS_TESTS=OFF -DQS_BENCH=ON >/dev/null
  cmake --build "$build" -j4 --target qs-format qs-sqlgen >/dev/null
fi
if ! "$python" -c 'import sqlparse' 2>/dev/null; then
  echo "sqlparse missing: apt-get install python3-sqlparse" >&2
  exit 1
fi
if [[ ! -x $sqlf_dir/node_modules/.bin/sql-formatter ]]; then
  mkdir -p "$sqlf_dir"
  (cd "$sqlf_dir" && npm install --silent sql-formatter >/dev/null)
fi

# sql-formatter's name for the dialect.
case $dialect in
  oracle) sqlf_lang=plsql ;;
  mssql) sqlf_lang=transactsql ;;
  mysql) sqlf_lang=mysql ;;
  *) sqlf_lang=sql ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/script.sql
"$build/bench/qs-sqlgen" "$dialect" "$kb" >"$input"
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

bytes=$(stat -c %s "$input")
echo "input: generated $dialect script, $bytes bytes; median of $runs runs"
printf '| %-42s | %9s | %9s | %12s |\n' tool time "CPU time" "peak memory"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..44})" "-----------" "-----------" "--------------"
row() {
  local name=$1; shift
  read -r ms cpu kbytes < <(measure "$@")
  printf '| %-42s | %6s ms | %6s ms | %8s MiB |\n' "$name" "$ms" "$cpu" "$((kbytes / 1024))"
}
row "qs-format --dialect $dialect" "$build/tools/qs-format/qs-format" --dialect "$dialect" "$input"
row "sqlparse (reindent, keyword_case=upper)" "$python" "$work/sqlparse_run.py" "$input"
row "sql-formatter -l $sqlf_lang" "$sqlf_dir/node_modules/.bin/sql-formatter" -l "$sqlf_lang" "$input"
