// A super-jump trigger under or around the hero throws him straight up: at
// its own speed when that is upward, at his super-jump speed otherwise,
// whether he stands in it, flies into it or whips in it; the tube sounds
// once its push is over.
#include "HeroLevelFixture.h"

#include "../../Sound/ToneFiles.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Framework/MySoundManager.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateWhip.h"
#include "Common/ShellGlobals.h"
#include "Game/LevelData/TriggerRecord.h"
#include "Sound/CSoundManager.h"
#include "generated/SoundIds.h"

#include <filesystem>
#include <string>

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;

// Clear of where the hero starts (300) and of the target (600).
constexpr float kPadX = 450.f;

const char* const kSuperJumpTuning = R"(
local plain = wormcfg01
function wormcfg01()
	local t = plain()
	t.WORM_SUPER_JUMP_SPEED_Y = -1800
	return t
end
)";

class CWormSuperJumpTest : public HeroLevelTest
{
protected:
	// A pad 300 px high over the floor around x.
	void StartOnPad(float x, int speed)
	{
		TriggerRecord pad;
		pad.type = TriggerRecord::SuperJump;
		pad.id = 1;
		pad.left = static_cast<int>(x) - 60;
		pad.right = static_cast<int>(x) + 60;
		pad.top = static_cast<int>(kFloorY) - 300;
		pad.bottom = static_cast<int>(kFloorY) + 10;
		pad.elements = {{L"JumpParam", {{L"speed", std::to_wstring(speed)}}}};
		StartLevel({}, {pad});
		if (HasFatalFailure())
			return;
		ASSERT_EQ(luaL_dostring(L, kSuperJumpTuning), 0);
		hero->RefreshLua();
	}
	// A long tube sound, so that it is still heard after its frame.
	void LoadTubeSound()
	{
		const std::filesystem::path sfx = std::filesystem::path(appPath) / "data" / "sounds" / "SFX";
		std::filesystem::create_directories(sfx);
		ASSERT_TRUE(qm::test::WriteTone(sfx / "TUBE.wav", qm::test::WavPcm16(), 1, 22050, 3.0));
		ASSERT_EQ(luaL_dostring(L, "function GetSFXCount(b) return 1 end "
		                           "function GetSFXFileNames(b, i) return 'SFX/TUBE' end"),
		          0);
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->LoadSound("HERO"));
	}
};
} // namespace

TEST_F(CWormSuperJumpTest, ThePadThrowsHimStraightUpAtItsSpeedOrHis)
{
	const struct
	{
		const char* name;
		int padSpeed;
		// Flying into it (falling) instead of standing in it.
		bool inTheAir;
		float vy;
	} cases[] = {
	    {"standing, the pad's speed", -1500, false, -1500.f},
	    {"standing, a pad without a speed", 0, false, -1800.f},
	    {"standing, a downward pad speed", 700, false, -1800.f},
	    {"falling into it", -1500, true, -1500.f},
	    {"falling into a pad without a speed", 0, true, -1800.f},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The pad stands between him and the target; he is put in it.
		StartOnPad(kPadX, c.padSpeed);
		if (c.inTheAir)
		{
			hero->SetPosition(kPadX, kFloorY - 200.f);
			hero->ChangeState(CWormStateJump::GetSingletonPtr());
			hero->SetV(0.f, 400.f);
		}
		else
			hero->SetPosition(kPadX, kFloorY);
		// The pad hands itself to him after his first frame in it; from then a
		// held side key only turns him.
		Frame();
		Press(PAD_KEY_LEFT);
		Frame();
		ASSERT_EQ(hero->m_pCurrentState, CWormStateJump::GetSingletonPtr());
		EXPECT_NEAR(hero->GetV().Y, c.vy + 3000.f * 0.016f, 1.f);
		EXPECT_FLOAT_EQ(hero->GetV().X, 0.f);
		EXPECT_NEAR(hero->GetX(), kPadX, 0.5f);
		EXPECT_FALSE(hero->IsFace2Right());
		if (!c.inTheAir)
			EXPECT_EQ(hero->m_nAnim, BaxAllAnim::fall);
		Lift(PAD_KEY_LEFT);
		// Above the pad his own flight goes on.
		for (int i = 0; i < 60 && hero->GetY() > kFloorY - 320.f; ++i)
			Frame();
		Press(PAD_KEY_RIGHT);
		Frame();
		Frame();
		Lift(PAD_KEY_RIGHT);
		EXPECT_GT(hero->GetV().X, 0.f) << "steering again";
	}
}

TEST_F(CWormSuperJumpTest, ThePadThrowsAnAirWhipUpAndItsTubeSoundsAsThePushEnds)
{
	const struct
	{
		const char* name;
		CState* state;
	} cases[] = {
	    {"in a jump", CWormStateJump::GetSingletonPtr()},
	    {"in an air whip", CWormStateJumpAttack::GetSingletonPtr()},
	};
	auto tubePlaying = [this]
	{
		for (const CMySoundManager::SoundObject& s : hero->m_pSoundManager->GetSounds())
			if (s.name == SoundId::TUBE)
				return true;
		return false;
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartOnPad(kPadX, -1500);
		LoadTubeSound();
		if (HasFatalFailure())
			return;
		hero->SetPosition(kPadX, kFloorY - 200.f);
		// Rising into a strike: the whip is pressed as the pad takes him.
		hero->SetV(0.f, -100.f);
		hero->ChangeState(c.state);
		if (c.state == CWormStateJumpAttack::GetSingletonPtr())
			Press(PAD_KEY_WHIP);
		Frame();
		Lift(PAD_KEY_WHIP);
		Frame();
		EXPECT_EQ(hero->m_pCurrentState, c.state) << "the push does not end a strike";
		EXPECT_NEAR(hero->GetV().Y, -1500.f + 3000.f * 0.016f, 1.f);
		EXPECT_FALSE(tubePlaying()) << "not while the pad pushes";
		// The push lasts while he is in the pad; the tube sounds once, after it.
		int pushed = 0, tubeStarts = 0;
		bool wasPlaying = false;
		for (int i = 0; i < 40; ++i)
		{
			const bool inPad =
			    hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP, -1) != nullptr;
			Frame();
			pushed += inPad;
			const bool playing = tubePlaying();
			if (playing && !wasPlaying)
			{
				++tubeStarts;
				EXPECT_FALSE(inPad) << "frame " << i;
			}
			wasPlaying = playing;
		}
		EXPECT_GT(pushed, 0);
		EXPECT_EQ(tubeStarts, 1);
	}
}
