# The hands and eyes of the journey: a laboratory of its own, keys, and waiting for what they cause.

work=$(mktemp -d /tmp/ostralim-journey.XXXXXX)
lab=$work/lab
archive=$lab/DATENBANK/ARCHIV.mdb
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

fail() {
    echo "journey: $1 (in front: $(active_window))" >&2
    cat "$work/program.log" >&2
    cp "$work/Xvfb_screen0" build/journey.xwd
    exit 1
}

# Waits up to a minute until a command succeeds. The first argument says what for.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

# Whether the program sleeps, and has not run at all for a moment. It ignores keys while it works.
is_idle() {
    local before
    before=$(cat "/proc/$program/stat" 2>/dev/null) || return 0
    sleep 0.25
    [[ $before == *') '[SZ]' '* && $before == "$(cat "/proc/$program/stat" 2>/dev/null)" ]]
}

press() {
    xdotool key --delay 40 "$@"
    await 'the program to finish its work' is_idle
}

write() { xdotool type --delay 20 -- "$1"; }

active_window() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
is_in_front() { [[ $(active_window) == "$1" ]]; }
await_window() { await "the window \"$1\"" is_in_front "$1"; }

# DATABASE QUERY ANSWER
answers() { [[ $(sqlite3 -readonly "$1" "$2" 2>/dev/null) == "$3" ]]; }
expect() { await "\"$3\" from $2" answers "$@"; }

# The progress bar stands full for a moment before the pages take keys.
await_pages() {
    await 'the pages' is_idle
    sleep 2
    await 'the pages' is_idle
}

close_pages() {
    await_pages
    press Escape
}

open_display() {
    Xvfb -displayfd 3 -noreset -screen 0 1400x900x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
    await 'the X server' grep -qs . "$work/display"
    export DISPLAY=:$(<"$work/display")
    openbox --startup "touch $work/ready" >/dev/null 2>&1 &
    await 'the window manager' test -e "$work/ready"
}

start() {
    env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG=de_DE.UTF-8 "$lab/TQB/TQB" >"$work/program.log" 2>&1 &
    program=$!
    await_window Velmora
    await 'the start' is_idle
    working_copy=$(echo "$lab"/BENUTZER/*)/TQB.mdb
}

has_ended() { [[ ! -e /proc/$program ]]; }
await_end() {
    await 'the end of the program' has_ended
    wait "$program" || fail 'the program ended with a failure'
}
