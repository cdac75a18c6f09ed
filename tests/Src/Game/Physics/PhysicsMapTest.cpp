// The physics map: its bytes, the two readers, the writer and the editor's
// operations on polygons and lines.
#include "PhysicsFixture.h"

#include "GameState/Editor/EditorMarkBatch.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/PhysicsMapMarks.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

using namespace qm_test;

namespace
{
// Packs each word as two bytes, low byte first, and keeps only its low 16 bits: 4 becomes 04 00
// and -1 becomes FF FF. This lets the broken maps below be spelled out word by word, negative
// counts included.
std::string Bytes(std::initializer_list<int> words)
{
	std::string s;
	for (int w : words)
	{
		s.push_back(static_cast<char>(w & 0xFF));
		s.push_back(static_cast<char>((w >> 8) & 0xFF));
	}
	return s;
}

// Two polygons and a line, header words as the editor writes them.
PhysicsMap ThreeObjects()
{
	PhysicsMap map;
	map.AddPolygon(1, 2, 0, Square(0, 0, 50));
	map.AddPolygon(64, 16, 3, Square(100, 0, 50));
	map.AddLine(2, {{0, 300}, {100, 300}, {200, 350}});
	return map;
}

// Restores an environment variable a test changes.
class ScopedEnv
{
public:
	// Takes the old value before the test sets its own, so it has to be constructed ahead of the
	// setenv call.
	explicit ScopedEnv(const char* name) : m_name(name)
	{
		// The value is copied into a string because a later setenv may invalidate the text getenv
		// points to.
		if (const char* v = std::getenv(name))
			m_old = v;
	}
	~ScopedEnv()
	{
		// A variable that was unset is removed again rather than left empty; the optional keeps
		// those two states apart.
		if (m_old)
			setenv(m_name, m_old->c_str(), 1);
		else
			unsetenv(m_name);
	}
	ScopedEnv(const ScopedEnv&) = delete;
	ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
	// Only the pointer is kept, so the name must outlive this object; a string literal does.
	const char* m_name;
	std::optional<std::string> m_old;
};
} // namespace

// Box2D puts a new fixture at the head of its body's list, so the polygon loaded last comes first.
// One load and save therefore swaps the two squares, and a second one swaps them back, which is
// why the bytes then equal the original's. The line stays last both times.
TEST(PhysicsMapTest, SavingAReadMapReversesPolygonsAndPutsLinesLast)
{
	PhysicsTestEnv t;
	const PhysicsMap original = ThreeObjects();
	ASSERT_EQ(t.Load(original), 1);
	EXPECT_EQ(t.physics()->GetMapName(), "level");

	PhysicsMap saved;
	std::string reason;
	const std::string once = t.SavedBytes();
	ASSERT_TRUE(saved.Read(reinterpret_cast<const std::uint8_t*>(once.data()), once.size(),
	                       PhysicsMap::Reader::Level, reason))
	    << reason;
	ASSERT_EQ(saved.objects.size(), 3u);
	EXPECT_EQ(saved.objects[0].header, original.objects[1].header);
	EXPECT_EQ(saved.objects[0].points.size(), 4u);
	EXPECT_EQ(saved.objects[0].points[0].x, 100);
	EXPECT_EQ(saved.objects[1].header, original.objects[0].header);
	EXPECT_EQ(saved.objects[2].header, (std::vector<std::int16_t>{0, 0, 2, 0}));
	EXPECT_EQ(saved.objects[2].points.size(), 3u);

	// Read back and saved again: the original bytes.
	ASSERT_EQ(t.Load(saved, "again.bin"), 1);
	EXPECT_EQ(t.SavedBytes(), MapBytes(original));
}

