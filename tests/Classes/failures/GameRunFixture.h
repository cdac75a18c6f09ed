#pragma once
// The real executable, headless, in a folder of its own beside a linked copy
// of the built data folder, run with options, settings and an input script.
#include "LinkedCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace gamerun
{
struct RunResult
{
	int status = -1;
	std::string output;
};

inline std::string Quoted(const fs::path& path)
{
	return "'" + path.string() + "'";
}

inline std::string ReadText(const fs::path& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

inline int CountLines(const std::string& text, const std::string& part)
{
	std::istringstream lines(text);
	int count = 0;
	for (std::string line; std::getline(lines, line);)
		count += line.find(part) != std::string::npos;
	return count;
}

// Past the splash screen into the main menu, then on until the frame limit.
inline const char* const kToTheMenu = "840 touch down 240 160\n844 touch up 240 160\n";

class GameRun : public ::testing::Test
{
protected:
	// The executable linked beside a copy of the data folder whose files are
	// links to the built ones, so a case replaces only the file it damages.
	void SetUp() override
	{
		const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
		m_dir = fs::path(QM_FAILURE_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
		std::error_code ignored;
		fs::remove_all(m_dir, ignored);
		fs::create_directories(m_dir / "cwd");
		std::error_code linked;
		fs::create_hard_link(QUILLMOTH_EXE, m_dir / "quillmoth", linked);
		if (linked)
			fs::copy_file(QUILLMOTH_EXE, m_dir / "quillmoth");
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir / "data");
	}

	// A run that went wrong stays for a look; the others leave nothing behind.
	void TearDown() override
	{
		std::error_code ignored;
		if (!HasFailure())
			fs::remove_all(m_dir, ignored);
	}

	fs::path data(const std::string& relative) const { return m_dir / relative; }

	// Runs the game from an empty working folder with env's options and
	// settings (after the test defaults); a run that hangs is ended.
	RunResult run(const std::string& args, const std::string& env = "",
	              const std::string& script = kToTheMenu)
	{
		std::string command = "cd " + Quoted(m_dir / "cwd") +
		                      " && env ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR=" + Quoted(m_dir / "saves") +
		                      " env " + env + " timeout -k 10 120 " + Quoted(m_dir / "quillmoth") + " " +
		                      args;
		if (!script.empty())
		{
			std::ofstream(m_dir / "input.txt") << script;
			command += " --input " + Quoted(m_dir / "input.txt");
		}
		command += " > " + Quoted(m_dir / "output.txt") + " 2>&1";
		const int raw = std::system(command.c_str());
		RunResult result;
		result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
		result.output = ReadText(m_dir / "output.txt");
		return result;
	}

	// A data file taken away (no replacement) or replaced by other bytes.
	struct DamagedFile
	{
		const char* file;
		const char* replacement;
	};
	// Each damage on a fresh copy ends a run with args at status 1 and one
	// line naming the file.
	void ExpectEachEndsTheRunNamingIt(const std::vector<DamagedFile>& cases, const std::string& args)
	{
		for (const DamagedFile& c : cases)
		{
			SCOPED_TRACE(c.file);
			SetUp();
			fs::remove(data(c.file));
			if (c.replacement)
				std::ofstream(data(c.file), std::ios::binary) << c.replacement;
			const RunResult r = run(args);
			EXPECT_EQ(1, r.status) << r.output;
			EXPECT_EQ(1, CountLines(r.output, "cannot go on: " + std::string(c.file) + ": ")) << r.output;
		}
	}

	fs::path m_dir;
};
} // namespace gamerun
