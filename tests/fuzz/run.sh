#!/usr/bin/env bash
# Runs the fuzz targets of a DRAV_FUZZ build, each for a while (make fuzz).
# Usage: run.sh BUILD-DIR SECONDS [TARGET...]   (default: all four)
# A target starts from its seeds (tests/fuzz/corpus/NAME; for keyed_file the
# files make_keyed_seeds writes) and keeps the inputs it finds in
# BUILD-DIR/fuzz/corpus/NAME, so a later run goes on from there. A crash, a
# hang (10 s for one input), a sanitizer report or a broken check fails the
# run; the input is left in BUILD-DIR/fuzz/findings and the log beside it.
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(key_decoder picture_entry help_file keyed_file)
here="$(cd "$(dirname "$0")" && pwd)"
work="$build/fuzz"
mkdir -p "$work/findings"
"$build/tests/fuzz/make_keyed_seeds" "$work/seeds/keyed_file"

failed=0
for target in "${targets[@]}"; do
  seeds="$here/corpus/$target"
  [ "$target" = keyed_file ] && seeds="$work/seeds/keyed_file"
  corpus="$work/corpus/$target"
  log="$work/$target.log"
  mkdir -p "$corpus"
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/findings/$target-" "$corpus" "$seeds" \
    >"$log" 2>&1; then
    runs="$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")"
    echo "fuzz $target: $runs executions in $seconds s, nothing found"
  else
    echo "fuzz $target: FAILED (log: $log)"
    tail -n 40 "$log"
    failed=1
  fi
done
exit $failed
