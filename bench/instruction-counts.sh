#!/bin/sh
# Instructions per DEFVAR + EVAL, and per call of the floor's two functions, counted by
# callgrind inside formix_instructions' loop, with the functions that take them.
#   instruction-counts.sh PROGRAM
set -eu
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! command -v valgrind > /dev/null; then
    echo "valgrind is not installed: no instruction counts"
    exit 0
fi
echo
echo "Instructions per call, counted by callgrind (not moved by the machine's load)"
echo
echo "| loop | instructions per call | of which, by function |"
echo "|---|---:|---|"
for loop in floor X e1 e2 e5 e6; do
    out="$scratch/$loop.out"
    calls=$(valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect='*RunLoop*' "$program" "$loop" 2> /dev/null)
    total=$(sed -n 's/^summary: //p' "$out")
    # Self instructions of each function, the largest first.
    parts=$(callgrind_annotate --threshold=100 "$out" 2> /dev/null |
        awk -v calls="$calls" '
            /^-+$/ { rule++; next }
            /PROGRAM TOTALS/ { next }
            rule >= 3 && $1 ~ /^[0-9,]+$/ {
                n = $1; gsub(",", "", n)
                name = $0; sub(/ \[\/.*/, "", name); sub(/^[^:]*:/, "", name)
                if (name ~ /RunSteps/) name = "the program (RunSteps)"
                else if (name ~ /RunLoop/) name = "the loop"
                else sub(/\(.*/, "", name)
                if (n / calls >= 1) { printf "%s%s %.0f", sep, name, n / calls; sep = ", " }
            }')
    awk -v loop="$loop" -v total="$total" -v calls="$calls" -v parts="$parts" \
        'BEGIN { printf "| %s | %.1f | %s |\n", loop, total / calls, parts }'
done
