#pragma once
// The junkyard's test-built level (a hero at (300, 500) on the floor at
// y 500, the real tuning script, 16 ms frames) with the puppy's bank shaped
// as the puppy and its door use it: a 40 x 40 puppy standing on its place,
// nineteen animations of two 1-tick frames each, the door (animations 16
// and 17) 100 x 120 with its doorway as rect 1; the hook's reach (rect 0)
// down over the puppy under it; the seesaw's board 240 x 24 about its
// place and its springboard pad; the machine 100 x 100 on its feet; the
// plant 80 x 120 on its root, its eleven animations of one 2-tick frame;
// the UFO 100 x 100 about its centre, six animations of one 2-tick frame;
// the stones 40 x 40 about their centres, four such animations; the
// checkpoint sign 64 x 160.
#include "../Junkyard/JunkyardLevelFixture.h"

#include "AI/Framework/RQMessage.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CDovoStates.h"
#include "AI/Puppy/IDovoLauncher.h"
#include "generated/LvPlanetDovoAnim.h"

#include <string>
#include <vector>

namespace puppy_test
{
// Throws the puppy by the angle and strength it is given.
class TestLauncher final : public CActor, public IDovoLauncher
{
public:
	TestLauncher(float angle, float strength) : m_angle(angle), m_strength(strength)
	{
		m_Type = RQ_MESSAGE_TAG_SEESAW;
	}
	float GetLaunchAngle() const override { return m_angle; }
	float GetLaunchStrength() const override { return m_strength; }

private:
	float m_angle;
	float m_strength;
};

class PuppyLevelTest : public junkyard_test::JunkyardLevelTest
{
protected:
	// The level with the records; the puppy found, landed and walking.
	qm_test::TestLevelWorld* StartPuppyLevel(const std::vector<ActorRecord>& actors,
	                                         const char* lua = nullptr)
	{
		junkyard_test::JunkyardLevelTest::StartLevel(actors, lua);
		puppy = Find<CDovo>();
		return level;
	}
	void BeforeLoading() override
	{
		junkyard_test::JunkyardLevelTest::BeforeLoading();
		std::string m = "image p_dovo.png\nmodule m 0 0 0 100 120\n"
		                "frame pup\n  piece m -20 -40\n  rect -20 -40 20 0\n"
		                "frame door\n  piece m -50 -120\n  rect -50 -120 50 0\n  rect -20 -100 20 0\n";
		for (int a = 0; a < 19; ++a)
		{
			const char* f = (a == 16 || a == 17) ? "door" : "pup";
			m += std::string("anim -\n  show ") + f + " " + std::to_string(m_ticks) + "\n  show " + f + " " +
			     std::to_string(m_ticks) + "\n";
		}
		bankfixture::WriteBank("data/2d/lv_planet/dovo.celpack", m, 100, 120);
		bankfixture::WritePng("data/2d/lv_planet/p_dovo.png", 100, 120, 0xF3E2C4);
		bankfixture::WriteBank("data/2d/lv_planet/moving_hook.celpack",
		                       "image p_hook.png\nmodule m 0 0 0 40 40\n"
		                       "frame -\n  piece m -20 -20\n  rect -24 -30 24 100\nanim -\n  show 0 0\n",
		                       40, 40);
		bankfixture::WritePng("data/2d/lv_planet/p_hook.png", 40, 40, 0x8D96A6);
		std::string seesaw = "image p_seesaw.png\nmodule m 0 0 0 240 24\n"
		                     "frame board\n  piece m -120 -12\n  rect -120 -12 120 12\n"
		                     "frame pad\n  piece m -120 -24\n  rect -60 -24 60 0\n"
		                     "anim -\n  show board 0\n";
		for (int a = 1; a < 4; ++a)
			seesaw += "anim -\n  show pad 1\n  show pad 1\n";
		bankfixture::WriteBank("data/2d/lv_planet/seesaw.celpack", seesaw, 240, 24);
		bankfixture::WritePng("data/2d/lv_planet/p_seesaw.png", 240, 24, 0xC98FD0);
		qm_test::WriteColourBank("lv_planet/machine", 100, 100, 0x8D96A6, 1, 1, 2, 50, 100);
		// The escort's checkpoint signs.
		qm_test::WriteColourBank("lv_common/continue", 64, 160, 0x8D96A6, 12, 12, 2, 32, 160);
		qm_test::WriteColourBank("lv_planet/plant", 80, 120, 0xD95B9A, 11, 11, 2, 40, 120);
		qm_test::WriteColourBank("lv_planet/ufo", 100, 100, 0x8D96A6, 6, 6, 2, 50, 50);
		qm_test::WriteColourBank("lv_planet/meteor", 40, 40, 0x8A6F8F, 4, 4, 2, 20, 20);
	}
	// Frames until the puppy walks (at most n); false when it never does.
	bool UntilWalking(int n = 60)
	{
		for (int i = 0; i < n && !InState<CDovoMove>(); ++i)
			Frames(1);
		return InState<CDovoMove>();
	}
	template <class S>
	bool InState() const
	{
		return puppy && puppy->m_pCurrentState == S::GetSingletonPtr();
	}
	void Send(CActor* to, RQ_MESSAGE_TAG tag, int kind, CActor* from)
	{
		RQ_MESSAGE_PACK msg{tag, kind, 0, 0, from};
		to->ReceiveMsg(msg);
	}

	// Ticks of each frame of the bank's animations.
	int m_ticks = 1;
	CDovo* puppy = nullptr;
};

using qm_test::Record;
} // namespace puppy_test
