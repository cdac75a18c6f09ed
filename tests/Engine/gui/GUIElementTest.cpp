// The element tree: alignment to a resized parent, size limits, clipping,
// hit tests, tab-order search, refused cycles and the common attributes.
#include "GuiTestHelpers.h"
#include "RecordingLogger.h"

#include <gtest/gtest.h>

using namespace zov;
using core::rect;
using gui::IGUIElement;

namespace
{
// Builds an element that has no GUI environment, so the tree can be tested alone. An element with
// a parent is handed back as a borrowed pointer that lives as long as the tree holds it. One
// without a parent keeps its creation reference, so each test ends with root->drop(), which
// releases the whole tree.
IGUIElement* element(IGUIElement* parent, const rect<s32>& r, s32 id = -1)
{
	IGUIElement* e = new IGUIElement(gui::EGUIT_ELEMENT, nullptr, parent, id, r);
	// The parent took its own reference when the constructor attached the element. Giving up the
	// creation reference leaves a count of 1, which the reparenting test relies on.
	if (parent)
		e->drop();
	return e;
}
} // namespace

TEST(GUIElement, EdgesFollowAGrowingOrShrinkingParentByTheirAlignment)
{
	struct Case
	{
		// The order matches setAlignment: left, right, top, bottom.
		gui::EGUI_ALIGNMENT left, right, top, bottom;
		// Change in the parent's width and height; negative values shrink it.
		s32 dw, dh;
		rect<s32> expected;
	};
	using gui::EGUIA_CENTER;
	using gui::EGUIA_LOWERRIGHT;
	using gui::EGUIA_SCALE;
	using gui::EGUIA_UPPERLEFT;
	// The child starts as (10, 10, 40, 30) in a 100 x 100 parent. A lower-right edge moves by the
	// full change, 40 + 20 = 60, and a centre edge by half, cut toward zero: 5 gives 10 + 2 = 12
	// and -5 gives 10 - 2 = 8.
	const Case cases[] = {
	    {EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, 20, 10, {10, 10, 60, 40}},
	    {EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, EGUIA_LOWERRIGHT, 20, 10, {30, 20, 60, 40}},
	    {EGUIA_CENTER, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, 5, 0, {12, 10, 40, 30}},
	    {EGUIA_CENTER, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, -5, 0, {8, 10, 40, 30}},
	    // A scale edge keeps its fraction: 40 of 100 becomes 80 of 200.
	    {EGUIA_UPPERLEFT, EGUIA_SCALE, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, 100, 0, {10, 10, 80, 30}},
	    {EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT, 20, 10, {10, 10, 40, 30}},
	};
	for (const Case& c : cases)
	{
		IGUIElement* root = element(nullptr, rect<s32>(0, 0, 100, 100));
		IGUIElement* child = element(root, rect<s32>(10, 10, 40, 30));
		// Set before the resize, because the alignments decide how that resize moves each edge.
		child->setAlignment(c.left, c.right, c.top, c.bottom);
		root->setRelativePosition(rect<s32>(0, 0, 100 + c.dw, 100 + c.dh));
		EXPECT_EQ(child->getRelativePosition(), c.expected) << c.left << c.right << " dw " << c.dw;
		// The root stays at (0, 0), so absolute and relative positions coincide.
		EXPECT_EQ(child->getAbsolutePosition(), c.expected);
		root->drop();
	}
}

