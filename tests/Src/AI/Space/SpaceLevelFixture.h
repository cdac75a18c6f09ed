#pragma once
// A test-built race level on the 16 ms clock: the manager first (its x is the
// tube's bottom), the rocket hero, the rival and the records a test adds,
// the real tuning script, and small banks with the frames, animations and
// boxes the race plays (and its starfield): the hero's rect 1 is the box the rival shoves, the
// rival's shove runs 7 frames.
#include "../../GameState/LevelMenusFixture.h"

#include "AI/Hero/WeaponInfo.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CWormRocketStates.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ConfigValue.h"
#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Game/CCurrentLevel.h"
#include "GameState/GSLevel.h"

#include <lua.hpp>

#include <string>
#include <vector>

namespace spacetest
{
inline constexpr int kManagerX = 640;

using qm_test::Record;

// One picture, every frame a box around the origin with the rects given, each
// animation k showing frame k (or frame 0) for two ticks; the shove (2) of
// the rival shows seven.
inline void WriteBoxBank(const std::string& name, int frames, int anims, int half, bool attackBox, bool shove)
{
	const std::string h = std::to_string(half), m2 = std::to_string(-half);
	std::string m = "image p_" + name.substr(name.rfind('/') + 1) + ".png\nmodule m 0 0 0 " +
	                std::to_string(2 * half) + " " + std::to_string(2 * half) + "\n";
	for (int i = 0; i < frames; ++i)
	{
		m += "frame -\n  piece m " + m2 + " " + m2 + "\n  rect " + m2 + " " + m2 + " " + h + " " + h + "\n";
		if (attackBox)
			m += "  rect " + m2 + " " + m2 + " " + h + " " + h + "\n";
	}
	for (int a = 0; a < anims; ++a)
	{
		m += "anim -\n";
		const int shows = shove && a == 2 ? 7 : 1;
		for (int s = 0; s < shows; ++s)
			m += "  show " + std::to_string(a < frames ? a : 0) + " 2\n";
	}
	const std::filesystem::path bank = "data/2d/" + name + ".celpack";
	bankfixture::WriteBank(bank, m, 2 * half, 2 * half);
	bankfixture::WritePng(bank.parent_path() / ("p_" + name.substr(name.rfind('/') + 1) + ".png"), 2 * half,
	                      2 * half, 0x4060C0);
}

class SpaceLevelTest : public levelmenus::PausableLevelTest
{
protected:
	// The race's records: manager, hero (player 1), rival, then the test's; the
	// level table holds the race, "gorvane" and one more level.
	GSLevel* StartRace(const std::vector<ActorRecord>& records, bool withRival = true, int heroes = 1)
	{
		std::vector<ActorRecord> actors = {Record(CSpaceObjectManager::kClassId, 1, kManagerX, 0)};
		for (int i = 0; i < heroes; ++i)
			actors.push_back(Record(CFlyWorm::kClassId, 2 + i, kManagerX, 0, {{8, i}}));
		if (withRival)
			actors.push_back(Record(CSpaceGorVane::kClassId, 9, kManagerX, 0));
		actors.insert(actors.end(), records.begin(), records.end());
		return StartWith(actors);
	}
	GSLevel* StartWith(const std::vector<ActorRecord>& actors)
	{
		zov::test::TestLevel files = qm_test::DefaultTestLevel();
		files.actors = actors;
		qm_test::TestLevelEntry race = qm_test::LevelEntry("space_1", true, LEVEL_TYPE_SPACE_RACE);
		race.files = "race";
		qm_test::TestLevelEntry crow = qm_test::LevelEntry("gorvane");
		crow.files = "race";
		qm_test::TestLevelEntry next = qm_test::LevelEntry("space_2", true, LEVEL_TYPE_SPACE_RACE);
		next.files = "race";
		MakeTestLevel({crow, race, next}, files);
		CCurrentLevel::m_nextLevelId = 1;
		EXPECT_EQ(0, luaL_dofile(L, QM_DATA_SRC_DIR "/scripts/game_config.lua")) << lua_tostring(L, -1);
		CWeaponInfo::RefreshLua();
		WriteBoxBank("lv02/space", 109, 26, 16, false, false);
		WriteBoxBank("lv02/effect_rocket", 4, 4, 8, false, false);
		WriteBoxBank("lv02/bax_rocket", 19, 19, 40, true, false);
		WriteBoxBank("lv02/space_gorvane", 3, 3, 40, false, true);
		WriteBoxBank("lv_common/star", 3, 20, 8, false, false);
		if (withStarfield)
			WriteBoxBank("lv02/bg_space", 1, 1, 64, false, false);
		GSLevel* level = StartTestLevel(60);
		// The race's help picture waits for a touch.
		if (level->IsTutorialPictureShown())
			Tap(240, 160);
		for (int i = 0; i < 20 && !level->IsLoadingEnded() && !IsResourceError(); ++i)
			DrawnFrame();
		return level;
	}
	GSLevel* Level() const { return static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState()); }
	CFlyWorm* Hero(int i = 0) const { return SpaceRace::Hero(i); }
	CSpaceGorVane* Rival() const { return SpaceRace::Rival(); }
	CSpaceObjectManager* Manager() const { return SpaceRace::Manager(); }
	CSpaceHUDObject* Hud() const { return SpaceRace::Hud(); }
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			Frame(16);
	}
	// Cleared by a test that loads a race without its starfield bank.
	bool withStarfield = true;
	void Press(int code) { keyboard->PressKey(code); }
	void Lift(int code) { keyboard->ReleaseKey(code); }
};
} // namespace spacetest
