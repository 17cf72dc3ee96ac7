#!/usr/bin/env bash
# Prints the line the update service answers with for a release:
#   scripts/update-reply.sh VERSION URL FILE
# VERSION is major.minor.revision, URL the https address the installer is
# downloaded from, FILE that installer; its SHA-256 goes in the fourth field,
# so the program keeps the download only when it matches.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 VERSION URL FILE" >&2
  exit 2
fi
version=$1 url=$2 file=$3

if ! [[ $version =~ ^[0-9]{1,6}\.[0-9]{1,6}\.[0-9]{1,6}$ ]]; then
  echo "$0: VERSION must be major.minor.revision, such as 1.3.0" >&2
  exit 2
fi
if ! [[ $url =~ ^https://[^[:space:]!]+$ ]]; then
  echo "$0: URL must be an https address" >&2
  exit 2
fi
if [ ! -f "$file" ] || [ ! -r "$file" ]; then
  echo "$0: cannot read $file" >&2
  exit 2
fi

sum=$(sha256sum -- "$file" | cut -d' ' -f1)
printf 'Lumora!*!%s!*!%s!*!%s\n' "$version" "$url" "$sum"
