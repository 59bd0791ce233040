#!/usr/bin/env bash
# contact_sheet.sh OUTPUT.png [SIZE] [FIRST] [LAST]: shoots the start of every level with playtest and lays the shots out
# ten to a row, each labelled with its number. Needs a release build and ImageMagick's montage.
set -euo pipefail
output=$(realpath -m "$1")
size=${2:-1080x1920}
first=${3:-1}
last=${4:-170}
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=$root/build/release/playtest
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

for ((level = first; level <= last; ++level)); do
    name=$(printf '%03d' "$level")
    data=$(mktemp -d)
    printf 'until ready true 60\noption Level %d\nwait 4\nshot %s/%s.png\n' "$level" "$shots" "$name" |
        "$playtest" --data "$data" --size "$size" - 2>/dev/null
    rm -rf "$data"
done
montage -label '%t' "$shots"/*.png -tile 10x -geometry 270x+6+6 -pointsize 22 "$output"
echo "$output"