TEST(PhysicsMapTest, FurtherHeaderWordsStayWithTheirPolygon)
{
	PhysicsTestEnv t;
	PhysicsMap map;
	// Two words more than the usual four; header[4] is the first of the extra ones and serves as a
	// tag on each polygon.
	map.headerSize = 6;
	map.AddPolygon(1, 2, 0, Square(0, 0, 50));
	map.objects.back().header[4] = 11;
	map.AddPolygon(1, 2, 0, MiswoundSquare(100, 0, 50)); // skipped
	map.objects.back().header[4] = 21;
	map.AddPolygon(1, 2, 0, Square(200, 0, 50));
	map.objects.back().header[4] = 31;
	ASSERT_EQ(t.Load(map), 1);

	PhysicsMap saved;
	std::string reason;
	const std::string bytes = t.SavedBytes();
	ASSERT_TRUE(saved.Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
	                       PhysicsMap::Reader::Level, reason));
	ASSERT_EQ(saved.objects.size(), 2u) << "the miswound polygon is skipped, the next one read";
	EXPECT_EQ(saved.objects[0].points[0].x, 200);
	// The skipped polygon carried 21. Had the extra words been matched by counting only the
	// polygons kept, this one would have got 21 instead of 31.
	EXPECT_EQ(saved.objects[0].header[4], 31);
	EXPECT_EQ(saved.objects[1].points[0].x, 0);
	EXPECT_EQ(saved.objects[1].header[4], 11);
}

// Create and CreateGround read the same bytes but treat zeros differently. Create turns a line
// type of 0 into 4 and keeps a category of 0; CreateGround keeps the line type and turns the
// category into 4. Lines with one point or none are kept as well.
TEST(PhysicsMapTest, ZeroTypeAndCategoryDependOnTheReader)
{
	PhysicsTestEnv t;
	PhysicsMap map;
	map.AddPolygon(0, 0, 0, Square(0, 0, 50));
	map.AddLine(0, {{0, 100}});
	map.AddLine(0, {});
	ASSERT_EQ(t.Load(map), 1);
	CLinePhysics& lines = t.level.lines;
	ASSERT_EQ(lines.GetLineInfoPoolSize(), 2);
	EXPECT_EQ(lines.GetLine(0)->type, 4);
	EXPECT_EQ(lines.GetLine(0)->points.size(), 1u);
	EXPECT_EQ(lines.GetLine(1)->points.size(), 0u);
	EXPECT_EQ(t.physics()->GetGroundBody()->GetFixtureList()->GetFilterData().categoryBits, 0);

	// Deleting the world empties the level's line pool too, so GetLine(0) below is a line from the
	// second read and not a leftover.
	t.physics()->DeleteMyWorld();
	EXPECT_EQ(lines.GetLineInfoPoolSize(), 0);
	ASSERT_TRUE(t.physics()->CreateGround("data/level.bin"));
	EXPECT_EQ(lines.GetLine(0)->type, 0);
	EXPECT_EQ(t.physics()->GetGroundBody()->GetFixtureList()->GetFilterData().categoryBits, 4);
}

TEST(PhysicsMapTest, BrokenMapsFailWithoutAWorld)
{
	struct Case
	{
		const char* what;
		std::string bytes;
	};
	// A map starts with its object count and the number of header words per object. Each object
	// then has its header words, a point count and an x and y per point. In the fifth case 3
	// points need 6 words and only 2 follow. The nine-vertex case has all its data, 9 points of 4
	// bytes making 36, so it is the count itself that is refused.
	const Case cases[] = {
	    {"too short", Bytes({1})},
	    {"negative count", Bytes({-1, 4})},
	    {"header below 4 words", Bytes({0, 3})},
	    {"object cut short", Bytes({1, 4, 0, 1, 2})},
	    {"more points than bytes", Bytes({1, 4, 0, 0, 2, 0, 3, 10, 10})},
	    {"negative point count", Bytes({1, 4, 0, 0, 2, 0, -1})},
	    {"two-vertex polygon", Bytes({1, 4, 0, 1, 2, 0, 2, 0, 0, 10, 0})},
	    {"nine-vertex polygon", Bytes({1, 4, 0, 1, 2, 0, 9}) + std::string(36, '\0')},
	};
	for (const Case& c : cases)
	{
		// A fresh environment per case: its destructor deletes the physics singleton, so a null
		// world comes from this load and not from an earlier one.
		PhysicsTestEnv t;
		t.env.write("data/bad.bin", c.bytes);
		EXPECT_EQ(t.physics()->Create("data/bad.bin"), 0) << c.what;
		EXPECT_EQ(t.physics()->GetWorld(), nullptr) << c.what;
	}
	PhysicsTestEnv t;
	EXPECT_EQ(t.physics()->Create("data/missing.bin"), 0);
}

