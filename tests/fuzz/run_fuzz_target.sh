#!/usr/bin/env bash
# Runs a fuzz target over every file of its seed corpus, then fuzzes it for a fixed time.
# A crash, a leak, a sanitizer report or a broken reader rule fails; the input is left in the
# findings folder with replay.sh, the command that runs it again.
#   run_fuzz_target.sh <target executable> <seed corpus folder> <findings folder> <seconds> [corpus folder]
# Seconds 0 fuzzes until stopped. The inputs found are kept in the corpus folder when one is
# given, else dropped at the end.
set -uo pipefail
exe=$1 seeds=$2 findings=$3 seconds=$4 kept=${5:-}

mkdir -p "$findings"
# The target writes every input as a file: in memory when the machine offers it, since a disk
# folder slows the run fifty-fold.
scratch_root=$findings
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_root=/dev/shm; fi
scratch=$(mktemp -d "$scratch_root/gelva-fuzz.XXXXXX")
export TMPDIR=$scratch
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$(dirname "$0")/ubsan.supp}
if [ -n "$kept" ]; then
  mkdir -p "$kept"
  work=$kept
  trap 'rm -rf "$scratch"' EXIT
else
  work=$(mktemp -d "$findings/corpus.XXXXXX")
  trap 'rm -rf "$work" "$scratch"' EXIT
fi

# Bounds on one input: time, memory and size, so a hang or an unbounded allocation is a finding.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -max_len=65536)

report() {
  local input=$1
  {
    echo "#!/usr/bin/env bash"
    echo "# Replays the input that failed $(basename "$exe")."
    printf 'ASAN_OPTIONS=%q UBSAN_OPTIONS=%q %q %q\n' "$ASAN_OPTIONS" "$UBSAN_OPTIONS" "$exe" "$input"
  } >"$findings/replay.sh"
  chmod +x "$findings/replay.sh"
  echo "FAILED on $input"
  echo "replay: $findings/replay.sh"
}

mapfile -d '' seed_files < <(find "$seeds" -type f -print0 | sort -z)
if [ ${#seed_files[@]} -eq 0 ]; then
  echo "no seed corpus in $seeds"
  exit 1
fi
for f in "${seed_files[@]}"; do
  if ! "$exe" "${limits[@]}" "$f" >"$findings/seed.log" 2>&1; then
    cat "$findings/seed.log"
    cp "$f" "$findings/"
    report "$findings/$(basename "$f")"
    exit 1
  fi
done
echo "${#seed_files[@]} seed inputs read"

"$exe" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
  "$work" "$seeds" 2>"$findings/fuzz.log"
status=$?
tail -n 60 "$findings/fuzz.log"
if [ $status -ne 0 ]; then
  input=$(grep -o "Test unit written to .*" "$findings/fuzz.log" | tail -n 1 | sed 's/Test unit written to //')
  report "${input:-$findings}"
  exit 1
fi
