#!/bin/sh
# formix answering 1,000,000 lines through a pipe, against the same lines answered to
# /dev/null: the answers are gathered and written in large pieces when the output is not a
# terminal, so the pipe must cost little more than writing nowhere. Rounds alternate, and the
# medians are compared.
#   formix-pipe.sh FORMIX [ROUNDS]
set -eu
formix=$1
rounds=${2:-5}
limit=1.2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
awk 'BEGIN { for (i = 0; i < 1000000; ++i) printf "%d*3+%d,5=\n", i % 977, i % 13 }' \
    > "$scratch/lines"

# Wall time of one run, in milliseconds.
run() {
    start=$(date +%s%N)
    if [ "$1" = pipe ]; then
        "$formix" < "$scratch/lines" | cat > /dev/null
    else
        "$formix" < "$scratch/lines" > /dev/null
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

for round in $(seq "$rounds"); do
    run null >> "$scratch/null"
    run pipe >> "$scratch/pipe"
done
median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
null=$(median "$scratch/null")
pipe=$(median "$scratch/pipe")
echo
echo "formix, 1,000,000 lines, median of $rounds alternating rounds (wall time)"
echo
echo "| output | ms |"
echo "|---|---:|"
echo "| /dev/null | $null |"
echo "| pipe to cat | $pipe |"
awk -v pipe="$pipe" -v null="$null" -v limit="$limit" 'BEGIN {
    ratio = pipe / null
    printf "  %s formix through a pipe / to /dev/null: %.2f (needs at most %.2f)\n",
        ratio <= limit ? "met     " : "NOT MET ", ratio, limit
}'
