/*
 * Checks how command-line arguments and environment variables combine into a ShellOptions, with
 * ParseShellOptions returning false and leaving a message when a value is bad. The command line
 * wins over the environment where both give a value. The environment belongs to the whole process
 * and outlives a test, so a test that relies on defaults has to clear the variables first.
 */
#include "ShellOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace shell;

namespace
{
// Puts a program name in front, as main would receive it. Unlike main's argv the array has no
// closing null pointer, so parsing has to stop at the count.
bool Parse(std::initializer_list<const char*> args, ShellOptions& out, std::string& error)
{
	std::vector<const char*> argv = {"quillmoth"};
	argv.insert(argv.end(), args);
	return ParseShellOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}
} // namespace

TEST(ShellOptions, CommandLineSetsTheRun)
{
	unsetenv("QUILLMOTH_HEADLESS");
	unsetenv("QUILLMOTH_FRAMES");
	unsetenv("QUILLMOTH_SCREENSHOT");
	unsetenv("QUILLMOTH_FIXED_STEP");
	ShellOptions options;
	std::string error;
	ASSERT_TRUE(Parse({}, options, error));
	EXPECT_FALSE(options.headless);
	// A negative count is refused on the command line, so -1 can stand for "none given".
	EXPECT_EQ(options.frames, -1);
	EXPECT_EQ(options.scale, 2);
	EXPECT_TRUE(options.input.empty());
	EXPECT_FALSE(options.fixedStep);
	EXPECT_TRUE(options.level.empty());
	ASSERT_TRUE(Parse({"--headless", "--frames", "120", "--screenshot", "/tmp/a.png", "--scale", "3",
	                   "--input", "walk.txt", "--fixed-step", "--level", "newScrapton"},
	                  options, error));
	EXPECT_TRUE(options.fixedStep);
	EXPECT_EQ(options.level, "newScrapton");
	EXPECT_EQ(options.difficulty, 1) << "normal unless asked";
	EXPECT_EQ(options.input, "walk.txt");
	EXPECT_TRUE(options.headless);
	EXPECT_EQ(options.frames, 120);
	EXPECT_EQ(options.screenshot, "/tmp/a.png");
	EXPECT_EQ(options.scale, 3);
	ASSERT_TRUE(Parse({"--level", "murk_1", "--difficulty", "original"}, options, error));
	EXPECT_EQ(options.difficulty, 3);
}

TEST(ShellOptions, MalformedOptionsAreRefused)
{
	// A bad value left in this variable would make the parse fail by itself and hide what the row
	// is meant to show.
	unsetenv("QUILLMOTH_FRAMES");
	// The rows cover a missing value, a negative number, trailing characters, a number too large
	// for an int, scales on both sides of the range, an unknown option and an empty file name.
	// "medium" is refused even with a level, and the last row gives a difficulty without one.
	const std::vector<std::vector<const char*>> bad = {{"--frames"},
	                                                   {"--frames", "-3"},
	                                                   {"--frames", "12x"},
	                                                   {"--frames", "99999999999999"},
	                                                   {"--scale", "0"},
	                                                   {"--scale", "9"},
	                                                   {"--screenshot"},
	                                                   {"--windowed"},
	                                                   {"--input"},
	                                                   {"--input", ""},
	                                                   {"--level"},
	                                                   {"--level", "a", "--difficulty", "medium"},
	                                                   {"--difficulty", "hard"}};
	for (const auto& args : bad)
	{
		// Parse takes an initializer_list, which cannot be made from a vector, so the argument
		// list is built here.
		std::vector<const char*> argv = {"quillmoth"};
		argv.insert(argv.end(), args.begin(), args.end());
		ShellOptions options;
		// Fresh for each row, so a message from an earlier row cannot satisfy the check below.
		std::string error;
		EXPECT_FALSE(ParseShellOptions(static_cast<int>(argv.size()), argv.data(), options, error))
		    << args[0];
		EXPECT_FALSE(error.empty());
	}
}

TEST(ShellOptions, EnvironmentFillsWhatTheCommandLineLeaves)
{
	setenv("QUILLMOTH_HEADLESS", "1", 1);
	setenv("QUILLMOTH_FRAMES", "120", 1);
	setenv("QUILLMOTH_SCREENSHOT", "/tmp/env.png", 1);
	setenv("QUILLMOTH_FIXED_STEP", "1", 1);
	ShellOptions options;
	std::string error;
	ASSERT_TRUE(Parse({}, options, error));
	EXPECT_TRUE(options.headless);
	EXPECT_TRUE(options.fixedStep);
	unsetenv("QUILLMOTH_FIXED_STEP");
	EXPECT_EQ(options.frames, 120);
	EXPECT_EQ(options.screenshot, "/tmp/env.png");
	// The variables are still set, so 5 has to win over 120 here.
	ASSERT_TRUE(Parse({"--frames", "5", "--screenshot", "/tmp/cli.png"}, options, error));
	EXPECT_EQ(options.frames, 5);
	EXPECT_EQ(options.screenshot, "/tmp/cli.png");
	setenv("QUILLMOTH_HEADLESS", "0", 1);
	// A malformed variable fails the parse even when no arguments are given; it is not skipped in
	// favour of the default.
	setenv("QUILLMOTH_FRAMES", "many", 1);
	EXPECT_FALSE(Parse({}, options, error));
	unsetenv("QUILLMOTH_FRAMES");
	// The first parse left headless true in this same object, so "0" has to end in false and not
	// merely leave the field as it was.
	ASSERT_TRUE(Parse({}, options, error));
	EXPECT_FALSE(options.headless);
}
