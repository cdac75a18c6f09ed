// Reproducible runs: on the fixed step the same input script gives the same
// frames, byte for byte; --level starts a level through the new-game path and
// a name the level table lacks ends the run naming the table.
#include "GameRunFixture.h"

namespace gamerun
{
TEST_F(GameRun, FixedStepRunsOfOneScriptGiveTheSameScreenshots)
{
	// The logo fading, the splash, a tap, then the main menu coming in.
	const std::string script = "300 screenshot " + (m_dir / "fade.png").string() + "\n" + kToTheMenu +
	                           "900 screenshot " + (m_dir / "menu.png").string() + "\n";
	std::string shots[2][2];
	for (int i = 0; i < 2; ++i)
	{
		const RunResult r = run("--headless --fixed-step --frames 901", "", script);
		ASSERT_EQ(0, r.status) << r.output;
		shots[i][0] = ReadText(m_dir / "fade.png");
		shots[i][1] = ReadText(m_dir / "menu.png");
		fs::remove(m_dir / "fade.png");
		fs::remove(m_dir / "menu.png");
	}
	ASSERT_FALSE(shots[0][0].empty());
	EXPECT_EQ(shots[0][0], shots[1][0]);
	EXPECT_EQ(shots[0][1], shots[1][1]);
	EXPECT_NE(shots[0][0], shots[0][1]);

	// The environment variable does the same.
	const RunResult r = run("--headless --frames 901", "QUILLMOTH_FIXED_STEP=1", script);
	ASSERT_EQ(0, r.status) << r.output;
	EXPECT_EQ(ReadText(m_dir / "menu.png"), shots[0][1]);
}

TEST_F(GameRun, LevelOptionStartsTheLevelOrNamesTheTable)
{
	const RunResult started =
	    run("--headless --fixed-step --frames 30 --level newScrapton --difficulty hard", "", "");
	// The table knows the level; whether its files load (the hero's art is
	// not made yet) is the level's own business, named by its own files.
	EXPECT_EQ(0, CountLines(started.output, "data/level_config.lua")) << started.output;
	if (started.status != 0)
	{
		EXPECT_EQ(1, CountLines(started.output, "cannot go on: data/levels/newScrapton/")) << started.output;
	}

	const RunResult unknown = run("--headless --fixed-step --frames 30 --level nowhere", "", "");
	EXPECT_EQ(1, unknown.status) << unknown.output;
	EXPECT_EQ(1, CountLines(unknown.output, "cannot go on: data/level_config.lua: no level \"nowhere\""))
	    << unknown.output;
}
} // namespace gamerun
