#!/usr/bin/env bash
# Kills the client with SIGKILL at random moments of its start-up, while it downloads and saves, and of a guest's
# login, which saves the login; after each, the next start must reach the login window and log in as the same guest.
# Usage: kill-nine.sh BIN_FOLDER [KILLS] [SEED]
set -euo pipefail
bin=$(cd "$1" && pwd) kills=${2:-12} RANDOM=${3:-9}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
sandbox=""
cleanup() {
    # The sandbox ends with its input.
    exec 3>&-
    if [[ -n $sandbox ]]; then wait "$sandbox" || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null
# A killed journey leaves its temporary folder behind: here, that goes with the rest.
mkdir "$work/tmp"
export TMPDIR=$work/tmp

mkfifo "$work/commands"
"$bin/ebrin-sandbox" --dir "$work" <"$work/commands" >"$work/sandbox.log" 2>&1 &
sandbox=$!
exec 3>"$work/commands"
for _ in $(seq 100); do grep -q '^ready ' "$work/sandbox.log" && break; sleep 0.1; done
root=$(sed -n 's/^ready //p' "$work/sandbox.log")
[[ -n $root ]] || { echo "the sandbox did not start"; cat "$work/sandbox.log"; exit 1; }
cd "$work"  # where client.config is

journey() {
    "$bin/ebrin-journey" "$here/$1" --content-root "$root" --data-dir "$work/data" >"$work/journey.log" 2>&1 ||
        { tail -20 "$work/journey.log"; echo "FAILED $1 after $2"; exit 1; }
}

# Sets `took` to how long the journey ran, in milliseconds, which a loaded machine stretches.
timed_journey() {
    local start
    start=$(date +%s%N)
    journey "$@"
    took=$((($(date +%s%N) - start) / 1000000))
}

# Up to this long into a start-up, or a login.
kill_within() {
    local program=$1 milliseconds=$2 pid
    shift 2
    "$program" "$@" >"$work/killed.log" 2>&1 &
    pid=$!
    local wait=$((RANDOM * milliseconds / 32768))
    sleep "$((wait / 1000)).$(printf '%03d' $((wait % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "killed $(basename "$program") after $wait ms, at: $(tail -1 "$work/killed.log" | sed -E 's/^(\[[^]]*\] ){3}//' | cut -c1-90)"
}

journey first-guest.journey "the first start"
# A start and a login as the same guest: kills land within as long.
timed_journey same-guest.journey "the second start"
for kill in $(seq "$kills"); do
    # A start on an empty cache downloads everything again.
    ((kill % 4 == 1)) && rm -rf "$work/data/bundles"
    if ((kill % 2)); then
        kill_within "$bin/ebrin" "$took" --content-root "$root" --data-dir "$work/data"
    else
        kill_within "$bin/ebrin-journey" "$took" "$here/same-guest.journey" --content-root "$root" --data-dir "$work/data"
    fi
    journey same-guest.journey "kill $kill"
done
echo "$kills kills within $took ms of a start, the guest intact; left behind: $(find "$work/data" -name '*.draft' | wc -l) drafts"
