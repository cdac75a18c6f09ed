// The vulnus on a test-built level: asleep until woken, a spit each interval
// plus its spit animation, a landed egg hatching a swarm where it lies with
// its sound (none while its pool is out), and one hit closing it for good.
#include "ThornLevelFixture.h"

#include "AI/Framework/Kit/SfxListener.h"
#include "AI/Thorn/CExudant.h"
#include "AI/Thorn/CSwarm.h"
#include "AI/Thorn/CVulnus.h"
#include "AI/Thorn/CVulnusStates.h"

#include <algorithm>
#include <string>

using thorn_test::Record;

namespace
{
class VulnusTest : public thorn_test::ThornLevelTest
{
protected:
	CVulnus* Start(int x = 700, int y = 400)
	{
		StartLevel({Record(CVulnus::CLASS_ID, 4, x, y, {{ActorRecord::FLAGS, 0}})});
		CVulnus* v = Find<CVulnus>();
		EXPECT_NE(v, nullptr);
		return v;
	}
	static int Out(const CVulnus* v)
	{
		const auto& s = v->Swarms();
		return int(std::count_if(s.begin(), s.end(), [](CSwarm* w) { return !w->IsDead(); }));
	}
};
} // namespace

TEST_F(VulnusTest, AsleepUntilWokenThenItSpitsOnceItsIntervalHasRun)
{
	CVulnus* v = Start();
	Frames(30);
	EXPECT_FALSE(v->m_bActive) << "dormant until the maggot dies";
	v->Wake();
	Frames(2);
	ASSERT_TRUE(v->m_bActive);
	ASSERT_EQ(v->m_pCurrentState, CVulnusIdle::GetSingletonPtr());
	// 2500 ms: the timer reaches it on its 157th Idle update (2512 ms).
	int updates = 0;
	while (v->m_pCurrentState == CVulnusIdle::GetSingletonPtr() && updates < 400)
	{
		Frames(1);
		++updates;
	}
	EXPECT_EQ(v->m_pCurrentState, CVulnusHatch::GetSingletonPtr());
	EXPECT_NEAR(updates, 157, 1);
	const bool thrown = !v->Blob(CExudant::KIND_VENOM)->IsFree() || !v->Blob(CExudant::KIND_EGG)->IsFree();
	EXPECT_TRUE(thrown);
}

TEST_F(VulnusTest, ALandedEggHatchesASwarmWhereItLiesNoneWhileThePoolIsOut)
{
	// On the floor: its egg lands at once, 200 px/s to its left.
	CVulnus* v = Start(900, 500);
	v->Wake();
	Frames(2);
	ASSERT_EQ(v->Swarms().size(), 2u);
	CExudant* egg = v->Blob(CExudant::KIND_EGG);
	int hatchSounds = 0;
	struct Deaf
	{
		~Deaf() { Sfx::SetListener({}); }
	} deafAfter;
	Sfx::SetListener([&](const char* name) { hatchSounds += std::string(name) == "SFX/RUBRSNP2" ? 1 : 0; });
	for (const int expected : {1, 2, 2})
	{
		SCOPED_TRACE(expected);
		const int soundsBefore = hatchSounds;
		v->Spit(CExudant::KIND_EGG);
		float landX = 0.f;
		for (int frames = 0; frames < 120 && !egg->HasLanded(); ++frames)
			Frames(1);
		ASSERT_TRUE(egg->HasLanded());
		landX = egg->GetX();
		const int outBefore = Out(v);
		Frames(1);
		EXPECT_EQ(Out(v), expected);
		EXPECT_EQ(hatchSounds - soundsBefore, Out(v) > outBefore ? 1 : 0)
		    << "a hatch is heard, no hatch is not";
		if (expected == 1)
			for (CSwarm* s : v->Swarms())
				if (!s->IsDead())
					EXPECT_FLOAT_EQ(s->m_vStartPos.X, landX) << "out where the egg lies";
		Frames(4);
	}
}

TEST_F(VulnusTest, OneHitClosesItForGood)
{
	CVulnus* v = Start();
	v->Wake();
	Frames(2);
	ASSERT_TRUE(v->IsAttackable());
	v->AddAttacker(Hero(), 1, 0);
	Frames(1);
	EXPECT_EQ(v->m_pCurrentState, CVulnusDead::GetSingletonPtr());
	EXPECT_GT(v->GetHP(), 0) << "closed, whatever health is left";
	EXPECT_FALSE(v->IsAttackable());
	Frames(400);
	EXPECT_EQ(v->m_pCurrentState, CVulnusDead::GetSingletonPtr());
	EXPECT_TRUE(v->Blob(0)->IsFree() && v->Blob(1)->IsFree()) << "no more spits";
}
