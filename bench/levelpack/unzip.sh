#!/bin/sh
# `unzip -q` of the shipped pack, N times (default 10), for comparison with levelpack_bench.
#   bench/levelpack/unzip.sh [build/release/assets/levels.zip] [N]
pack=${1:-build/release/assets/levels.zip}
n=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ls -l "$pack" | awk '{print "archive bytes:", $5}'
start=$(date +%s%N)
i=0
while [ "$i" -lt "$n" ]; do
  rm -rf "$work/out" && unzip -q "$pack" -d "$work/out"
  i=$((i + 1))
done
end=$(date +%s%N)
echo "unzip -q: $(( (end - start) / n / 1000 )) us per unpack ($n runs)"
