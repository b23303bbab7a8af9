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
    # A Russian keyboard, so the letters of a name are on keys (see type_text).
    setxkbmap -layout ru || fail "setxkbmap could not set the keyboard map"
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

# The keys of the Russian keyboard by letter. xdotool types a letter that is on no
# key by binding a spare key to it for a moment, and a busy game may read the key
# after the binding is gone and lose the letter; so letters are pressed as keys.
declare -A russian_key=(
    [а]=a [б]=be [в]=ve [г]=ghe [д]=de [е]=ie [ё]=io [ж]=zhe [з]=ze [и]=i [й]=shorti
    [к]=ka [л]=el [м]=em [н]=en [о]=o [п]=pe [р]=er [с]=es [т]=te [у]=u [ф]=ef [х]=ha
    [ц]=tse [ч]=che [ш]=sha [щ]=shcha [ъ]=hardsign [ы]=yeru [ь]=softsign [э]=e [ю]=yu [я]=ya
)

# type_text TEXT: Russian lower-case letters, typed one key after another.
type_text() {
    local LC_ALL=C.UTF-8 keys=() i letter
    for ((i = 0; i < ${#1}; i++)); do
        letter=${1:i:1}
        [ -n "${russian_key[$letter]-}" ] || fail "no key for «$letter»"
        keys+=("Cyrillic_${russian_key[$letter]}")
    done
    xdotool key --delay 60 "${keys[@]}"
}

type_name() {
    local dialog
    dialog=$(wait_window '^Начало игры$')
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    [ -n "$1" ] && type_text "$1"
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

# wait_for_exit: waits for the game to end by itself and sets game_status to its
# exit status. It must run in this shell, not in $(...): only the shell that
# started the game can collect its status.
wait_for_exit() {
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game is still running"
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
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
