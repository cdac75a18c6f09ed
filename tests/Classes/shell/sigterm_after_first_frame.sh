#!/bin/sh
# SIGTERM ends a run like closing the window: a clean shut-down, status 0.
# Sent once the game says it drew its first frame, not after a guessed delay.
#   sigterm_after_first_frame.sh QUILLMOTH
set -u
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/out" || exit 1
"$1" --headless >"$dir/out" &
pid=$!
exec 3<"$dir/out"
seen=0
while IFS= read -r line <&3; do
	if [ "$line" = "first frame drawn" ]; then
		seen=1
		break
	fi
done
if [ "$seen" -ne 1 ]; then
	echo "the game ended without drawing a frame" >&2
	wait "$pid"
	exit 1
fi
kill -TERM "$pid"
cat <&3 >/dev/null
wait "$pid"