// The same bytes go through both readers: eight vertices are fine for the level and too many for
// the editor, and the reason given must name the count.
TEST(PhysicsMapTest, EditorReaderRefusesEightVertexPolygons)
{
	PhysicsMap map;
	map.AddPolygon(0, 2, 0, {{10, 0}, {20, 0}, {30, 5}, {35, 15}, {30, 25}, {20, 30}, {10, 30}, {5, 15}});
	const std::vector<std::uint8_t> bytes = map.Write();
	PhysicsMap read;
	std::string reason;
	EXPECT_TRUE(read.Read(bytes.data(), bytes.size(), PhysicsMap::Reader::Level, reason));
	EXPECT_FALSE(read.Read(bytes.data(), bytes.size(), PhysicsMap::Reader::Editor, reason));
	EXPECT_NE(reason.find("8 vertices"), std::string::npos) << reason;
}

TEST(PhysicsMapTest, AMapBeyondThePoolFails)
{
	PhysicsTestEnv t;
	PhysicsMap map;
	// The `<=` is deliberate: it adds one polygon more than the pool holds.
	for (int i = 0; i <= Physics::kPropertyPoolSize; ++i)
		map.AddPolygon(0, 2, 0, Square(i * 10, 0, 5));
	EXPECT_EQ(t.Load(map), 0);
	// The pool runs out after many polygons have been taken, yet no half-built world may stay
	// behind.
	EXPECT_EQ(t.physics()->GetWorld(), nullptr);
}

TEST(PhysicsMapTest, SaveEditorDataWritesBesideTheFolderOnlyWhenIdle)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(ThreeObjects()), 1);
	const std::string folder = t.env.path("out");
	std::filesystem::create_directories(folder);
	// The file is named after the map with _saved added, so loading level.bin gives
	// level_saved.bin in the folder passed.
	ASSERT_TRUE(t.physics()->SaveEditorData(folder.c_str()));
	std::ifstream in(folder + "/level_saved.bin", std::ios::binary);
	EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), t.SavedBytes());

	{
		const ScopedEnv saveDir("QUILLMOTH_SAVE_DIR");
		setenv("QUILLMOTH_SAVE_DIR", t.env.path("saves").c_str(), 1);
		// With no folder given, the place comes from the environment variable. The block's end
		// restores the variable before the rest of the test runs.
		EXPECT_TRUE(t.physics()->SaveEditorData(nullptr));
		EXPECT_TRUE(std::filesystem::exists(t.env.path("saves/level_saved.bin")));
	}

	// Modes 1 (drawing), 2 (dragging) and 3 (selected) refuse. The camera
	// shows the square's corner (50, 50) at the centre.
	t.EditorView(50.f, 50.f);
	Physics* p = t.physics();
	EditorInput draw = t.At(400, 250);
	draw.keysPressed = Physics::kKeyDraw;
	p->UpdateDebugBox(draw);
	ASSERT_EQ(p->GetEditorMode(), 1);
	EXPECT_FALSE(p->SaveEditorData(folder.c_str()));
	p->UpdateDebugBox(draw); // two points only: finishing is ignored
	EditorInput finish = t.At(400, 250);
	finish.keysPressed = Physics::kKeyDraw;
	EditorInput click = t.At(450, 250);
	click.button0Pressed = true;
	p->UpdateDebugBox(click);
	p->UpdateDebugBox(finish); // three points on one line: not convex, dropped
	ASSERT_EQ(p->GetEditorMode(), 0);

	// The view's centre maps to (50,50), a corner of the first square, so holding button 0 there
	// takes hold of that vertex. The polygon dropped just before must leave nothing in the way.
	EditorInput grab = t.At(240, 160);
	grab.button0Held = true;
	p->UpdateDebugBox(grab);
	ASSERT_EQ(p->GetEditorMode(), 2);
	EXPECT_FALSE(p->SaveEditorData(folder.c_str()));
	// Letting go at the same spot ends the drag with the vertex unmoved, so the selection below
	// starts from idle.
	p->UpdateDebugBox(t.At(240, 160));

	EditorInput select = t.At(240, 160);
	select.button2Pressed = true;
	p->UpdateDebugBox(select);
	ASSERT_EQ(p->GetEditorMode(), 3);
	EXPECT_FALSE(p->SaveEditorData(folder.c_str()));
}

