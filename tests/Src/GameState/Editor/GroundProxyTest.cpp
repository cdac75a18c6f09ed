// The ground polygon and ground line proxies over the physics world: the
// picked shape's kind, push directions and damage as rows, and what a
// written row changes; without a pick nothing reads or changes.
#include "../../Game/Physics/PhysicsFixture.h"
#include "Game/LevelData/GroundKindLists.h"
#include "Game/Physics/ShapeProperties.h"
#include "GameState/Editor/PhyBoxObjectProxy.h"
#include "GameState/Editor/PhyLineObjectProxy.h"

using namespace qm_test;

namespace
{
// The point is in the 480 x 320 pointer space, so (240, 160) hits whatever world position the
// editor view is centred on.
EditorInput RightClickAt(const PhysicsTestEnv& t, int x, int y)
{
	EditorInput in = t.At(x, y);
	in.button2Pressed = true;
	return in;
}

// Owns the one reference that new hands out and gives it back with drop(), also when an ASSERT
// leaves the test early. Don't copy it: both copies would drop the same reference.
template <typename P>
struct Held
{
	Held() : p(new P) {}
	~Held() { p->drop(); }
	P* operator->() const { return p; }
	P* p;
};
} // namespace

TEST(GroundProxyTest, APickedPolygonShowsAndTakesItsKindDirectionsAndDamage)
{
	PhysicsTestEnv t;
	PhysicsMap map;
	// Pushes right and down, "Solid", damage 3.
	map.AddPolygon(1 | 4, 16, 3, Square(100, 0, 50));
	ASSERT_EQ(t.Load(map), 1);
	Physics* p = t.physics();
	// The pointer's centre shows its corner (150, 50).
	t.EditorView(150.f, 50.f);
	p->UpdateDebugBox(RightClickAt(t, 240, 160));
	ASSERT_EQ(p->GetEditorMode(), 3);

	Held<PhyBoxObjectProxy> box;
	box->SetPhyBox();
	std::vector<std::pair<std::string, bool>> rows;
	// Gathers the bool rows in their stored order, so the comparison below fails on a moved,
	// missing or extra direction as well as on a wrong value.
	for (zov::u32 i = 0; i < box->m_attributes.getAttributeCount(); ++i)
		if (box->m_attributes.getAttributeType(int(i)) == zov::io::EAT_BOOL)
			rows.emplace_back(box->m_attributes.getAttributeName(int(i)),
			                  box->m_attributes.getAttributeAsBool(int(i)));
	// The mask 1 | 4 = 5 turns on the first and third rows, Right and Down.
	EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"Right", true},
	                                                           {"Down_Right", false},
	                                                           {"Down", true},
	                                                           {"Down_Left", false},
	                                                           {"Left", false},
	                                                           {"Up_Left", false},
	                                                           {"Up", false},
	                                                           {"Up_Right", false}}));
	EXPECT_EQ(box->m_attributes.getAttributeAsInt("Param"), 3);
	// The row lists every kind to choose from, with a star before the current one.
	const std::vector<std::wstring> kinds = box->GetStringProp(L"$Type");
	ASSERT_EQ(kinds.size(), 10u);
	EXPECT_EQ(kinds[3], L"*Solid");

	box->SetStringProp(L"$Type", L"Hurt", 0);
	// A name outside the list must leave the kind as the write before set it, so Hurt, index 5, is
	// expected below.
	box->SetStringProp(L"$Type", L"No such kind", 0);
	box->SetStringProp(L"Down", L"0", 0);
	box->SetStringProp(L"Up", L"1", 0);
	box->SetStringProp(L"Param", L"9", 0);
	const b2Fixture* shape = p->GetGroundBody()->GetFixtureList();
	EXPECT_EQ(shape->GetFilterData().categoryBits, GroundKindLists::CategoryOfIndex(5));
	const auto* record = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(shape));
	// Each direction row changes its own bit: 5 loses 4 for Down and gains 64 for Up, which leaves
	// 65.
	EXPECT_EQ(record->dirMask, 1 | 64);
	EXPECT_EQ(record->damage, 9);
	EXPECT_EQ(box->GetStringProp(L"Param"), std::vector<std::wstring>{L"9"});

	// Unpicked (a second right click), the rows read empty and change nothing.
	p->UpdateDebugBox(RightClickAt(t, 240, 160));
	ASSERT_EQ(p->GetEditorMode(), 0);
	// An empty read is one empty string, not an empty list.
	EXPECT_EQ(box->GetStringProp(L"$Type"), std::vector<std::wstring>{L""});
	box->SetStringProp(L"Param", L"1", 0);
	// The shape outlives its pick, so its record can still be read; 9 instead of 1 shows that the
	// write was dropped.
	EXPECT_EQ(record->damage, 9);
}

TEST(GroundProxyTest, APickedLineShowsAndTakesItsType)
{
	PhysicsTestEnv t;
	PhysicsMap map;
	// The type value is not the list position: 2 reads back below as Path, at index 1.
	map.AddLine(2, {{0, 300}, {100, 300}, {200, 350}});
	ASSERT_EQ(t.Load(map), 1);
	Physics* p = t.physics();
	Held<PhyLineObjectProxy> line;
	EXPECT_EQ(line->GetStringProp(L"$Type"), std::vector<std::wstring>{L""}) << "nothing picked yet";
	// Centres the view on the line's middle point, so the click at the pointer's centre lands on
	// it.
	t.EditorView(100.f, 300.f);
	p->UpdateDebugLine(RightClickAt(t, 240, 160));
	ASSERT_EQ(p->GetEditorMode(), 3);
	EXPECT_EQ(
	    line->GetStringProp(L"$Type"),
	    (std::vector<std::wstring>{L"Wall", L"*Path", L"Slope", L"Slope_auto", L"Slope_manu", L"Pure"}));
	line->SetStringProp(L"$Type", L"Pure", 0);
	line->SetStringProp(L"$Type", L"Bridge", 0);
	// Pure is index 5 of the six names; Bridge is not among them, so the second write must change
	// nothing.
	EXPECT_EQ(t.level.lines.GetLine(0)->type, GroundKindLists::LineTypeOfIndex(5));
}
