# Shared by the end-to-end tests: a private X server with a window manager, the
# real game started from a folder, and helpers that act as the player would.
# A test script sources this with the game executable as its first argument.
set -euo pipefail

game_executable=$(realpath "${1:?usage: TEST.test.sh GAME_EXECUTABLE}")
work=$(mktemp -d)
game_pid="" wm_pid="" xvfb_pid=""

cleanup() {
    for pid in $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ ! -s "$work/game.log" ] || sed 's/^/game: /' "$work/game.log" >&2
    exit 1
}
step() { echo "-- $*"; }

start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
    unset QT_QPA_PLATFORM
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 0.5
}

# A game folder of the test's own: the executable, the pictures, and no questions yet.
make_game_folder() {
    game_dir="$work/game"
    mkdir -p "$game_dir/Questions"
    cp "$game_executable" "$game_dir/"
    cp -r "$(dirname "$game_executable")/assets" "$game_dir/" 2>/dev/null || true
}

amounts=(100 200 300 500 1000 2000 4000 8000 16000 32000 64000 125000 250000 500000 1000000)

# write_questions AMOUNT LINE...: the lines, each ended with CR LF.
write_questions() {
    local amount=$1; shift
    printf '%s\r\n' "$@" > "$game_dir/Questions/$amount.svp"
}

start_game() {
    "${1:-$game_dir/tarvelonit}" >"$work/game.log" 2>&1 &
    game_pid=$!
}

# wait_window TITLE_REGEX: the id of the game's visible window whose title matches.
# wait_window -x TITLE: the same for a title that must match exactly.
wait_window() {
    local exact="" id title
    if [ "$1" = -x ]; then exact=1; shift; fi
    local pattern=$1
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
            title=$(xdotool getwindowname "$id" 2>/dev/null) || continue
            if { [ -n "$exact" ] && [ "$title" = "$pattern" ]; } \
                || { [ -z "$exact" ] && [[ $title =~ $pattern ]]; }; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window titled «$pattern»; windows: $(window_titles)"
}

# expect_box TITLE KEY: a message box with exactly this title comes up, and KEY answers it.
expect_box() {
    local box
    box=$(wait_window -x "$1")
    press "$box" "$2"
}

window_titles() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        printf '[%s] ' "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

has_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) =~ $1 ]] && return 0
    done
    return 1
}

# press WINDOW KEY: the key, with that window active.
press() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
    sleep 0.3
}

type_name() {
    local dialog
    dialog=$(wait_window '^Начало игры$')
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    [ -n "$1" ] && xdotool type --delay 60 "$1"
    press "$dialog" Return
}

# click_answer MAIN LETTER: clicks the middle of answer button A, B, C or D.
click_answer() {
    local x y
    case $2 in
        A) x=428 y=592 ;; B) x=428 y=672 ;; C) x=820 y=592 ;; D) x=820 y=672 ;;
    esac
    xdotool mousemove --window "$1" "$x" "$y" click 1
    sleep 0.3
}

# The game's exit status, once it has ended by itself.
exit_status() {
    local status=0
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game is still running"
    wait "$game_pid" || status=$?
    game_pid=""
    echo "$status"
}

# start_playing ANSWER...: every rung's file holds one question with these four
# answer lines; starts the game, gives the name and leaves the window in $main.
start_playing() {
    start_x
    make_game_folder
    local amount
    for amount in "${amounts[@]}"; do write_questions "$amount" "^Q $amount" "$@"; done
    start_game
    type_name "игрок"
    main=$(wait_window '^Кто тарвелонит\?')
}
