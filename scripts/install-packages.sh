#!/usr/bin/env bash
# Installs the missing packages of the named groups of packages.txt.
# Usage: install-packages.sh GROUP...
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: see scripts/packages.txt for what to install by hand." >&2
    exit 0
fi

missing=()
while read -r group packages; do
    [[ " $* " == *" $group "* ]] || continue
    for package in $packages; do
        status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
        grep -qx installed <<<"$status" || missing+=("$package")
    done
done <"$(dirname "$0")/packages.txt"
((${#missing[@]} > 0)) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