TEST(GUIElement, SizeLimitsAndSwappedEdges)
{
	IGUIElement* root = element(nullptr, rect<s32>(0, 0, 100, 100));
	// Width 0 becomes 1 through the default minimum size; a maximum of 0 never limits.
	IGUIElement* thin = element(root, rect<s32>(10, 10, 10, 90));
	EXPECT_EQ(thin->getRelativePosition(), rect<s32>(10, 10, 11, 90));
	IGUIElement* wide = element(root, rect<s32>(0, 0, 80, 20));
	// The new limit takes effect at once, without a separate update: the right edge comes in from
	// 80 to 30.
	wide->setMaxSize(core::dimension2d<s32>(30, 0));
	EXPECT_EQ(wide->getRelativePosition(), rect<s32>(0, 0, 30, 20));
	// An inverted rectangle is narrower than the minimum size, which restores its order.
	IGUIElement* inverted = element(root, rect<s32>(50, 40, 20, 10));
	// The upper-left corner stays and the lower-right one is placed one pixel beyond it. The
	// corners are not exchanged, so (20, 10) is lost.
	EXPECT_EQ(inverted->getRelativePosition(), rect<s32>(50, 40, 51, 41));
	root->drop();
}

TEST(GUIElement, ClippingAndHitTests)
{
	IGUIElement* root = element(nullptr, rect<s32>(0, 0, 200, 200));
	IGUIElement* window = element(root, rect<s32>(10, 10, 60, 60));
	IGUIElement* outside = element(window, rect<s32>(100, 100, 120, 120));
	// The element lies at (110, 110) on screen while its parent ends at 60, so nothing of it
	// remains after clipping.
	EXPECT_EQ(outside->getAbsoluteClippingRect().getWidth(), 0);
	// The point is within the clipped child's own rectangle, yet the hit falls through to the
	// root.
	EXPECT_EQ(root->getElementFromPoint(core::position2di(115, 115)), root);

	// A no-clip child is clipped against the root, not its parent.
	IGUIElement* free = element(window, rect<s32>(40, 40, 80, 80));
	free->setNotClipped(true);
	free->updateAbsolutePosition();
	// The offset still comes from the parent, 10 + 40 = 50, but the parent's edge at 60 no longer
	// cuts the rectangle.
	EXPECT_EQ(free->getAbsoluteClippingRect(), rect<s32>(50, 50, 90, 90));

	// The last of two overlapping children is hit first; an invisible parent hides its subtree.
	IGUIElement* a = element(root, rect<s32>(100, 0, 150, 50));
	IGUIElement* b = element(root, rect<s32>(120, 0, 170, 50));
	EXPECT_EQ(root->getElementFromPoint(core::position2di(130, 20)), b);
	b->setVisible(false);
	EXPECT_EQ(root->getElementFromPoint(core::position2di(130, 20)), a);
	EXPECT_EQ(root->getElementFromPoint(core::position2di(150, 50)), a) << "edges are inside";
	root->drop();
}

TEST(GUIElement, AddingAnElementToItselfOrItsSubtreeIsRefused)
{
	// Created before the refused calls so that it records the one error each of them logs.
	test::RecordingLogger logger;
	IGUIElement* root = element(nullptr, rect<s32>(0, 0, 100, 100));
	IGUIElement* child = element(root, rect<s32>(0, 0, 10, 10));
	IGUIElement* grandChild = element(child, rect<s32>(0, 0, 5, 5));

	child->addChild(child);
	grandChild->addChild(root);
	grandChild->addChild(child);
	EXPECT_EQ(child->getParent(), root);
	EXPECT_EQ(root->getParent(), nullptr);
	EXPECT_EQ(grandChild->getChildren().size(), 0u);
	EXPECT_EQ(logger.count(ELL_ERROR), 3u);

	// Moving a child to another parent keeps exactly one reference.
	IGUIElement* other = element(root, rect<s32>(50, 50, 60, 60));
	// The old parent holds the only reference, so the move has to keep the element alive between
	// the two lists.
	other->addChild(grandChild);
	EXPECT_EQ(grandChild->getParent(), other);
	EXPECT_EQ(grandChild->getReferenceCount(), 1);
	EXPECT_EQ(child->getChildren().size(), 0u);
	root->drop();
}

