# Runs a program inside a private X server with a window manager.
source "$(dirname "$0")/lib.sh"
start_x
"$game_executable" "${@:2}"
