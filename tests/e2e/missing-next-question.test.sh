# A rung's file missing mid-game: the error box names it and the game ends with a
# failure status once the box is closed.
source "$(dirname "$0")/lib.sh"
start_x
make_game_folder
write_questions 100 "^Q" "+a" "-b" "-c" "-d"
start_game
type_name "игрок"
main=$(wait_window '^Кто тарвелонит\?')

step "a right answer needs the missing 200 file"
click_answer "$main" A
error=$(wait_window '^Ошибка$')
press "$error" Return
wait_for_exit
[ "$game_status" = 1 ] || fail "exit status $game_status, not 1, after a missing question file"
echo "PASS"
