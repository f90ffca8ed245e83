#!/usr/bin/env bash
# Renders resources/pictures/source/*.svg into the PNG files that the program carries.
# Run it after changing a drawing; it needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/pictures"

render() { rsvg-convert --width "$2" --height "$2" --output "$3.png" "$1"; }

for drawing in source/*.svg; do
    name=$(basename "$drawing" .svg)
    size=16
    [[ $name != Logo ]] || size=48
    render "$drawing" $size "$name"
    render "$drawing" $((size * 2)) "$name@2x"
done
for size in 16 24 32; do
    render source/Logo.svg $size "Logo$size"
done
