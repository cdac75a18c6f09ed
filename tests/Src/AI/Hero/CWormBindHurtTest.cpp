// The hero caught by the five grabbing enemies: test grabbers send the
// grab, squeeze, punch and let-go messages those enemies send, and keep
// what the hero answers them.
#include "CWormTestPeer.h"
#include "HeroLevelFixture.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormGrabber.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateWait.h"

namespace
{
using herotest::HeroLevelTest;
using herotest::kFloorY;

// A grabbing enemy of the given tag: it stands where it is put, holds the
// hero at a point above itself and keeps the hero's answers.
class TestGrabber final : public CActor, public CWormGrabber
{
public:
	explicit TestGrabber(RQ_MESSAGE_TAG tag)
	{
		m_Type = tag;
		m_nHP = 10;
	}
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { answers.push_back(msg); }
	bool IsGrabBlocked() const override { return blocked; }
	zov::core::vector2df GetHoldPoint() const override { return {GetX() + 20.f, GetY() - 100.f}; }

	std::vector<RQ_MESSAGE_PACK> answers;
	bool blocked = false;
};

const char* const kThrowTuning = R"(
local withoutThrow = wormcfg01
function wormcfg01()
	local t = withoutThrow()
	t.WORM_HERCULES_PUNCH_OUT_SPEED_X = 900
	t.WORM_HERCULES_PUNCH_OUT_SPEED_Y = -900
	t.WORM_HERCULES_PUNCH_OUT_ACCE_X = -900
	t.WORM_HERCULES_PUNCH_OUT_ACCE_Y = 3000
	return t
end
)";

class CWormBindHurtTest : public HeroLevelTest
{
protected:
	void Send(TestGrabber& from, int kind, int damage = 0, int pose = 0)
	{
		RQ_MESSAGE_PACK msg{from.GetType(), kind, damage, pose, &from};
		hero->ReceiveMsg(msg);
	}
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			Frame();
	}
	// The level just started: he counts as released long ago (the UFO waits
	// 500 ms after a release).
	void StartFree(const char* tuning = nullptr)
	{
		if (tuning)
			StartLevelTuned(tuning);
		else
			StartLevel();
		CWormTestPeer::LastReleaseTime(*hero) = -1000.f;
	}
	bool Bound() const { return hero->m_pCurrentState == CWormStateBindHurt::GetSingletonPtr(); }
	bool Waiting() const { return hero->m_pCurrentState == CWormStateWait::GetSingletonPtr(); }
};

struct Grab
{
	const char* name;
	RQ_MESSAGE_TAG tag;
	int grabKind;
	int grabDamage;
	int answerKind;
	int heldAnim;
	// Followed to the grabber's hold point every frame.
	bool followsHold;
	// The let-go (or throw) and its damage.
	int releaseKind;
	int releaseDamage;
	// Thrown away: the throw plays out before he stands.
	bool thrown;
};

const Grab kGrabs[] = {
    {"ufo", RQ_MESSAGE_TAG_UFO, 0x400, 0, 0x400, BaxAllAnim::a72, false, 0x800, 30, false},
    {"biter", RQ_MESSAGE_TAG_BITER, 0x400, 0, 0x400, BaxAllAnim::a75, true, 0x800, 30, true},
    {"usb snake", RQ_MESSAGE_TAG_USB_SNAKE, 0x8000, 0, 0x8000, BaxAllAnim::a72, false, 0x10000, 30, false},
    {"red monster", RQ_MESSAGE_TAG_RED_MONSTER, 0x400, 20, 0x400, BaxAllAnim::a74, false, 0x800, 0, true},
    {"granny's bundle", RQ_MESSAGE_TAG_GRANNY_BUNDLE, 0x1000, 0, 0x1000, -1, false, 0x4000, 30, false},
};
} // namespace

TEST_F(CWormBindHurtTest, EachGrabberHoldsTheHeroHurtsHimAndLetsHimGoToStand)
{
	for (const Grab& g : kGrabs)
	{
		SCOPED_TRACE(g.name);
		StartFree(kThrowTuning);
		const int anim = hero->m_nAnim;
		TestGrabber grabber(g.tag);
		grabber.SetPosition(hero->GetX() + 40.f, kFloorY);
		Send(grabber, g.grabKind, g.grabDamage);
		Frame();
		ASSERT_TRUE(Bound());
		EXPECT_EQ(hero->m_pLinkActor, &grabber);
		ASSERT_EQ(grabber.answers.size(), 1u);
		EXPECT_EQ(grabber.answers[0].nTag, RQ_MESSAGE_TAG_WORM);
		EXPECT_EQ(grabber.answers[0].nKind, g.answerKind);
		EXPECT_EQ(grabber.answers[0].pSender, hero);
		EXPECT_EQ(hero->m_nAnim, g.heldAnim < 0 ? anim : g.heldAnim);
		EXPECT_FALSE(CWormTestPeer::Vulnerable(*hero));

		// Held: he goes where his grabber takes him.
		grabber.SetPosition(grabber.GetX() + 30.f, kFloorY - 50.f);
		Frames(10);
		ASSERT_TRUE(Bound());
		if (g.followsHold)
		{
			EXPECT_FLOAT_EQ(hero->GetX(), grabber.GetHoldPoint().X);
			EXPECT_FLOAT_EQ(hero->GetY(), grabber.GetHoldPoint().Y);
		}
		EXPECT_EQ(hero->GetHP(), 1000 - g.grabDamage);

		Send(grabber, g.releaseKind, g.releaseDamage);
		Frame();
		if (g.thrown)
		{
			EXPECT_TRUE(Bound());
			EXPECT_EQ(hero->m_nAnim, BaxAllAnim::a76);
			EXPECT_EQ(hero->m_pLinkActor, nullptr);
			EXPECT_LT(hero->GetV().Y, 0.f) << "thrown up and away";
			for (int n = 0; Bound() && n < 30; ++n)
				Frame();
		}
		EXPECT_TRUE(Waiting());
		EXPECT_TRUE(CWormTestPeer::Vulnerable(*hero));
		EXPECT_EQ(hero->m_pLinkActor, nullptr);
		Frames(10);
		EXPECT_EQ(hero->GetHP(), 1000 - g.grabDamage - g.releaseDamage);
	}
}

