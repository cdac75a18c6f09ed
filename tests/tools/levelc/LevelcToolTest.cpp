#include "LevelcFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace levelc::test
{
namespace
{
int RunLevelc(const std::string& arguments, const std::filesystem::path& errors)
{
	const int status =
	    std::system((std::string(LEVELC_EXE) + " " + arguments + " 2>" + errors.string()).c_str());
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Text(const std::filesystem::path& path)
{
	std::ostringstream s;
	s << std::ifstream(path).rdbuf();
	return s.str();
}
} // namespace

// The tool writes the level's five files; a fault stops it with one line and
// a non-zero status, and leaves the files of the last good run alone.
TEST_F(LevelcFixture, ToolWritesTheFilesOrStopsWithOneLine)
{
	const std::filesystem::path data = dir.path() / "data", errors = dir.path() / "errors.txt";
	const std::string args = "--table " + tablePath + " --data " + data.string() + " " + mapPath;
	ASSERT_EQ(RunLevelc(args, errors), 0) << Text(errors);
	for (const char* name : {"tiny.lay", "tiny.phy", "tiny.act", "tiny_trigger.xml", "tiny_bonus.xml"})
		EXPECT_TRUE(std::filesystem::is_regular_file(data / "levels/tiny" / name)) << name;
	const std::string scenery = Text(data / "levels/tiny/tiny.lay");

	std::string map = TinyMap();
	map.replace(map.find("CWorm"), 5, "CNobody");
	Write(map, TableScript());
	EXPECT_EQ(RunLevelc(args, errors), 1);
	const auto line = 1 + std::count(map.begin(), map.begin() + long(map.find("CNobody")), '\n');
	EXPECT_EQ(Text(errors), mapPath + ":" + std::to_string(line) + ": unknown actor class \"CNobody\"\n");
	EXPECT_EQ(Text(data / "levels/tiny/tiny.lay"), scenery);
}
} // namespace levelc::test