TEST(GUIElement, TabOrderSearch)
{
	IGUIElement* root = element(nullptr, rect<s32>(0, 0, 100, 100));
	auto stop = [&](IGUIElement* parent, s32 order)
	{
		IGUIElement* e = element(parent, rect<s32>(0, 0, 10, 10));
		e->setTabStop(true);
		e->setTabOrder(order);
		return e;
	};
	// The box is no tab stop itself; order 3 is found only if the search descends into it.
	IGUIElement* box = element(root, rect<s32>(0, 0, 50, 50));
	IGUIElement* three = stop(box, 3);
	IGUIElement* five = stop(root, 5);
	IGUIElement* one = stop(root, 1);

	struct Case
	{
		s32 start;
		bool reverse;
		IGUIElement* expected;
	};
	// Orders were created as 3, 5, 1, so creation order cannot pass for tab order. Gaps are
	// skipped, 3 leads to 5, and going forward from 5 wraps to 1.
	const Case cases[] = {{-1, false, one}, {1, false, three}, {3, false, five},
	                      {5, false, one},  {5, true, three},  {-1, true, five}};
	for (const Case& c : cases)
	{
		// Both are results carried through the recursive search, so they start null for each case.
		// The closest match wins; the first one serves as the fallback when there is none.
		IGUIElement* first = nullptr;
		IGUIElement* closest = nullptr;
		root->getNextElement(c.start, c.reverse, false, first, closest);
		EXPECT_EQ(closest ? closest : first, c.expected) << c.start << " " << c.reverse;
	}
	root->drop();
}

TEST(GUIElement, AttributesRoundTripAndFileValuesAreBounded)
{
	io::IAttributes* attr = new io::CAttributes(nullptr);
	IGUIElement* root = element(nullptr, rect<s32>(0, 0, 100, 100));
	IGUIElement* e = element(root, rect<s32>(1, 2, 30, 40), 7);
	e->setText(L"caption");
	e->setName("name");
	e->setAlignment(gui::EGUIA_LOWERRIGHT, gui::EGUIA_LOWERRIGHT, gui::EGUIA_CENTER, gui::EGUIA_SCALE);
	e->serializeAttributes(attr);
	// Pins the number of stored attributes, so adding or removing one means changing this count.
	EXPECT_EQ(attr->getAttributeCount(), 17u);

	// Starts with another id, rectangle and alignment, so the matches below must come from the
	// list.
	IGUIElement* copy = element(root, rect<s32>(0, 0, 1, 1));
	copy->deserializeAttributes(attr);
	EXPECT_EQ(copy->getID(), 7);
	EXPECT_STREQ(copy->getName(), "name");
	EXPECT_STREQ(copy->getText(), L"caption");
	EXPECT_EQ(copy->getRelativePosition(), rect<s32>(1, 2, 30, 40));
	EXPECT_EQ(copy->getAlignBottom(), gui::EGUIA_SCALE);

	// "MinSize" (0, -3) is stored as (1, 1); coordinates near the int limits are clamped.
	attr->setAttribute("MinSize", core::position2di(0, -3));
	// Unclamped, the width of this rectangle would overflow s32; clamped, it is at most 2000000.
	attr->setAttribute("Rect", rect<s32>(-2147483647, 0, 2147483647, 2147483647));
	copy->deserializeAttributes(attr);
	EXPECT_EQ(copy->getMinSize(), core::dimension2d<s32>(1, 1));
	EXPECT_EQ(copy->getRelativePosition().UpperLeftCorner.X, -1000000);
	EXPECT_EQ(copy->getRelativePosition().LowerRightCorner.Y, 1000000);

	// An empty list hides and disables the element and leaves a 1 x 1 rectangle.
	attr->clear();
	// Missing flags read as false, and the missing rectangle ends up widened to the minimum size
	// of 1 x 1.
	copy->deserializeAttributes(attr);
	EXPECT_FALSE(copy->isVisible());
	EXPECT_FALSE(copy->isEnabled());
	EXPECT_EQ(copy->getRelativePosition(), rect<s32>(0, 0, 1, 1));
	attr->drop();
	root->drop();
}
