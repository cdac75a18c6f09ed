#pragma once
// Measures a level as it is played, for its designer: how long the hero goes
// with no foe, hazard or thing to work in view, how he ends it and what the
// map placed. Any play of the route tests is measured when QM_LEVEL_REPORT
// names a file: one line is appended to it for each level played.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class GSLevel;
class CWorm;

namespace route
{
class LevelWatch
{
public:
	// dataDir: the built data folder the game reads; report: the file to append to.
	LevelWatch(std::filesystem::path dataDir, std::filesystem::path report, int difficulty);
	~LevelWatch();
	LevelWatch(const LevelWatch&) = delete;
	LevelWatch& operator=(const LevelWatch&) = delete;

	// After every frame: the running level (null in any other state) and its hero.
	void Frame(const GSLevel* level, const CWorm* hero);

private:
	struct Box
	{
		float left, top, right, bottom;
	};
	void Start(const GSLevel& level);
	void Finish();
	bool AnythingInView(const GSLevel& level) const;

	std::filesystem::path m_dataDir;
	std::filesystem::path m_report;
	int m_difficulty;
	int m_levelId = -1;
	std::string m_name;
	std::vector<Box> m_hurtAreas;
	std::map<std::string, int> m_placed;
	// Health lost along the way, by 512-px stretch of the hero's x.
	std::map<int, int> m_lostByStretch;
	int m_frames = 0;
	int m_emptyRun = 0, m_longestEmpty = 0;
	float m_emptyFromX = 0.f, m_longestFromX = 0.f, m_longestToX = 0.f;
	int m_hp = 0, m_maxHp = 0, m_lives = 0, m_startLives = 0;
	bool m_won = false;
};
} // namespace route
