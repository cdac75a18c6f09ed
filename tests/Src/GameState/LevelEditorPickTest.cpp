// The level's editor pick: which actor or home point the pointer takes, how a
// press drags it, the delete key's request, and the marks that show it.
#include "../AI/Framework/ActorTestEnv.h"
#include "BankFixture.h"

#include "GameState/Editor/LevelEditorMarks.h"
#include "GameState/Editor/LevelEditorPick.h"

#include <memory>
#include <vector>

using Pick = LevelEditorPick;

namespace
{
// Two actors whose first frames, 20 x 40 standing on their positions, overlap.
class LevelEditorPickTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const auto bank = bankfixture::Load(R"(image a.png
module m 0 0 0 20 40
frame f0
  piece m 0 0
anim stand
  show f0 1
)");
		for (float x : {100.f, 110.f})
		{
			auto actor = std::make_unique<CActor>();
			actor->m_pCelbank = bank;
			actor->SetPosition(x, 100.f);
			actor->m_vStartPos = {x, 100.f};
			list.push_back(actor.get());
			owned.push_back(std::move(actor));
		}
	}
	int Step(int state, float x, float y, bool pressed, bool held, bool deleteKey = false)
	{
		return pick.Update(state, list, {{x, y}, pressed, held, deleteKey});
	}

	qm_test::ActorTestEnv env;
	std::vector<std::unique_ptr<CActor>> owned;
	std::vector<CActor*> list;
	Pick pick;
};
} // namespace

TEST_F(LevelEditorPickTest, ThePointerTakesTheLastActorOrHomePointUnderIt)
{
	const struct
	{
		int state;
		float x, y;
		bool pressed;
		int next, hovered, selected;
	} cases[] = {
	    {Pick::PickActor, 105, 90, false, Pick::PickActor, 1, -1}, // both cover it: the later
	    {Pick::PickActor, 92, 61, false, Pick::PickActor, 0, -1},
	    {Pick::PickActor, 105, 101, true, Pick::PickActor, -1, -1}, // below the feet
	    {Pick::PickActor, 105, 90, true, Pick::DragActor, 1, -1},
	    {Pick::PickHome, 105, 100, false, Pick::PickHome, -1, 1},
	    {Pick::PickHome, 91, 109, false, Pick::PickHome, -1, 0},
	    {Pick::PickHome, 121, 100, true, Pick::PickHome, -1, -1},
	    {Pick::PickHome, 100, 95, true, Pick::DragHome, -1, 1},
	};
	for (const auto& c : cases)
	{
		pick.Clear();
		EXPECT_EQ(Step(c.state, c.x, c.y, c.pressed, c.pressed), c.next) << c.x << "," << c.y;
		EXPECT_EQ(pick.GetHovered(), c.hovered) << c.x << "," << c.y;
		EXPECT_EQ(pick.GetSelected(), c.selected) << c.x << "," << c.y;
	}
}

TEST_F(LevelEditorPickTest, APressDragsTheActorOrItsHomePointUntilReleased)
{
	int state = Step(Pick::PickActor, 105, 90, true, true);
	state = Step(state, 300, 250, false, true);
	EXPECT_EQ(state, Pick::DragActor);
	EXPECT_EQ(list[1]->GetWorldPos(), zov::core::vector2df(300, 250));
	state = Step(state, 320, 260, false, false);
	EXPECT_EQ(state, Pick::PickActor);
	EXPECT_EQ(pick.GetHovered(), -1);
	EXPECT_EQ(list[1]->GetWorldPos(), zov::core::vector2df(300, 250)) << "the release leaves it";

	// The home point moves; the actor stays where it stands.
	state = Step(Pick::PickHome, 98, 102, true, true);
	state = Step(state, 40, 30, false, true);
	EXPECT_EQ(state, Pick::DragHome);
	EXPECT_EQ(list[0]->m_vStartPos, zov::core::vector2df(40, 30));
	EXPECT_EQ(list[0]->GetWorldPos(), zov::core::vector2df(100, 100));
	EXPECT_EQ(Step(state, 40, 30, false, false), Pick::PickHome);
	EXPECT_EQ(pick.GetSelected(), -1);
}

TEST_F(LevelEditorPickTest, TheDeleteKeyAsksOnceForTheSelectedActorAndAGoneActorEndsTheDrag)
{
	EXPECT_EQ(Step(Pick::PickHome, 300, 300, false, false, true), Pick::PickHome);
	EXPECT_EQ(pick.TakeDeletion(), -1) << "nothing near";
	EXPECT_EQ(Step(Pick::PickHome, 110, 100, true, true, true), Pick::PickHome)
	    << "delete wins over the press";
	EXPECT_EQ(pick.TakeDeletion(), 1);
	EXPECT_EQ(pick.TakeDeletion(), -1);

	// The list changed under a drag: the drag ends instead of moving another actor.
	int state = Step(Pick::PickActor, 105, 90, true, true);
	pick.Clear();
	EXPECT_EQ(Step(state, 0, 0, false, true), Pick::PickActor);
	EXPECT_EQ(list[0]->GetWorldPos(), zov::core::vector2df(100, 100));
	EXPECT_EQ(list[1]->GetWorldPos(), zov::core::vector2df(110, 100));
}

TEST_F(LevelEditorPickTest, MarksShowEveryHomePointAndLightTheHoveredFrameOrElseTheSelectedHome)
{
	// Each actor: its home square, the triangle's three sides and the tie to it.
	const struct
	{
		int state;
		float x, y;
		std::size_t quads, lines;
	} cases[] = {
	    {Pick::PickActor, 300, 300, 2, 8},
	    {Pick::PickActor, 105, 90, 3, 8},  // the hovered frame
	    {Pick::PickHome, 105, 100, 3, 11}, // the selected home again, its triangle lit
	};
	LevelEditorMarks marks;
	for (const auto& c : cases)
	{
		pick.Clear();
		Step(c.state, c.x, c.y, false, false);
		marks.Gather(list, pick);
		EXPECT_EQ(marks.Batch().QuadCount(), c.quads) << c.state;
		EXPECT_EQ(marks.Batch().LineCount(), c.lines) << c.state;
	}
}
