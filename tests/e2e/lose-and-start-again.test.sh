# A wrong answer after five right ones keeps 1000; after No a second box; then the
# game is back on the bottom rung, where a wrong answer keeps nothing.
source "$(dirname "$0")/lib.sh"
start_playing "+a" "-b" "-c" "-d"

step "five right answers, then a wrong one; No brings the second box"
for _ in $(seq 5); do click_answer "$main" A; done
click_answer "$main" B
expect_box "Ваш выигрыш составил 1000 рублей" Escape
expect_box "Ваш выигрыш составил 1000 руб. " Return

step "the game starts again from the bottom"
click_answer "$main" B
expect_box "Ваш выигрыш составил 0 рублей" Return
has_window '^Ваш выигрыш' && fail "a box is still open: $(window_titles)"
echo "PASS"
