# Every answer right: fifteen clicks climb to the win box, and it comes again.
source "$(dirname "$0")/lib.sh"
start_playing "+a" "+b" "+c" "+d"
win="Ваш выигрыш составил 1 000 000 руб. "

step "fourteen right answers climb with no box"
for _ in $(seq 14); do click_answer "$main" A; done
has_window '^Ваш выигрыш' && fail "a box before the top rung: $(window_titles)"

step "the fifteenth shows the win box"
click_answer "$main" C
expect_box "$win" Return

step "and again on the next right answer"
click_answer "$main" D
expect_box "$win" Return
has_window '^Кто тарвелонит' || fail "the game window is gone"
echo "PASS"
