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
	bool help = false;
};

// Command line first, then the environment (QUILLMOTH_HEADLESS=1,
// QUILLMOTH_FRAMES=n, QUILLMOTH_SCREENSHOT=file) for what it leaves unset.
// False with a message for a malformed option.
bool ParseShellOptions(int argc, const char* const* argv, ShellOptions& out, std::string& error);
const char* ShellUsage();
} // namespace shell
