/*
 * Checks what every trigger shares, without building a level: saving and loading its box, id and
 * flag, turning rectangles into text and back, and deciding overlap and activation by distance. A
 * minimal trigger stands in for the real kinds, so the results come from the base class. Saved
 * elements go through a real XML file and are handed to Load one by one, the way a trigger file
 * holds them.
 */
#include "AI/Trigger/Trigger.h"
#include "../Framework/ActorTestEnv.h"
#include "Common/RectText.h"
#include "io/IFileSystem.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>

using qm_test::ActorTestEnv;

namespace
{
class BoxTrigger : public CTrigger
{
public:
	BoxTrigger() : CTrigger({}) {}
	void Update() override {}
};
} // namespace

TEST(TriggerTest, BoxAndFlagSurviveASaveAndALoad)
{
	ActorTestEnv t;
	BoxTrigger saved;
	saved.SetBox({-20, 40, 300, 2000});
	saved.SetId(12);
	saved.SetTriggerSysFlag(0x31);
	zov::io::IXMLWriter* w = t.physics.env.fs->createXMLWriter("triggers.xml");
	ASSERT_NE(w, nullptr);
	w->writeXMLHeader();
	w->writeElement(L"Trigger", false, L"Type", L"4");
	saved.Save(w);
	// Load must ignore an element it does not know. This one comes last and holds a valid
	// rectangle, so a Load that took it for the box would end up with 1,2,3,4.
	w->writeElement(L"Unknown", true, L"data", L"1,2,3,4");
	w->writeClosingTag(L"Trigger");
	w->drop();

	zov::io::IXMLReader* r = t.physics.env.fs->createXMLReader("triggers.xml");
	ASSERT_NE(r, nullptr);
	BoxTrigger loaded;
	while (r->read())
		if (r->getNodeType() == zov::io::EXN_ELEMENT && std::wcscmp(r->getNodeName(), L"Trigger") != 0)
			loaded.Load(r);
	r->drop();
	EXPECT_EQ(loaded.GetBox(), saved.GetBox());
	EXPECT_EQ(loaded.GetId(), 12);
	EXPECT_EQ(loaded.GetTriggerSysFlag(), 0x31);
	// The pin box is derived from the loaded box: 6 px wide and 10 px high, standing on its top
	// left corner at (-20, 40).
	EXPECT_EQ(loaded.GetPinBox(), zov::core::rect<int>(-20, 30, -14, 40));
}

TEST(TriggerTest, RectanglesReadFromTextTolerateMissingAndHugeNumbers)
{
	struct Case
	{
		const wchar_t* text;
		zov::core::rect<int> r;
	};
	// A part that is missing or not a number becomes 0 and the parts after it still count, so "x"
	// does not lose the 8. Numbers too large are held at the limit with their sign kept.
	const Case cases[] = {
	    {L"1,2,3,4", {1, 2, 3, 4}},
	    {L"-5, 6,x,8", {-5, 6, 0, 8}},
	    {L"7,8", {7, 8, 0, 0}},
	    {L"", {0, 0, 0, 0}},
	    {nullptr, {0, 0, 0, 0}},
	    {L"99999999999,-99999999999,1,2", {RECT_TEXT_LIMIT, -RECT_TEXT_LIMIT, 1, 2}},
	    {L"999999999999999999999999,0,0,0", {RECT_TEXT_LIMIT, 0, 0, 0}}, // beyond 64 bits
	};
	for (const Case& c : cases)
		EXPECT_EQ(stringToRect(c.text), c.r) << (c.text ? c.text : L"(null)");
	EXPECT_EQ(rectToString({1, 2, 3, 4}), L"1,2,3,4");
	// Right is less than left here: the corners must come back as written, not sorted.
	EXPECT_EQ(stringToRect(rectToString({-1, 2, -3, 4}).c_str()), zov::core::rect<int>(-1, 2, -3, 4));
}

TEST(TriggerTest, CollisionAndActivationBounds)
{
	BoxTrigger tr;
	tr.SetBox({100, 100, 200, 300});                                             // centre (150, 200)
	// Two rectangles must truly overlap, whereas a point on the edge counts as inside. The point's
	// 200.9 still counts as 200, the right edge, and 201 is out.
	EXPECT_FALSE(tr.IsColWithTrigger(zov::core::rect<int>(200, 150, 250, 160))); // shares an edge
	EXPECT_TRUE(tr.IsColWithTrigger(zov::core::rect<int>(199, 150, 250, 160)));
	EXPECT_TRUE(tr.IsColWithTrigger(zov::core::vector3df(200.9f, 300.f, 0.f))); // on the edge
	EXPECT_FALSE(tr.IsColWithTrigger(zov::core::vector3df(201.f, 300.f, 0.f)));

	// The activation window reaches 768 px sideways and 512 px up and down from the centre, limits
	// included. CheckActivate answers true only for an inactive trigger within it.
	EXPECT_FALSE(tr.CheckActivate(150.f, 200.f)); // active: never
	EXPECT_FALSE(tr.CheckInActivate(150.f + 768.f, 200.f - 512.f));
	EXPECT_TRUE(tr.CheckInActivate(150.f + 769.f, 200.f));
	tr.SetActive(false);
	EXPECT_TRUE(tr.CheckActivate(150.f + 768.f, 200.f - 512.f));
	EXPECT_TRUE(tr.CheckActivate(150.f - 768.f, 200.f + 512.f));
	EXPECT_FALSE(tr.CheckActivate(150.f - 769.f, 200.f));
	EXPECT_FALSE(tr.CheckActivate(150.f, 200.f + 513.f));
	// Once inactive, the trigger answers true here even at its own centre.
	EXPECT_TRUE(tr.CheckInActivate(150.f, 200.f));
	tr.Reset();
	EXPECT_TRUE(tr.IsActive());

	// A pin position set by hand replaces the corner: the box is now centred on it, 5 px to each
	// side and 3 px up and down.
	tr.debug_SetLinkerPinPos(40, 50);
	EXPECT_EQ(tr.GetPinBox(), zov::core::rect<int>(35, 47, 45, 53));
}
