#!/usr/bin/env bash
# contact_sheet.sh FOLDER [SIZE] [FIRST] [LAST]: shoots the start of every level with playtest and lays the shots out,
# 24 to a sheet, each labelled with its number, as FOLDER/sheet_01.png and on. Needs a release build (or PLAYTEST naming
# another playtest) and ImageMagick.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 4 ] || [[ "$1" == -* ]]; then
    echo "usage: tools/levels/contact_sheet.sh FOLDER [SIZE] [FIRST] [LAST]" >&2
    exit 2
fi
folder=$(realpath -m "$1")
size=${2:-1080x1920}
first=${3:-1}
last=${4:-170}
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${PLAYTEST:-$root/build/release/playtest}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
mkdir -p "$folder"

for ((level = first; level <= last; ++level)); do
    name=$(printf '%03d' "$level")
    data=$(mktemp -d)
    printf 'until ready true 60\noption Level %d\nwait 4\nshot %s/full.png\n' "$level" "$shots" |
        "$playtest" --data "$data" --size "$size" - 2>/dev/null
    convert "$shots/full.png" -resize 360x "$shots/$name.png"
    rm -rf "$data" "$shots/full.png"
done
# The labels in the game's own font: ImageMagick's default one is often not installed, and montage then fails.
font=$(fc-match -f '%{file}' 'M PLUS 1:bold')
cd "$shots"
ls [0-9]*.png | split -l 24 - page_
sheet=0
for page in page_*; do
    sheet=$((sheet + 1))
    # shellcheck disable=SC2046
    montage -label '%t' $(cat "$page") -tile 8x -geometry +4+4 -font "$font" -pointsize 20 "$folder/$(printf 'sheet_%02d.png' "$sheet")"
done
ls "$folder"/sheet_*.png
