// The opt-in read log: files opened for reading are noted with their absolute
// paths; writes, failed opens and runs without the variable note nothing.
#include "IoTestHelpers.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace zov;
using zov::test::Dropper;
using zov::test::ScopedWorkingDir;

TEST(FileReadLog, NotesEachFileOpenedForReading)
{
	test::ScopedTempDir dir;
	const auto root = std::filesystem::canonical(dir.path());
	const auto log = root / "opened.txt";
	// Read once, at the first note: set before any file is opened in this process.
	setenv("ZOV_OPEN_LOG", log.c_str(), 1);
	dir.write("data/a.txt", "a");
	ScopedWorkingDir cwd(root);

	io::CFileSystem fs;
	{
		Dropper<io::IReadFile> plain(fs.createAndOpenFile("data/a.txt"));
		Dropper<io::IReadFile> roundabout(fs.createAndOpenFile("data/../data/a.txt"));
		EXPECT_EQ(fs.createAndOpenFile("data/missing.txt"), nullptr);
		Dropper<io::IWriteFile> written(fs.createAndWriteFile("data/b.txt"));
		ASSERT_NE(plain.p, nullptr);
		ASSERT_NE(written.p, nullptr);
	}
	unsetenv("ZOV_OPEN_LOG");

	std::ifstream in(log);
	std::stringstream text;
	text << in.rdbuf();
	const std::string a = (root / "data" / "a.txt").string();
	EXPECT_EQ(text.str(), a + "\n" + a + "\n");
}
