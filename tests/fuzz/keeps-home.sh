#!/usr/bin/env bash
# Runs a program in a home of its own and fails if the program leaves anything there: a test keeps out of the
# player's preferences and downloads.
# Usage: keeps-home.sh PROGRAM [ARGUMENT]...
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_DATA_HOME= "$@"
left=$(find "$home" -mindepth 1 -maxdepth 3)
[[ -z $left ]] || { printf 'It left in the home folder:\n%s\n' "$left"; exit 1; }
