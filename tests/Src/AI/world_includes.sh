#!/bin/sh
# Fails when a world's folder under Src/AI includes a file of another world:
# what two worlds share lives in the shared areas (Framework and its Kit,
# Common, Effects, Hero, Trigger, Backdrop).
# usage: world_includes.sh <Src/AI folder>
set -u
ai=${1:?usage: world_includes.sh <Src/AI folder>}
worlds="Junkyard Space Bungee Lava Underwater Lab Thorn Puppy Electronics"
status=0
for w in $worlds; do
	others=$(printf '%s\n' $worlds | grep -vx "$w" | paste -sd'|' -)
	if grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\./|AI/)?($others)/" "$ai/$w"; then
		status=1
	fi
done
[ $status -eq 0 ] || echo "world_includes: the lines above include another world's files" >&2
exit $status
