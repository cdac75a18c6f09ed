// The electronics world's disc (class 142): the queen's circling platform,
// live from the level's start, with the disc's narrowing body.
#include "../Framework/ActorTestEnv.h"
#include "ElectronicsLevelFixture.h"

#include "AI/Framework/ActorClasses.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "Game/LevelData/ActorClassTable.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>

using elect_test::Record;

namespace
{
class ElectDiscTest : public elect_test::ElectronicsLevelTest
{
protected:
	// Fixes the drive words so that the tests differ in place, centre and start frame. A frame of
	// -1 makes a record that names no frame.
	static ActorRecord Disc(int id, int x, int y, int cx, int cy, int frame = 0)
	{
		return Record(CQueenPlatform::DISC_CLASS_ID, id, x, y,
		              {{CQueenPlatform::WORD_CENTER_X, cx},
		               {CQueenPlatform::WORD_CENTER_Y, cy},
		               {CQueenPlatform::WORD_SPEED, 150},
		               {CQueenPlatform::WORD_PULL, 100},
		               {CQueenPlatform::WORD_CLOCKWISE, 1},
		               {ActorRecord::FRAME_ID, frame}});
	}
};
} // namespace

TEST_F(ElectDiscTest, TheDiscCirclesFromTheStartWithItsNarrowingBody)
{
	// The disc starts 100 px straight above its centre (y 300 against 400), so a clockwise turn
	// has to lead right first.
	StartLevel({Disc(5, 500, 300, 500, 400)});
	CQueenPlatform* disc = Find<CQueenPlatform>();
	ASSERT_NE(disc, nullptr);
	EXPECT_EQ(disc->GetClassId(), CQueenPlatform::DISC_CLASS_ID);
	EXPECT_FALSE(disc->IsDormant()) << "no maggot wakes the disc";
	Frames(30);
	ASSERT_TRUE(disc->m_bActive);
	EXPECT_GT(disc->GetX(), 520.f) << "clockwise from the top runs right";
	// The circle keeps the radius it began with, 400 - 300 = 100, give or take a pixel for the
	// steps.
	EXPECT_NEAR((disc->GetWorldPos() - disc->GetCentre()).getLength(), 100.f, 1.f);

	// The body from the bank's rect 0: the top edge at its middle line, the
	// bottom a third as wide.
	b2Body* body = disc->GetBody();
	ASSERT_NE(body, nullptr);
	const b2Fixture* fixture = body->GetFixtureList();
	ASSERT_NE(fixture, nullptr);
	ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
	const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
	ASSERT_EQ(polygon->m_count, 4);
	// y grows downwards, so the top is the smallest y. The extreme start values make the first
	// corner replace both.
	float top = 1e9f, bottom = -1e9f, topWidth = 0.f, bottomWidth = 0.f;
	for (int i = 0; i < 4; ++i)
	{
		top = std::min(top, polygon->m_vertices[i].y);
		bottom = std::max(bottom, polygon->m_vertices[i].y);
	}
	// A second pass is needed, since a corner can be sorted once the top is known. The exact
	// comparison holds because top was copied from a corner. Summing |x| gives a width as the body
	// lies evenly round x 0: 90 + 90 = 180 above, and a third of it, 60, below.
	for (int i = 0; i < 4; ++i)
	{
		const float x = std::abs(polygon->m_vertices[i].x);
		(polygon->m_vertices[i].y == top ? topWidth : bottomWidth) += x;
	}
	EXPECT_LT(bottomWidth, topWidth / 2.f) << "the foot is a third of the top";
	EXPECT_GT(bottom - top, 0.f);
}

TEST(ElectDiscRow, TheDiscIsTheQueenPlatformBuiltFromItsOwnBank)
{
	const ActorClassEntry* row = ActorClassTable::Find(CQueenPlatform::DISC_CLASS_ID);
	ASSERT_NE(row, nullptr);
	EXPECT_STREQ(row->bank, "data/2d/lv_elect/elect_disk.celpack");
	EXPECT_EQ(row->label, nullptr) << "the editor offers the thorn platform, not the disc";
	qm_test::FakeActorLevel fake;
	// The creator returns a bare pointer, which the unique_ptr frees.
	std::unique_ptr<CActor> actor(ActorClasses::Create(CQueenPlatform::DISC_CLASS_ID, fake));
	EXPECT_NE(dynamic_cast<CQueenPlatform*>(actor.get()), nullptr);
	EXPECT_EQ(ActorClassTable::FindId("CQueenPlatform"), CQueenPlatform::CLASS_ID)
	    << "the name keeps the smaller id";
}

TEST_F(ElectDiscTest, ADiscPlatformRecordLeavesNothingInTheLevel)
{
	// A disc stands beside the class 115 record, so the test also shows that dropping the one does
	// not keep the other from loading.
	StartLevel({Record(115, 7, 600, 400, {{ActorRecord::FRAME_ID, 0}}), Disc(5, 500, 300, 500, 400)});
	Frames(3);
	for (const CActor* a : level->GetAllActors())
	{
		const auto* placed = dynamic_cast<const CLevelActor*>(a);
		// The class id belongs to CLevelActor, so another kind of actor gives a null cast and
		// passes here; the type check below still covers it.
		EXPECT_FALSE(placed && placed->GetClassId() == 115);
		EXPECT_NE(a->GetType(), RQ_MESSAGE_TAG_DISK_PLATFORM);
	}
	EXPECT_NE(Find<CQueenPlatform>(), nullptr) << "the level around it loads";
}

TEST_F(ElectDiscTest, ADiscPlacedWithoutAFrameStandsOnItsFirst)
{
	// With no frame and no animation there would be no box to build a body from. The disc falls
	// back on frame 0, whose rect from -90 to 90 is 180 px wide.
	StartLevel({Disc(5, 500, 300, 500, 400, -1)});
	CQueenPlatform* disc = Find<CQueenPlatform>();
	ASSERT_NE(disc, nullptr);
	Frames(3);
	ASSERT_TRUE(disc->m_bActive);
	EXPECT_EQ(disc->GetActorColBox().getWidth(), 180) << "the bank's rect 0";
	b2Body* body = disc->GetBody();
	ASSERT_NE(body, nullptr);
	const b2Fixture* fixture = body->GetFixtureList();
	ASSERT_NE(fixture, nullptr);
	ASSERT_EQ(fixture->GetType(), b2Shape::e_polygon);
	EXPECT_EQ(static_cast<const b2PolygonShape*>(fixture->GetShape())->m_count, 4);
}
