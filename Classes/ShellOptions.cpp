/*
 * Turns the command line and a few environment variables into one ShellOptions. The argument loop
 * runs first and notes which options it saw, a check across options follows, and the environment
 * then fills only what the command line left open. Numbers from both sources pass through the same
 * range check, and on/off variables through one shared test. The first malformed item stops the
 * parse with a message in the caller's error string, so the options are meant to be used only
 * after a true result.
 */
#include "ShellOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace shell
{
namespace
{
// Accepts a whole decimal number within low..high and leaves out untouched on failure. A null text
// is refused too, which covers an option that comes last with no value after it.
bool ParseCount(const char* text, int low, int high, int& out)
{
	if (!text || !*text)
		return false;
	// strtol sets errno on overflow but never clears it, so an old error would otherwise reject a
	// good number.
	errno = 0;
	char* end = nullptr;
	const long value = std::strtol(text, &end, 10);
	// The end check refuses trailing characters: "12x" stops at the x and fails instead of giving
	// 12.
	if (errno != 0 || *end != '\0' || value < low || value > high)
		return false;
	out = static_cast<int>(value);
	return true;
}

// Only the exact text "0" is read as a written off; "no" or "false" count as on.
bool IsOn(const char* env)
{
	return env && std::strcmp(env, "") != 0 && std::strcmp(env, "0") != 0;
}

// The position is the number stored in the options, so "hard" gives 2; the search loop's bound of
// 4 has to follow the length of this table.
const char* const kDifficulties[] = {"easy", "normal", "hard", "original"};
} // namespace

// The defaults named in this text are written by hand and must be kept in step with those in
// ShellOptions.
const char* ShellUsage()
{
	return "usage: quillmoth [--headless] [--frames N] [--screenshot FILE.png] [--scale N] [--input FILE]\n"
	       "                 [--fixed-step] [--level NAME [--difficulty easy|normal|hard|original]] "
	       "[--editor]\n"
	       "  --headless       run without a window (no display needed)\n"
	       "  --frames N       run N frames, then shut down\n"
	       "  --screenshot F   write the last frame to F as PNG\n"
	       "  --scale N        window pixels per game point (default 2)\n"
	       "  --input FILE     play an input script: one command a line, at a frame number:\n"
	       "                     FRAME touch down|move|up X Y   (X 0-479, Y 0-319 on the screen picture)\n"
	       "                     FRAME mouse down|move|up left|right|middle X Y  (a touch with that button)\n"
	       "                     FRAME key down|up NAME         (SDL key names: Space, Left, Escape, Z)\n"
	       "                     FRAME text WORDS               (typed into the focused text box)\n"
	       "                     FRAME screenshot FILE.png      (the last frame drawn)\n"
	       "                     FRAME quit                     (as closing the window)\n"
	       "                   '#' starts a comment\n"
	       "  --fixed-step     every frame advances the game clock 16 ms, without waiting\n"
	       "  --level NAME     start the level NAME at once, as a new game\n"
	       "  --difficulty D   the new game's difficulty (default normal)\n"
	       "  --editor         F2 opens the level editor over a running level (Box and Line tools:\n"
	       "                   Insert starts and ends a ground shape, Delete removes one)\n"
	       "environment: QUILLMOTH_HEADLESS=1, QUILLMOTH_FRAMES=N, QUILLMOTH_SCREENSHOT=F,\n"
	       "             QUILLMOTH_FIXED_STEP=1, QUILLMOTH_EDITOR=1\n";
}

bool ParseShellOptions(int argc, const char* const* argv, ShellOptions& out, std::string& error)
{
	out = ShellOptions();
	// These flags are needed because a value alone does not show whether the command line set it.
	bool framesGiven = false;
	bool headlessGiven = false;
	bool screenshotGiven = false;
	bool fixedStepGiven = false;
	bool difficultyGiven = false;
	bool editorGiven = false;
	for (int i = 1; i < argc; ++i)
	{
		const char* arg = argv[i];
		const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
		if (std::strcmp(arg, "--headless") == 0)
		{
			out.headless = headlessGiven = true;
		}
		else if (std::strcmp(arg, "--frames") == 0)
		{
			if (!ParseCount(value, 0, 100000000, out.frames))
			{
				error = "--frames needs a count";
				return false;
			}
			framesGiven = true;
			// Steps over the value so the loop does not read it as an option.
			++i;
		}
		else if (std::strcmp(arg, "--screenshot") == 0)
		{
			if (!value || !*value)
			{
				error = "--screenshot needs a file name";
				return false;
			}
			out.screenshot = value;
			screenshotGiven = true;
			++i;
		}
		else if (std::strcmp(arg, "--scale") == 0)
		{
			if (!ParseCount(value, 1, 8, out.scale))
			{
				error = "--scale needs a number from 1 to 8";
				return false;
			}
			++i;
		}
		else if (std::strcmp(arg, "--input") == 0)
		{
			if (!value || !*value)
			{
				error = "--input needs a file name";
				return false;
			}
			out.input = value;
			++i;
		}
		else if (std::strcmp(arg, "--fixed-step") == 0)
		{
			out.fixedStep = fixedStepGiven = true;
		}
		else if (std::strcmp(arg, "--level") == 0)
		{
			if (!value || !*value)
			{
				error = "--level needs a level name";
				return false;
			}
			out.level = value;
			++i;
		}
		else if (std::strcmp(arg, "--difficulty") == 0)
		{
			// Marks "no match yet"; the default of 1 would let an unknown word pass as normal.
			out.difficulty = -1;
			for (int d = 0; d < 4; ++d)
				if (value && std::strcmp(value, kDifficulties[d]) == 0)
					out.difficulty = d;
			if (out.difficulty < 0)
			{
				error = "--difficulty needs easy, normal, hard or original";
				return false;
			}
			difficultyGiven = true;
			++i;
		}
		else if (std::strcmp(arg, "--editor") == 0)
		{
			out.editor = editorGiven = true;
		}
		else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
		{
			// Parsing goes on, so a bad option after this one still ends in an error.
			out.help = true;
		}
		else
		{
			error = std::string("unknown option ") + arg;
			return false;
		}
	}
	// Checked after the loop so that the two options may come in either order.
	if (difficultyGiven && out.level.empty())
	{
		error = "--difficulty goes with --level";
		return false;
	}
	if (!headlessGiven)
		out.headless = IsOn(std::getenv("QUILLMOTH_HEADLESS"));
	if (!fixedStepGiven)
		out.fixedStep = IsOn(std::getenv("QUILLMOTH_FIXED_STEP"));
	if (!editorGiven)
		out.editor = IsOn(std::getenv("QUILLMOTH_EDITOR"));
	if (!framesGiven)
	{
		const char* env = std::getenv("QUILLMOTH_FRAMES");
		// Zero is the lowest count taken, so the -1 for an endless run comes only from leaving the
		// count out.
		if (env && *env && !ParseCount(env, 0, 100000000, out.frames))
		{
			error = "QUILLMOTH_FRAMES needs a count";
			return false;
		}
	}
	if (!screenshotGiven)
	{
		const char* env = std::getenv("QUILLMOTH_SCREENSHOT");
		if (env)
			out.screenshot = env;
	}
	return true;
}
} // namespace shell