TEST(PhysicsEditorTest, HoverPicksVerticesWithinNineWorldUnitsOfThePointersPoint)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(ThreeObjects()), 1);
	Physics* p = t.physics();
	// The square (100,0)-(150,50) is the first shape; its vertex (150,50)
	// lies under the pointer's centre.
	t.EditorView(150.f, 50.f);
	// The two axes are measured separately: (159,59) is 9 units off in both x and y, about 12.7 in
	// a straight line, and is still picked. The limit itself counts as inside, while 11.25 on one
	// axis is enough to miss.
	struct Case
	{
		int x, y;
		bool picked;
	};
	// 4 points are 9 world units: (244,164) is (159,59); 5 points, 11.25.
	for (const Case c :
	     {Case{244, 164, true}, Case{236, 156, true}, Case{245, 160, false}, Case{240, 165, false}})
	{
		EditorInput in = t.At(c.x, c.y);
		in.button2Pressed = true;
		p->UpdateDebugBox(in);
		EXPECT_EQ(p->GetEditorMode(), c.picked ? 3 : 0) << c.x << "," << c.y;
		if (c.picked)
		{
			// This square was loaded second, but the number is a position in the ground's fixture
			// list, where the newest comes first.
			EXPECT_EQ(p->GetSelectedPolygon(), 0);
			// The -7 marks show which words the call writes: asked for 3, it must leave the fourth
			// alone.
			std::int16_t words[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
			ASSERT_TRUE(p->GetGroundBoxProperty(words, 3));
			EXPECT_EQ(words[1], 64); // its direction mask
			EXPECT_EQ(words[2], 3);  // category 16 is entry 3 of the table
			EXPECT_EQ(words[3], -7); // beyond the given size: untouched
			p->UpdateDebugBox(in);   // button 2 again: back to idle
		}
	}
}

