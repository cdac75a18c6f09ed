/*
 * Turns an ActorLevelPlan into bank and level files, a level table and Lua tuning, and puts the
 * game's static state back to its start values. WriteActorLevel runs in a fixed order: the default
 * banks and level files, the table, the scripts, then the caller's banks, so a later step can
 * overwrite what an earlier one left. The scripts share the Lua state L, where each definition
 * replaces the one before it.
 */
#include "ActorLevelPlan.h"

#include "AI/Hero/WormHand.h"
#include "Common/Math.h"
#include "Game/Application.h"
#include "Game/Save/CSaveState.h"
#include "Sound/CSoundManager.h"

#include <lua.hpp>

#include <filesystem>
#include <utility>

namespace qm_test
{
const char* const kHeroTuning = R"(
function wormcfg01()
	return { WORM_G = 3000, WORM_JUMP_SPEED_Y = -1300, WORM_RUN_SPEED = 450, WORM_HANG_SPEED_X = 200,
	         WORM_MAX_FALL_SPEED_Y = 1400, WORM_SHOOT_INTERVAL = 30, WORM_MAX_HP = 100,
	         WORM_MAX_HP_MULTIPLE = 10, WORM_INVINCIBLE_TIME = 2 }
end
)";

namespace
{
// Word 8 of a hero's record: the player he is.
constexpr int kPlayerWord = 8;

// A script that fails to load or run marks the test failed with Lua's message but does not stop
// it, so the scripts after it still run.
void RunPlanLua(const std::string& lua)
{
	EXPECT_EQ(0, luaL_dostring(L, lua.c_str())) << lua_tostring(L, -1);
}
} // namespace

void ResetActorGameStatics()
{
	// A failed load would stop every later level before its first frame.
	ClearResourceError();
	isPausing = false;
	// The random numbers a fresh run draws.
	Math::SetSeed(0);
	// One player, no race run before, no transfer waiting for the next level.
	CCurrentLevel::m_maxPlayer = 1;
	CCurrentLevel::m_preLevelId = 1;
	CCurrentLevel::CleanStartPosition();
	// A fresh save record: normal difficulty, no checkpoints or rebirth points.
	for (SAVEDATA& record : CSaveState::m_saveData)
		record = SAVEDATA{};
}

TestLine HandLine(std::vector<PhysicsMapPoint> points)
{
	return {CWormHand::kHandLineKind, std::move(points)};
}

std::vector<ActorRecord> HeroRecords(int classId, int count, int firstId, int x, int y)
{
	std::vector<ActorRecord> heroes;
	// With count 2 and firstId 10 this gives ids 10 and 11 for players 0 and 1, both at the same
	// place.
	for (int i = 0; i < count; ++i)
		heroes.push_back(Record(classId, firstId + i, x, y, {{kPlayerWord, i}}));
	return heroes;
}

void WriteBoxBank(const std::string& name, int frames, int anims, int half, bool attackBox, bool shove)
{
	// Only the last part of the name goes into the picture's: "a/b" writes data/2d/a/b.celpack
	// with p_b.png beside it.
	const std::string image = "p_" + std::filesystem::path(name).filename().string() + ".png";
	const std::string h = std::to_string(half), m2 = std::to_string(-half);
	std::string m = "image " + image + "\nmodule m 0 0 0 " + std::to_string(2 * half) + " " +
	                std::to_string(2 * half) + "\n";
	for (int i = 0; i < frames; ++i)
	{
		// With half 20 the 40 px picture is placed at -20, -20 and its box runs from -20 to 20
		// both ways.
		m += "frame -\n  piece m " + m2 + " " + m2 + "\n  rect " + m2 + " " + m2 + " " + h + " " + h + "\n";
		if (attackBox)
			m += "  rect " + m2 + " " + m2 + " " + h + " " + h + "\n";
	}
	for (int a = 0; a < anims; ++a)
	{
		m += "anim -\n";
		// Seven shows of two ticks make the shove last 14 ticks. An animation past the last frame
		// shows frame 0.
		const int shows = shove && a == 2 ? 7 : 1;
		for (int s = 0; s < shows; ++s)
			m += "  show " + std::to_string(a < frames ? a : 0) + " 2\n";
	}
	const std::filesystem::path bank = "data/2d/" + name + ".celpack";
	bankfixture::WriteBank(bank, m, 2 * half, 2 * half);
	bankfixture::WritePng(bank.parent_path() / image, 2 * half, 2 * half, 0x4060C0);
}

void WriteActorLevel(const ActorLevelPlan& plan, std::unique_ptr<TestLevelTable>& table,
                     const std::function<void()>& beforeLoading)
{
	CCurrentLevel::m_maxPlayer = plan.players;
	WriteTestLevelBanks();
	for (const TestLevelEntry& e : plan.entries)
		WriteTestLevelFiles(e.FilesName(), plan.files);
	// The old table must be gone before the new one is built: assignment alone would run the old
	// destructor after the new constructor.
	table.reset();
	table = std::make_unique<TestLevelTable>(plan.entries);
	if (!plan.lines.empty())
		zov::test::WriteBytes("lv/" + plan.entries.at(plan.startEntry).FilesName() + ".phy",
		                      TestLevelMap(plan.lines).Write());
	CCurrentLevel::m_nextLevelId = plan.startEntry;
	if (plan.gameTuning)
	{
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
	}
	else
		RunPlanLua(kHeroTuning);
	// The wrapper keeps the former wormcfg01 as base and lays the keys over its table, so it works
	// on either tuning: "WORM_MAX_HP = 50" replaces the 100 of kHeroTuning and leaves the other
	// keys.
	if (!plan.heroKeys.empty())
		RunPlanLua("local base = wormcfg01 function wormcfg01() local t = base() for k, v in pairs({" +
		           plan.heroKeys + "}) do t[k] = v end return t end");
	for (const std::string& lua : plan.lua)
		RunPlanLua(lua);
	if (beforeLoading)
		beforeLoading();
	if (plan.banks)
		plan.banks();
}
} // namespace qm_test
