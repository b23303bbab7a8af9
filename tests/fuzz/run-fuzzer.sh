# Fuzzes for a bounded time, starting from the committed seeds. The corpus it
# grows is kept in the build folder, so a later run goes on from there; a
# finding is saved there too and ends the test with a failure.
set -euo pipefail
fuzzer=$1 source_dir=$2 build_dir=$3 seconds=$4
mkdir -p "$build_dir/corpus" "$build_dir/findings"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$source_dir/questionfile.dict" -artifact_prefix="$build_dir/findings/" \
    -print_final_stats=1 "$build_dir/corpus" "$source_dir/seeds"