TEST(PhysicsEditorTest, DrawingDraggingDeletingAndRetyping)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(PhysicsMap()), 1);
	Physics* p = t.physics();
	// A frame with only a key pressed. In the box tool the draw key starts a polygon and, pressed
	// again, ends it.
	auto key = [&t](int x, int y, std::uint32_t k)
	{
		EditorInput in = t.At(x, y);
		in.keysPressed = k;
		return in;
	};
	// Sets both button flags because the tool's modes read different ones: while drawing, a press
	// adds a vertex; when idle, a held button starts a drag.
	auto click = [&t](int x, int y)
	{
		EditorInput in = t.At(x, y);
		in.button0Pressed = true;
		in.button0Held = true;
		return in;
	};

	// The pointer's centre shows the world point (1000,500); a point is 2.25 units.
	const Camera& view = t.EditorView(1000.f, 500.f);

	// Draw the triangle (1000,500) (1090,500) (1090,590) at the points under it,
	// and it is drawn where it was clicked.
	p->UpdateDebugBox(key(240, 160, Physics::kKeyDraw));
	p->UpdateDebugBox(click(280, 160));
	// Nothing is pressed, yet the pointer's own point already counts as the third corner, so the
	// convexity check and the outline's three sides can be tested before the polygon is finished.
	// The y is 500 + 40 * 2.25 = 590.
	p->UpdateDebugBox(t.At(280, 200));
	EXPECT_FALSE(p->IsNotConvex());
	EditorMarkBatch marks;
	PhysicsMapMarks::AddGround(p->GetEditView(), marks);
	ASSERT_EQ(marks.LineCount(), 3u);
	const zov::core::vector2df pointer[] = {{240, 160}, {280, 160}, {280, 200}};
	for (std::size_t i = 0; i < 3; ++i)
	{
		const zov::core::vector2df at = WorldToPointer(view, marks.LineEnd(i, 0));
		EXPECT_FLOAT_EQ(at.X, pointer[i].X) << i;
		EXPECT_FLOAT_EQ(at.Y, pointer[i].Y) << i;
	}
	// The key press takes the pointer's point as the last vertex and closes the polygon, so the
	// two earlier points are enough.
	p->UpdateDebugBox(key(280, 200, Physics::kKeyDraw));
	ASSERT_EQ(p->GetEditorMode(), 0);
	b2Fixture* shape = p->GetGroundBody()->GetFixtureList();
	ASSERT_NE(shape, nullptr);
	// A drawn polygon starts with category 2, direction mask 1 and damage 0; the saved words below
	// show them in their order after a leading 0.
	EXPECT_EQ(shape->GetFilterData().categoryBits, 2);
	EXPECT_EQ(shape->GetFilterData().maskBits, 1);
	EXPECT_EQ(p->GetPolygonWords(0), (std::vector<std::int16_t>{0, 1, 2, 0}));
	b2Vec2 vs[8];
	ASSERT_EQ(box2d_adapter::GetVertices(shape, vs), 3);
	EXPECT_EQ(vs[0], b2Vec2(1000, 500));
	EXPECT_EQ(vs[1], b2Vec2(1090, 500));
	EXPECT_EQ(vs[2], b2Vec2(1090, 590));

	// Dragging (1090,590) to (1045,491) would fold the triangle: dropped.
	p->UpdateDebugBox(click(280, 200));
	ASSERT_EQ(p->GetEditorMode(), 2);
	// The drag is judged on this frame, where the button is up. The new corner lies above the edge
	// from (1000,500) to (1090,500), which turns the winding round: the cross product goes from 90
	// * 90 = 8100 to 90 * -9 = -810.
	p->UpdateDebugBox(t.At(260, 156));
	ASSERT_EQ(box2d_adapter::GetVertices(p->GetGroundBody()->GetFixtureList(), vs), 3);
	EXPECT_EQ(vs[2], b2Vec2(1090, 590));
	// A sound drag moves the vertex, to whole world units: (1099.5,599) is (1099,599).
	p->UpdateDebugBox(click(280, 200));
	p->UpdateDebugBox(t.At(284, 204));
	// The fixture is looked up again after each edit, so the test does not depend on the old
	// pointer staying valid.
	box2d_adapter::GetVertices(p->GetGroundBody()->GetFixtureList(), vs);
	EXPECT_EQ(vs[2], b2Vec2(1099, 599));

	// Retype the selected polygon: edits stay within 16 bits, written unsigned.
	EditorInput select = t.At(240, 160);
	select.button2Pressed = true;
	p->UpdateDebugBox(select);
	ASSERT_EQ(p->GetEditorMode(), 3);
	// An index of 40 gives category 65535, all 16 bits set, which is -1 read as unsigned.
	p->SetSelectedGroundBoxProperty(40);
	p->SetSelectedGroundBoxDamage(65535);
	// A first argument of 1 sets the given bits and 0 clears them: 1 | 0x8001 is 0x8001, and
	// taking bit 0 away leaves 0x8000. The top bit must come back as a positive number, not
	// sign-extended.
	p->SetSelectedGroundBoxDirection(1, 0x8001);
	p->SetSelectedGroundBoxDirection(0, 1);
	shape = p->GetGroundBody()->GetFixtureList();
	EXPECT_EQ(shape->GetFilterData().categoryBits, 65535);
	const auto* record = static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape));
	EXPECT_EQ(record->damage, 65535);
	EXPECT_EQ(record->dirMask, 0x8000);
	// Pressing button 2 again drops the selection, so the delete key below acts from idle.
	p->UpdateDebugBox(select);

	// Delete it.
	p->UpdateDebugBox(key(240, 160, Physics::kKeyDelete));
	EXPECT_EQ(p->GetGroundBody()->GetFixtureList(), nullptr);
	// The selection it had is stale now: the setters change nothing.
	p->SetSelectedGroundBoxDamage(5);
	std::int16_t words[4];
	// With the polygon gone the query fails instead of reading through the old selection, so the
	// array needs no starting values.
	EXPECT_FALSE(p->GetGroundBoxProperty(words, 4));
}

