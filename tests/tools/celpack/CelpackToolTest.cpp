// The celpack program: images found beside the manifest or in -I folders, a
// missing image refused with the manifest's name and line, and an earlier
// bank left untouched by a failed run.
#include "../../Src/Utility/PngFixture.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

using pngfixture::WritePng;

void WriteText(const std::string& path, const std::string& text)
{
	// The unnamed stream closes at the end of this statement, so the whole text is on disk before
	// the next line starts the program that reads it.
	std::ofstream(path, std::ios::binary) << text;
}

std::string ReadAll(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream s;
	s << in.rdbuf();
	return s.str();
}

int RunCelpack(const std::string& args, std::string& output)
{
	// The shell splits `args` at blanks, so several arguments go in one string. Both output
	// streams are joined, so a message is found whichever one it was written to.
	std::string cmd = std::string(CELPACK_EXE) + " " + args + " 2>&1";
	FILE* p = popen(cmd.c_str(), "r");
	char buf[512];
	output.clear();
	// A line longer than 511 characters arrives in pieces, which are joined again here.
	while (p && std::fgets(buf, sizeof buf, p))
		output += buf;
	const int status = p ? pclose(p) : -1;
	// A run ended by a signal gives -1, which matches neither of the statuses expected below.
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CelpackTool, PacksWithImagesFromSearchFoldersAndRefusesMissingOnes)
{
	zov::test::ScopedTempDir dir;
	const std::string d = dir.path().string();
	std::string out;
	ASSERT_EQ(std::system(("mkdir -p " + d + "/art").c_str()), 0);
	WritePng(d + "/art/ui.png", 64, 64);
	WriteText(d + "/ok.manifest", "image ui.png\nmodule m 0 0 0 64 64\nframe f\n piece m 0 0\n");
	ASSERT_EQ(RunCelpack(d + "/ok.manifest " + d + "/ok.celpack", out), 1)
	    << "ui.png is not beside the manifest";
	EXPECT_NE(out.find("ok.manifest:1: image 'ui.png' not found"), std::string::npos) << out;

	ASSERT_EQ(RunCelpack("-I " + d + "/art " + d + "/ok.manifest " + d + "/ok.celpack", out), 0) << out;
	const std::string good = ReadAll(d + "/ok.celpack");
	ASSERT_GT(good.size(), 64u);

	WriteText(d + "/bad.manifest", "image ui.png\nimage gone.png\nmodule m 0 0 0 64 64\n");
	// The output path is that of the good bank, so an early write would show in the comparison
	// below.
	EXPECT_EQ(RunCelpack("-I " + d + "/art " + d + "/bad.manifest " + d + "/ok.celpack", out), 1);
	EXPECT_NE(out.find("bad.manifest:2: image 'gone.png' not found"), std::string::npos) << out;
	EXPECT_EQ(ReadAll(d + "/ok.celpack"), good) << "a failed run keeps the earlier bank";

	// The file exists under a PNG name, so the lookup succeeds and the refusal must come from
	// reading it.
	WriteText(d + "/art/fake.png", "not a png");
	WriteText(d + "/fake.manifest", "image fake.png\nmodule m 0 0 0 1 1\n");
	// Here the folder follows `-I` without a blank; the runs above use the separate form.
	EXPECT_EQ(RunCelpack("-I" + d + "/art " + d + "/fake.manifest " + d + "/x.celpack", out), 1);
	EXPECT_NE(out.find("fake.manifest:1: image"), std::string::npos) << out;
	EXPECT_NE(out.find("is not a readable PNG"), std::string::npos) << out;
}

} // namespace
