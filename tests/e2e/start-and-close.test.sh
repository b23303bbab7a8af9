# The name typed becomes the title; the window has its size; closing it ends the game.
source "$(dirname "$0")/lib.sh"
start_x
start_game "$game_executable"

step "the name dialog comes first"
type_name "ёжик"

step "the window's title carries the name"
main=$(wait_window -x "Кто тарвелонит? Ёжик - тарвелонит!")
size=$(xwininfo -id "$main" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 1025x740 ] || fail "client area $size, expected 1025x740"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
    || fail "the window asks for a task-bar entry: $(xprop -id "$main" _NET_WM_STATE)"

step "closing the window ends the game"
press "$main" alt+F4
wait_for_exit
[ "$game_status" = 0 ] || fail "exit status $game_status after closing the window"
echo "PASS"