TEST(PhysicsEditorTest, LinesAreDrawnAndDeleted)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(PhysicsMap()), 1);
	Physics* p = t.physics();
	CLinePhysics& lines = t.level.lines;
	const Camera& view = t.EditorView(1000.f, 500.f);

	// Points (200,160) (240,160) (281,180) are the world's (910,500)
	// (1000,500) (1092,545), 1092.25 taken whole.
	EditorInput start = t.At(200, 160);
	// The draw key both starts the line and sets its first point; the second press adds the
	// pointer's point and ends the line. One click between them therefore makes three points.
	start.keysPressed = Physics::kKeyDraw;
	p->UpdateDebugLine(start);
	EditorInput click = t.At(240, 160);
	click.button0Pressed = true;
	p->UpdateDebugLine(click);
	EditorInput end = t.At(281, 180);
	end.keysPressed = Physics::kKeyDraw;
	p->UpdateDebugLine(end);
	ASSERT_EQ(p->GetEditorMode(), 0);
	ASSERT_EQ(lines.GetLineInfoPoolSize(), 1);
	Line2DInfo* line = lines.GetLine(0);
	EXPECT_EQ(line->type, 4);
	ASSERT_EQ(line->points.size(), 3u);
	const struct
	{
		float x, y;
	} world[] = {{910, 500}, {1000, 500}, {1092, 545}};
	for (std::size_t i = 0; i < 3; ++i)
	{
		const Point2DInfo& point = *(line->points.begin() + i);
		EXPECT_EQ(point.x, world[i].x) << i;
		EXPECT_EQ(point.y, world[i].y) << i;
		EXPECT_EQ(point.index, int(i));
	}
	// Drawn under the points clicked: the last one lies a quarter unit short of its point.
	EditorMarkBatch marks;
	PhysicsMapMarks::AddLines(p->GetEditView(), marks);
	// Three points make two segments. The second argument of LineEnd picks the segment's start (0)
	// or its end (1).
	ASSERT_EQ(marks.LineCount(), 2u);
	const zov::core::vector2df pointer[] = {WorldToPointer(view, marks.LineEnd(0, 0)),
	                                        WorldToPointer(view, marks.LineEnd(1, 0)),
	                                        WorldToPointer(view, marks.LineEnd(1, 1))};
	EXPECT_FLOAT_EQ(pointer[0].X, 200.f);
	EXPECT_FLOAT_EQ(pointer[1].X, 240.f);
	// Storing 1092 for 1092.25 loses a quarter unit, and at 2.25 units a point that is about 0.11,
	// so the mark lies near 280.89.
	EXPECT_NEAR(pointer[2].X, 281.f - 0.25f / 2.25f, 1e-3f);
	EXPECT_FLOAT_EQ(pointer[2].Y, 180.f);

	EditorInput select = t.At(240, 160);
	select.button2Pressed = true;
	p->UpdateDebugLine(select);
	ASSERT_EQ(p->GetEditorMode(), 3);
	std::int16_t words[4] = {};
	ASSERT_TRUE(p->GetLineProperty(words));
	// The word is not the type itself: type 4 is reported as 2.
	EXPECT_EQ(words[2], 2);
	p->SetSelectedLineProperty(9);
	// The edit changes the line in place, so the pointer taken before it still shows the new type.
	// An index of 9 gives -1.
	EXPECT_EQ(line->type, -1);
	p->UpdateDebugLine(select);

	// Two points off in each direction is 4.5 units from the middle vertex, near enough to pick
	// it. Deleting there removes the whole line, not just that point.
	EditorInput del = t.At(242, 162);
	del.keysPressed = Physics::kKeyDelete;
	p->UpdateDebugLine(del);
	EXPECT_EQ(lines.GetLineInfoPoolSize(), 0);
}

