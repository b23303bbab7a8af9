# Without the bottom rung's file the error box names it, the window never shows,
# and the game ends with a failure status once the box is closed.
source "$(dirname "$0")/lib.sh"
start_x
make_game_folder
for amount in "${amounts[@]:1}"; do write_questions "$amount" "^Q" "+a" "-b" "-c" "-d"; done
start_game

step "the name dialog still comes first"
type_name "игрок"

step "then the error box, and no game window"
error=$(wait_window '^Ошибка$')
has_window '^Кто тарвелонит' && fail "the game window was shown: $(window_titles)"

step "closing the box ends the game with a failure"
press "$error" Return
wait_for_exit
[ "$game_status" = 1 ] || fail "exit status $game_status, not 1, after a missing question file"
has_window . && fail "windows left: $(window_titles)"
echo "PASS"
