#!/bin/sh
# Fails on an include that goes up the game's layers. Each folder of Src/ has a
# layer; a file may include files of its own layer and the layers below it.
# The level data sits lowest and includes only itself, so that the level
# compiler links it alone.
#   0 Game/LevelData                                level files, class and trigger rows
#   1 Common Utility 3D Sound MediaPlayer Online Game  services
#   2 AI                                            actors
#   3 GameState/Level GameState/Editor GameState/Hud   level world, editor, HUD
#   4 GameState QPM_Lite                            game states, menus, catalog
# usage: include_layers.sh <Src folder>
set -u
src=${1:?usage: include_layers.sh <Src folder>}
cd "$src" || exit 2
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' --include='*.h' --include='*.cpp' . |
	awk '
	function layer_of(p,    top) {
		if (p ~ /^Game\/LevelData\//) return 0
		if (p ~ /^GameState\/(Level|Editor|Hud)\//) return 3
		top = p; sub(/\/.*/, "", top)
		return (top in layer) ? layer[top] : -1
	}
	BEGIN {
		n = split("Common:1 Utility:1 3D:1 Sound:1 MediaPlayer:1 Online:1 Game:1 AI:2 GameState:4 QPM_Lite:4", rows, " ")
		for (i = 1; i <= n; i++) { split(rows[i], kv, ":"); layer[kv[1]] = kv[2] }
		bad = 0
	}
	{
		path = $0; sub(/^\.\//, "", path); sub(/:.*/, "", path)
		target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
		from = layer_of(path); to = layer_of(target)
		if (from < 0 || to < 0) next
		if (to > from || (from == 0 && to != 0)) {
			print path ": includes " target " (layer " to ") from layer " from
			bad = 1
		}
	}
	END {
		if (bad) print "include_layers: the includes above go up a layer" > "/dev/stderr"
		exit bad
	}'