// What the editor draws comes from the edit view: after a step it holds each
// ground polygon where it stands with its category, in the ground's order,
// and each line point for point; picks show as the tools make them.
TEST(PhysicsEditorTest, TheEditViewHoldsEveryPolygonAndLineOfTheMapAndThePicks)
{
	PhysicsTestEnv t;
	ASSERT_EQ(t.Load(ThreeObjects()), 1);
	Physics* p = t.physics();
	t.Frame(); // the step records the outlines
	// The view is a copy of the moment it is taken, which is why it is fetched again after each
	// tool update below.
	PhysicsEditView view = p->GetEditView();

	ASSERT_EQ(view.outlines.size(), 2u);
	int position = 0;
	// Walks the fixture list and the outlines side by side, since an outline is matched to its
	// polygon by position alone.
	for (const b2Fixture* f = p->GetGroundBody()->GetFixtureList(); f; f = f->GetNext(), ++position)
	{
		const PhysicsEditView::Outline& outline = view.outlines[static_cast<std::size_t>(position)];
		EXPECT_EQ(outline.category, f->GetFilterData().categoryBits) << position;
		EXPECT_FALSE(outline.selected) << position;
		b2Vec2 vs[8];
		const int n = box2d_adapter::GetVertices(f, vs);
		ASSERT_EQ(outline.points.size(), static_cast<std::size_t>(n)) << position;
		for (int k = 0; k < n; ++k)
			EXPECT_EQ(outline.points[static_cast<std::size_t>(k)], zov::core::vector2df(vs[k].x, vs[k].y))
			    << position << "," << k;
	}
	ASSERT_EQ(view.lines.size(), 1u);
	EXPECT_EQ(view.lines[0], (PhysicsEditView::Points{{0, 300}, {100, 300}, {200, 350}}));
	EXPECT_TRUE(view.newPolygon.empty());
	EXPECT_FALSE(view.pickedVertex);
	EXPECT_FALSE(view.pickedLinePoint);

	// The pointer's centre over the first polygon's vertex (150,50): hovered,
	// then selected (its outline marked, no vertex shown while selected).
	t.EditorView(150.f, 50.f);
	p->UpdateDebugBox(t.At(240, 160));
	view = p->GetEditView();
	ASSERT_TRUE(view.pickedVertex);
	EXPECT_EQ(*view.pickedVertex, zov::core::vector2df(150.f, 50.f));
	EXPECT_FALSE(view.dragging);
	EditorInput select = t.At(240, 160);
	select.button2Pressed = true;
	p->UpdateDebugBox(select);
	view = p->GetEditView();
	EXPECT_FALSE(view.pickedVertex);
	EXPECT_TRUE(view.outlines[static_cast<std::size_t>(p->GetSelectedPolygon())].selected);
	// Drops the selection so that the line tool below starts from idle.
	p->UpdateDebugBox(select);

	// The line's middle point under the pointer: picked.
	t.EditorView(100.f, 300.f);
	// Hovering alone is enough to pick a line point; no button is pressed.
	p->UpdateDebugLine(t.At(240, 160));
	view = p->GetEditView();
	ASSERT_TRUE(view.pickedLinePoint);
	EXPECT_EQ(*view.pickedLinePoint, zov::core::vector2df(100.f, 300.f));
}
