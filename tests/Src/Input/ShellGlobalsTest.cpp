/*
 * Checks how the program works out its own folder and the folder for saved games. Results land in
 * global strings or come from environment variables, both of which outlive a test, so each test
 * sets the values it depends on. The save folder comes from the override first, then
 * XDG_DATA_HOME, then HOME.
 */
#include "Common/ShellGlobals.h"
#include "Common/SaveFolder.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(ShellGlobals, AppPathIsTheExecutablePathUpToItsLastSlash)
{
	// The slash itself is kept, so a file name can be appended directly. A name without a slash,
	// or a null pointer, gives an empty string.
	const struct
	{
		const char* in;
		const char* out;
	} cases[] = {{"/opt/quillmoth/bin/quillmoth", "/opt/quillmoth/bin/"},
	             {"./quillmoth", "./"},
	             {"quillmoth", ""},
	             {"/quillmoth", "/"},
	             {nullptr, ""}};
	for (const auto& c : cases)
	{
		SetAppPathFromExecutable(c.in);
		EXPECT_STREQ(appPath, c.out) << (c.in ? c.in : "null");
	}
	// 2002 characters: a path too long to store gives an empty string, not a cut-off one that
	// would point elsewhere.
	const std::string tooLong = std::string(2000, 'a') + "/x";
	SetAppPathFromExecutable(tooLong.c_str());
	EXPECT_STREQ(appPath, "");
}

TEST(ShellGlobals, SaveFilePathsAreFormattedInTheFolder)
{
	SetSaveFolder("/home/p/.local/share/quillmoth");
	EXPECT_STREQ(SAVE_GAME_FILE_NAME, "/home/p/.local/share/quillmoth/game.sav");
	EXPECT_STREQ(SAVE_OPTION_FILE_NAME, "/home/p/.local/share/quillmoth/option.sav");
	// Without a folder there are no files, not files in the root or working directory.
	SetSaveFolder("");
	EXPECT_STREQ(SAVE_GAME_FILE_NAME, "");
	EXPECT_STREQ(SAVE_OPTION_FILE_NAME, "");
}

TEST(SaveFolder, OverrideThenXdgThenHome)
{
	// The override wins over the other two, so it has to be unset before they can be tested.
	unsetenv("QUILLMOTH_SAVE_DIR");
	setenv("XDG_DATA_HOME", "/xdg", 1);
	setenv("HOME", "/home/p", 1);
	EXPECT_EQ(GetSaveFolder(), "/xdg/quillmoth");
	// A relative path here is treated as if the variable weren't set, so HOME decides.
	setenv("XDG_DATA_HOME", "relative", 1);
	EXPECT_EQ(GetSaveFolder(), "/home/p/.local/share/quillmoth");
	unsetenv("XDG_DATA_HOME");
	EXPECT_EQ(GetSaveFolder(), "/home/p/.local/share/quillmoth");
	// The override is used as it stands, without the program's name added.
	setenv("QUILLMOTH_SAVE_DIR", "/tmp/saves", 1);
	EXPECT_EQ(GetSaveFolder(), "/tmp/saves");
}

TEST(SaveFolder, IsCreatedWithItsParents)
{
	zov::test::ScopedTempDir dir;
	unsetenv("QUILLMOTH_SAVE_DIR");
	// Neither a nor a/b exists yet, so all three levels have to be made.
	setenv("XDG_DATA_HOME", (dir.path().string() + "/a/b").c_str(), 1);
	const std::string folder = EnsureSaveFolder();
	EXPECT_EQ(folder, dir.path().string() + "/a/b/quillmoth");
	EXPECT_TRUE(std::filesystem::is_directory(folder));
	// A file where the folder should be is an error, not a crash.
	setenv("QUILLMOTH_SAVE_DIR", (dir.path().string() + "/file").c_str(), 1);
	std::FILE* f = std::fopen((dir.path().string() + "/file").c_str(), "w");
	ASSERT_NE(f, nullptr);
	std::fclose(f);
	std::string reason;
	// Failure is an empty result, with the cause written to the optional string.
	EXPECT_EQ(EnsureSaveFolder(&reason), "");
	EXPECT_NE(reason.find(dir.path().string() + "/file cannot be made"), std::string::npos) << reason;
}
