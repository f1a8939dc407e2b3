# SPDX-License-Identifier: MIT
# shellcheck shell=sh
# The start of every shell test that runs the game: a scratch folder WORK, removed
# at exit with the programs the test started (GAME_PID and PIDS are killed;
# XVFB_PID is asked to stop, so that the X server removes its lock), and fail.
set -u
WORK=$(mktemp -d)
GAME_PID=""
PIDS=""
XVFB_PID=""
cleanup() {
    for pid in $GAME_PID $PIDS; do kill -9 "$pid" 2>/dev/null; done
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# Says why the test failed, with the game's output when it left any in WORK.
fail() {
    echo "FAIL: $*"
    [ -f "$WORK/out.txt" ] && { echo "--- game output:"; cat "$WORK/out.txt"; }
    exit 1
}

# Starts a command in the background in DIR, its output into OUT: start_in DIR
# OUT COMMAND... Sets GAME_PID; the cleanup kills it.
start_in() {
    start_dir=$1
    start_out=$2
    shift 2
    (cd "$start_dir" && exec "$@" >"$start_out" 2>&1) &
    GAME_PID=$!
    PIDS="$PIDS $GAME_PID"
}

# Polls a command until it succeeds or the seconds run out.
wait_until() {
    seconds=$1
    shift
    tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# The same wait by the clock, for a command that itself takes long (a screendump
# of a slow guest): counted tries would stretch the wait past the test's own
# time limit, and a failing check would end with no message.
wait_by_clock() {
    seconds=$1
    shift
    deadline=$(($(date +%s) + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# catches SIGNAL [PID]: the game (GAME_PID, or PID) has a handler of its own for
# the signal (HUP, INT or TERM), so that from now on the signal asks it to quit in
# order; before that it would end the game at once. The kernel's mask of caught
# signals says so, however slow the start-up. Not yet while the process is still
# the shell that starts the game: a shell catches SIGINT itself.
catches() {
    case $1 in
        HUP) bit=0 ;;
        INT) bit=1 ;;
        TERM) bit=14 ;;
        *) fail "catches: no such quit signal $1" ;;
    esac
    case $(readlink "/proc/${2:-$GAME_PID}/exe" 2>/dev/null) in
        */sh | */dash | */bash) return 1 ;;
    esac
    caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/${2:-$GAME_PID}/status" 2>/dev/null)
    [ -n "$caught" ] && [ $((0x${caught#????????} >> bit & 1)) = 1 ]
}
catches_or_ended() { catches "$@" || ! kill -0 "${2:-$GAME_PID}" 2>/dev/null; }

# await_catching SIGNAL [PID]: waits for the game to catch the signal, its start-up
# done; fails if it ends first.
await_catching() {
    wait_until 120 catches_or_ended "$@"
    catches "$@" || fail "the game ended, or did not come to catch SIG$1, after its start"
}