TEST_F(CWormBindHurtTest, AGrabberThatDiesHoldingTheHeroFreesHim)
{
	for (const Grab& g : kGrabs)
	{
		SCOPED_TRACE(g.name);
		StartFree();
		TestGrabber grabber(g.tag);
		grabber.SetPosition(hero->GetX(), kFloorY);
		Send(grabber, g.grabKind);
		Frame();
		ASSERT_TRUE(Bound());
		Frames(5);
		ASSERT_TRUE(Bound());
		grabber.m_nHP = 0;
		Frame();
		EXPECT_TRUE(Waiting());
		EXPECT_EQ(hero->m_pLinkActor, nullptr);
	}
}

TEST_F(CWormBindHurtTest, GrabsTheHeroRefuses)
{
	const struct
	{
		const char* name;
		RQ_MESSAGE_TAG tag;
		int kind;
		bool blocked;
		bool grabberHolds;
		bool jumping;
		// He was let go just now.
		bool justReleased;
	} cases[] = {
	    {"blocked ufo", RQ_MESSAGE_TAG_UFO, 0x400, true, false, false, false},
	    {"ufo at a jumping hero", RQ_MESSAGE_TAG_UFO, 0x400, false, false, true, false},
	    {"ufo within 500 ms of a release", RQ_MESSAGE_TAG_UFO, 0x400, false, false, false, true},
	    {"ufo of another kind", RQ_MESSAGE_TAG_UFO, 0x800, false, false, false, false},
	    {"biter holding another", RQ_MESSAGE_TAG_BITER, 0x400, false, true, false, false},
	    {"blocked red monster", RQ_MESSAGE_TAG_RED_MONSTER, -1, true, false, false, false},
	    {"bundle holding another", RQ_MESSAGE_TAG_GRANNY_BUNDLE, 0x1000, false, true, false, false},
	    {"snake holding another", RQ_MESSAGE_TAG_USB_SNAKE, 0x8000, false, true, false, false},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		StartFree();
		TestGrabber grabber(c.tag);
		TestGrabber other(c.tag);
		grabber.SetPosition(hero->GetX(), kFloorY);
		grabber.blocked = c.blocked;
		if (c.grabberHolds)
			grabber.m_pLinkActor = &other;
		if (c.jumping)
		{
			Press(PAD_KEY_JUMP);
			Frame();
			Lift(PAD_KEY_JUMP);
			ASSERT_LT(hero->GetV().Y, 0.f);
		}
		if (c.justReleased)
			CWormTestPeer::LastReleaseTime(*hero) = static_cast<float>(hero->Now());
		Send(grabber, c.kind);
		Frame();
		EXPECT_FALSE(Bound());
		EXPECT_TRUE(grabber.answers.empty());
		// The snake's grab makes it his hand target even when it holds another.
		EXPECT_EQ(hero->m_pLinkActor, c.tag == RQ_MESSAGE_TAG_USB_SNAKE ? &grabber : nullptr);
		hero->m_pLinkActor = nullptr;
	}
}

TEST_F(CWormBindHurtTest, HeldByAUfoHeTellsAnotherUfoHeIsTaken)
{
	StartFree();
	TestGrabber ufo(RQ_MESSAGE_TAG_UFO);
	TestGrabber second(RQ_MESSAGE_TAG_UFO);
	ufo.SetPosition(hero->GetX(), kFloorY);
	Send(ufo, 0x400);
	Frame();
	ASSERT_TRUE(Bound());
	Send(second, 0x400);
	Send(ufo, 0x400);
	Frame();
	EXPECT_TRUE(Bound());
	EXPECT_EQ(hero->m_pLinkActor, &ufo);
	ASSERT_EQ(second.answers.size(), 1u);
	EXPECT_EQ(second.answers[0].nKind, 0x800);
	EXPECT_EQ(ufo.answers.size(), 1u);
	// The other's let-go does not free him from the first.
	Send(second, 0x800, 30);
	Frame();
	EXPECT_TRUE(Bound());
}
