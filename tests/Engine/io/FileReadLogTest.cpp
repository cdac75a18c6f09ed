// The opt-in read log: files opened for reading are noted with their absolute
// paths; writes, failed opens and runs without the variable note nothing.
#include "IoTestHelpers.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace zov;
using zov::test::Dropper;
using zov::test::ScopedWorkingDir;

namespace
{
// Opens files with the log named, then exits 0 when the log holds the two reads
// of one file and nothing of the failed open or the write; prints it otherwise.
[[noreturn]] void readWithTheLogNamed()
{
	bool ok = false;
	{
		test::ScopedTempDir dir;
		const auto root = std::filesystem::canonical(dir.path());
		const auto log = root / "opened.txt";
		setenv("ZOV_OPEN_LOG", log.c_str(), 1);
		dir.write("data/a.txt", "a");
		ScopedWorkingDir cwd(root);

		io::CFileSystem fs;
		{
			Dropper<io::IReadFile> plain(fs.createAndOpenFile("data/a.txt"));
			Dropper<io::IReadFile> roundabout(fs.createAndOpenFile("data/../data/a.txt"));
			Dropper<io::IReadFile> missing(fs.createAndOpenFile("data/missing.txt"));
			Dropper<io::IWriteFile> written(fs.createAndWriteFile("data/b.txt"));
			ok = plain.p && !missing.p && written.p;
		}
		std::ifstream in(log);
		std::stringstream text;
		text << in.rdbuf();
		const std::string a = (root / "data" / "a.txt").string();
		ok = ok && text.str() == a + "\n" + a + "\n";
		if (!ok)
			std::fprintf(stderr, "the log holds:\n%s", text.str().c_str());
	}
	std::exit(ok ? 0 : 1);
}
} // namespace

TEST(FileReadLog, NotesEachFileOpenedForReading)
{
	// The variable is read once, at a process's first note: the reads run in a
	// new start of this program, not in a copy of this process, which may have
	// read files before.
	const std::string style = GTEST_FLAG_GET(death_test_style);
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(readWithTheLogNamed(), testing::ExitedWithCode(0), "");
	GTEST_FLAG_SET(death_test_style, style);
}
