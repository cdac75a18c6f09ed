#pragma once
// The treasure box's tuning: its treasures fall with the hero's gravity, read
// as he reads it (a whole number) from his "wormcfg01" table.
struct CTreasureBoxTuning
{
	float treasureGravity = 0.f;

	// Every member from the running script.
	void ReadFromScript();
};
