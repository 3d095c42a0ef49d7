#!/usr/bin/env bash
# Everything CI checks: formatting, the generators' committed output, a normal build with every test
# (the layer rules among them), the player's build from tools/run.sh run headless, and the tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --tests
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DHOTPLATE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 600)
}

echo "== format"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
  find engine platform src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
fi

echo "== generators"
python3 tools/art/make_art.py --check
python3 tools/art/make_art_restaurants.py --check
for g in gen_content gen_tables gen_maps gen_main_scene gen_offers texts; do
  python3 "tools/content/$g.py" --check
done

echo "== normal build"
run_suite build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo

echo "== the player's build (tools/run.sh), headless"
data=$(mktemp -d)
HOTPLATE_WERROR=ON bash tools/run.sh --headless --frames 120 --data-dir "$data"
for f in AccountData GameData GiftData SettingData TimeData; do
  [[ -s "$data/Save/$f.save" ]] || { echo "the headless run wrote no $f.save" >&2; exit 1; }
done
rm -rf "$data"

echo "== sanitizer build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DHOTPLATE_SANITIZE=ON -DHOTPLATE_BENCH=OFF
