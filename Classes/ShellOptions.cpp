#include "ShellOptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace shell
{
namespace
{
bool ParseCount(const char* text, int low, int high, int& out)
{
	if (!text || !*text)
		return false;
	errno = 0;
	char* end = nullptr;
	const long value = std::strtol(text, &end, 10);
	if (errno != 0 || *end != '\0' || value < low || value > high)
		return false;
	out = static_cast<int>(value);
	return true;
}
} // namespace

const char* ShellUsage()
{
	return "usage: quillmoth [--headless] [--frames N] [--screenshot FILE.png] [--scale N] [--input FILE]\n"
	       "  --headless       run without a window (no display needed)\n"
	       "  --frames N       run N frames, then shut down\n"
	       "  --screenshot F   write the last frame to F as PNG\n"
	       "  --scale N        window pixels per game point (default 2)\n"
	       "  --input FILE     play an input script: one command a line, at a frame number:\n"
	       "                     FRAME touch down|move|up X Y   (X 0-479, Y 0-319 on the screen picture)\n"
	       "                     FRAME key down|up NAME         (SDL key names: Space, Left, Escape, Z)\n"
	       "                     FRAME screenshot FILE.png      (the last frame drawn)\n"
	       "                     FRAME quit                     (as closing the window)\n"
	       "                   '#' starts a comment\n"
	       "environment: QUILLMOTH_HEADLESS=1, QUILLMOTH_FRAMES=N, QUILLMOTH_SCREENSHOT=F\n";
}

bool ParseShellOptions(int argc, const char* const* argv, ShellOptions& out, std::string& error)
{
	out = ShellOptions();
	bool framesGiven = false;
	bool headlessGiven = false;
	bool screenshotGiven = false;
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
		else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
		{
			out.help = true;
		}
		else
		{
			error = std::string("unknown option ") + arg;
			return false;
		}
	}
	if (!headlessGiven)
	{
		const char* env = std::getenv("QUILLMOTH_HEADLESS");
		out.headless = env && std::strcmp(env, "") != 0 && std::strcmp(env, "0") != 0;
	}
	if (!framesGiven)
	{
		const char* env = std::getenv("QUILLMOTH_FRAMES");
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
