# A wrong answer after five right ones keeps 1000; after No a second box; then the
# game is back on the bottom rung, where a wrong answer keeps nothing.
source "$(dirname "$0")/lib.sh"
start_x
make_game_folder
for amount in "${amounts[@]}"; do write_questions "$amount" "^Q $amount" "+a" "-b" "-c" "-d"; done
start_game
type_name "игрок"
main=$(wait_window '^Кто тарвелонит\?')

step "five right answers, then a wrong one"
for _ in $(seq 5); do click_answer "$main" A; done
click_answer "$main" B
first=$(wait_window '^Ваш выигрыш')
expect_title "$first" "Ваш выигрыш составил 1000 рублей"

step "No brings the second box"
press "$first" Escape
second=$(wait_window '^Ваш выигрыш составил 1000 руб\. $')
expect_title "$second" "Ваш выигрыш составил 1000 руб. "
press "$second" Return

step "the game starts again from the bottom"
click_answer "$main" B
again=$(wait_window '^Ваш выигрыш')
expect_title "$again" "Ваш выигрыш составил 0 рублей"
press "$again" Return
has_window '^Ваш выигрыш' && fail "a box is still open: $(window_titles)"
echo "PASS"
