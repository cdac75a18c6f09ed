#pragma once

// How the executable runs: in a window or headless, for ever or for a fixed
// number of frames, with an optional screenshot of the last frame and an
// optional input script.
#include <string>

namespace shell
{
struct ShellOptions
{
	bool headless = false;
	// Frames to run before shutting down; -1 runs until the window closes.
	int frames = -1;
	std::string screenshot;
	// Input script to play (touches, keys, screenshots, quit at set frames).
	std::string input;
	// Window pixels per logical point.
	int scale = 2;
	// Every frame advances the game clock by exactly 16 ms, without waiting
	// for the wall clock: the same input gives the same frames.
	bool fixedStep = false;
	// A level to start at once (its table name without "@"), as a new game.
	std::string level;
	// 0 easy, 1 normal, 2 hard, 3 original.
	int difficulty = 1;
	// The level editor may open (F2).
	bool editor = false;
	bool help = false;
};

// Command line first, then the environment (QUILLMOTH_HEADLESS=1,
// QUILLMOTH_FRAMES=n, QUILLMOTH_SCREENSHOT=file, QUILLMOTH_FIXED_STEP=1, QUILLMOTH_EDITOR=1) for
// what it leaves unset.
// False with a message for a malformed option.
bool ParseShellOptions(int argc, const char* const* argv, ShellOptions& out, std::string& error);
const char* ShellUsage();
} // namespace shell
