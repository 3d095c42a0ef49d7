#!/usr/bin/env bash
# The save codec against Mono's BinaryFormatter on the same five records, in one run (a benchmark,
# not a test): bench_serialization writes the files it times, the reference program
# (tests/fixtures/nrbf) times its own decode and encode of each, and the totals are compared.
#   bash bench/codec_vs_mono.sh [build/test]
set -euo pipefail
build=${1:-build/test}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The assembly name is the one the saved records name.
mcs -out:"$work/Assembly-CSharp.exe" "$here"/tests/fixtures/nrbf/*.cs >/dev/null
HOTPLATE_BENCH_DUMP="$work" "$build/bench_serialization" --benchmark_filter=Records \
    --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null >"$work/ours.csv"
for f in AccountData GameData TimeData SettingData GiftData; do
    mono "$work/Assembly-CSharp.exe" bench "$work/$f.save" 3000
done | tee "$work/mono.txt"
python3 - "$work/ours.csv" "$work/mono.txt" <<'PY'
import csv, re, sys
ours = {r["name"]: float(r["cpu_time"]) / 1000 for r in csv.DictReader(l for l in open(sys.argv[1]) if not l.startswith("#") and "," in l)}
dec = enc = 0.0
for line in open(sys.argv[2]):
    m = re.search(r"decode_us=([\d.]+) encode_us=([\d.]+)", line)
    if m:
        dec += float(m.group(1)); enc += float(m.group(2))
od, oe = ours["BM_DecodeRecords"], ours["BM_EncodeRecords"]
print(f"decode: ours {od:.0f} us, Mono {dec:.0f} us, {dec / od:.1f}x")
print(f"encode: ours {oe:.0f} us, Mono {enc:.0f} us, {enc / oe:.1f}x")
PY
