/*
 * Keeps a tree of reference-counted elements and carries layout, drawing, picking, tab order and
 * events through it. A parent holds one reference to each child, taken in addChild and given back
 * in removeChild or the destructor. Layout runs from DesiredRect through the alignments and size
 * limits to RelativeRect, then to the absolute and clipping rectangles, and goes on to the
 * children. Events climb the other way, from an element to its parent. The order of the child list
 * is also the drawing order, and picking searches it backwards.
 */
#include "gui/IGUIElement.h"

#include "GUIAttributeParts.h"
#include "gui/IGUIEnvironment.h"
#include "io/IAttributes.h"
#include "os/Printer.h"

#include <algorithm>

namespace zov::gui
{
// getTypeName indexes this table with the element type, so the order must match the enumeration;
// the null ends the list.
const char* const GUIElementTypeNames[] = {"button",     "checkBox",    "comboBox",       "contextMenu",
                                           "menu",       "editBox",     "fileOpenDialog", "colorSelectDialog",
                                           "inOutFader", "image",       "listBox",        "meshViewer",
                                           "messageBox", "modalScreen", "scrollBar",      "spinBox",
                                           "staticText", "tab",         "tabControl",     "table",
                                           "toolBar",    "window",      nullptr};

const char* const GUIAlignmentNames[] = {"upperLeft", "lowerRight", "center", "scale", nullptr};

namespace
{
// Coordinates read from files stay far from the limits of int arithmetic.
constexpr s32 FileCoordinateLimit = 1000000;

s32 clampCoordinate(s32 v)
{
	return std::clamp(v, -FileCoordinateLimit, FileCoordinateLimit);
}

core::rect<s32> clampRect(const core::rect<s32>& r)
{
	return core::rect<s32>(clampCoordinate(r.UpperLeftCorner.X), clampCoordinate(r.UpperLeftCorner.Y),
	                       clampCoordinate(r.LowerRightCorner.X), clampCoordinate(r.LowerRightCorner.Y));
}

// A fraction of a parent size of 0 is 0, not a division by zero.
f32 fraction(s32 value, s32 size)
{
	return size ? static_cast<f32>(value) / static_cast<f32>(size) : 0.f;
}

s32 scaledEdge(f32 size, f32 scale)
{
	const f32 v = size * scale;
	// Casting a float outside the int range is undefined, and the negated test also turns NaN
	// away.
	if (!(v > -1e9f && v < 1e9f))
		return 0;
	return static_cast<s32>(v);
}
} // namespace

IGUIElement::IGUIElement(EGUI_ELEMENT_TYPE type, IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                         const core::rect<s32>& rectangle)
    : RelativeRect(rectangle), AbsoluteRect(rectangle), AbsoluteClippingRect(rectangle),
      DesiredRect(rectangle), LastParentRect(0, 0, 0, 0), ScaleRect(0.f, 0.f, 0.f, 0.f), ID(id),
      Environment(environment), Type(type)
{
	// addChild also records the parent's rectangle, so the update below sees no size change and
	// leaves edges that follow the parent where they were given.
	if (parent)
		parent->addChild(this);
	IGUIElement::updateAbsolutePosition();
}

IGUIElement::~IGUIElement()
{
	for (IGUIElement* child : Children)
	{
		// Cleared first, because a child that others still hold outlives this element and must not
		// point back to it.
		child->Parent = nullptr;
		child->drop();
	}
}

bool IGUIElement::OnEvent(const SEvent& event)
{
	return Parent ? Parent->OnEvent(event) : false;
}

void IGUIElement::updateAbsolutePosition()
{
	core::rect<s32> parentAbsolute(0, 0, 0, 0);
	core::rect<s32> parentClip;
	if (Parent)
	{
		parentAbsolute = Parent->AbsoluteRect;
		if (NoClip)
		{
			const IGUIElement* top = this;
			while (top->Parent)
				top = top->Parent;
			parentClip = top->AbsoluteClippingRect;
		}
		else
			parentClip = Parent->AbsoluteClippingRect;
	}

	// Growth of the parent since the last layout: from 200 to 300 wide gives dx 100, which moves
	// an edge aligned lower right by 100 and a centred one by 50.
	const s32 dx = parentAbsolute.getWidth() - LastParentRect.getWidth();
	const s32 dy = parentAbsolute.getHeight() - LastParentRect.getHeight();
	const f32 fw = (AlignLeft == EGUIA_SCALE || AlignRight == EGUIA_SCALE)
	                   ? static_cast<f32>(parentAbsolute.getWidth())
	                   : 0.f;
	const f32 fh = (AlignTop == EGUIA_SCALE || AlignBottom == EGUIA_SCALE)
	                   ? static_cast<f32>(parentAbsolute.getHeight())
	                   : 0.f;

	auto moveEdge = [](s32& edge, EGUI_ALIGNMENT align, s32 delta, f32 size, f32 scale)
	{
		switch (align)
		{
		case EGUIA_CENTER:
			edge += delta / 2;
			break;
		case EGUIA_SCALE:
			edge = scaledEdge(size, scale);
			break;
		case EGUIA_LOWERRIGHT:
			edge += delta;
			break;
		default:
			break;
		}
	};
	// The edges are moved in DesiredRect, not in RelativeRect, so the limits applied below do not
	// eat into the size asked for.
	moveEdge(DesiredRect.UpperLeftCorner.X, AlignLeft, dx, fw, ScaleRect.UpperLeftCorner.X);
	moveEdge(DesiredRect.LowerRightCorner.X, AlignRight, dx, fw, ScaleRect.LowerRightCorner.X);
	moveEdge(DesiredRect.UpperLeftCorner.Y, AlignTop, dy, fh, ScaleRect.UpperLeftCorner.Y);
	moveEdge(DesiredRect.LowerRightCorner.Y, AlignBottom, dy, fh, ScaleRect.LowerRightCorner.Y);

	RelativeRect = DesiredRect;
	const s32 w = RelativeRect.getWidth();
	const s32 h = RelativeRect.getHeight();
	if (w < MinSize.Width)
		RelativeRect.LowerRightCorner.X = RelativeRect.UpperLeftCorner.X + MinSize.Width;
	if (h < MinSize.Height)
		RelativeRect.LowerRightCorner.Y = RelativeRect.UpperLeftCorner.Y + MinSize.Height;
	// A maximum of 0 means no limit. It is tested after the minimum and against the unlimited
	// width, so it wins where both apply.
	if (MaxSize.Width && w > MaxSize.Width)
		RelativeRect.LowerRightCorner.X = RelativeRect.UpperLeftCorner.X + MaxSize.Width;
	if (MaxSize.Height && h > MaxSize.Height)
		RelativeRect.LowerRightCorner.Y = RelativeRect.UpperLeftCorner.Y + MaxSize.Height;
	RelativeRect.repair();

	AbsoluteRect = RelativeRect + parentAbsolute.UpperLeftCorner;
	if (!Parent)
		parentClip = AbsoluteRect;

	AbsoluteClippingRect = AbsoluteRect;
	if (!IgnoreAllClipping)
		AbsoluteClippingRect.clipAgainst(parentClip);

	// Without this the same growth would be added again on the next call.
	LastParentRect = parentAbsolute;

	// Children come last, since they read this element's finished absolute and clipping
	// rectangles.
	for (IGUIElement* child : Children)
		child->updateAbsolutePosition();
}

bool IGUIElement::isPointInside(const core::position2d<s32>& point) const
{
	return AbsoluteClippingRect.isPointInside(point);
}

void IGUIElement::addChild(IGUIElement* child)
{
	if (!child)
		return;
	// A child that is this element or holds it would make the tree a cycle.
	for (const IGUIElement* e = this; e; e = e->Parent)
		if (e == child)
		{
			os::Printer::log("Refused to add a GUI element to itself or to one of its descendants",
			                 ELL_ERROR);
			return;
		}
	// The new reference is taken before the old parent drops its own, which could otherwise
	// destroy the child halfway.
	child->grab();
	child->remove();
	// Taking the present rectangle as the last one keeps the next layout from moving edges by the
	// size difference between the old and the new parent.
	child->LastParentRect = AbsoluteRect;
	child->Parent = this;
	Children.push_back(child);
}

void IGUIElement::removeChild(IGUIElement* child)
{
	for (auto it = Children.begin(); it != Children.end(); ++it)
		if (*it == child)
		{
			child->Parent = nullptr;
			Children.erase(it);
			child->drop();
			return;
		}
}

void IGUIElement::remove()
{
	if (Parent)
		Parent->removeChild(this);
}

void IGUIElement::draw()
{
	if (!IsVisible)
		return;
	for (IGUIElement* child : Children)
		child->draw();
}

void IGUIElement::OnPostRender(u32 timeMs)
{
	if (!IsVisible)
		return;
	for (IGUIElement* child : Children)
		child->OnPostRender(timeMs);
}

void IGUIElement::move(const core::position2d<s32>& offset)
{
	// DesiredRect is the base, so moving an element does not turn a size limited by MinSize or
	// MaxSize into its wanted size.
	setRelativePosition(DesiredRect + offset);
}

void IGUIElement::setText(const wchar_t* text)
{
	if (text && text == Text.c_str())
		return;
	Text = text;
}

void IGUIElement::setToolTipText(const wchar_t* text)
{
	if (text && text == ToolTipText.c_str())
		return;
	ToolTipText = text;
}

void IGUIElement::setName(const char* name)
{
	if (name && name == Name.c_str())
		return;
	Name = name;
}

bool IGUIElement::bringToFront(IGUIElement* child)
{
	for (auto it = Children.begin(); it != Children.end(); ++it)
		if (*it == child)
		{
			// The list keeps its reference through the swap; being last means being drawn on top
			// and picked first.
			Children.erase(it);
			Children.push_back(child);
			return true;
		}
	return false;
}

IGUIElement* IGUIElement::getElementFromId(s32 id, bool searchChildren) const
{
	// Searches depth first and returns the first match in child order, without testing this
	// element itself.
	for (IGUIElement* child : Children)
	{
		if (child->ID == id)
			return child;
		if (searchChildren)
			if (IGUIElement* found = child->getElementFromId(id, true))
				return found;
	}
	return nullptr;
}

const char* IGUIElement::getTypeName() const
{
	return Type >= 0 && Type < EGUIT_COUNT ? GUIElementTypeNames[Type] : "element";
}

void IGUIElement::setRelativePosition(const core::rect<s32>& rectangle)
{
	DesiredRect = rectangle;
	// The fractions must be taken from the new rectangle before the update, which recomputes
	// scaled edges from them and would otherwise put the old ones back.
	takeScaleFractions();
	updateAbsolutePosition();
}

void IGUIElement::takeScaleFractions()
{
	if (!Parent)
		return;
	// An edge at 100 in a parent 400 wide becomes 0.25, so the layout puts it at 200 once the
	// parent is 800 wide.
	const s32 w = Parent->AbsoluteRect.getWidth();
	const s32 h = Parent->AbsoluteRect.getHeight();
	if (AlignLeft == EGUIA_SCALE)
		ScaleRect.UpperLeftCorner.X = fraction(DesiredRect.UpperLeftCorner.X, w);
	if (AlignRight == EGUIA_SCALE)
		ScaleRect.LowerRightCorner.X = fraction(DesiredRect.LowerRightCorner.X, w);
	if (AlignTop == EGUIA_SCALE)
		ScaleRect.UpperLeftCorner.Y = fraction(DesiredRect.UpperLeftCorner.Y, h);
	if (AlignBottom == EGUIA_SCALE)
		ScaleRect.LowerRightCorner.Y = fraction(DesiredRect.LowerRightCorner.Y, h);
}

void IGUIElement::setAlignment(EGUI_ALIGNMENT left, EGUI_ALIGNMENT right, EGUI_ALIGNMENT top,
                               EGUI_ALIGNMENT bottom)
{
	AlignLeft = left;
	AlignRight = right;
	AlignTop = top;
	AlignBottom = bottom;
	takeScaleFractions();
}

void IGUIElement::setMinSize(const core::dimension2d<s32>& size)
{
	MinSize = size;
	if (MinSize.Width < 1)
		MinSize.Width = 1;
	if (MinSize.Height < 1)
		MinSize.Height = 1;
	updateAbsolutePosition();
}

void IGUIElement::setMaxSize(const core::dimension2d<s32>& size)
{
	MaxSize = size;
	updateAbsolutePosition();
}

IGUIElement* IGUIElement::getElementFromPoint(const core::position2d<s32>& point)
{
	if (!IsVisible)
		return nullptr;
	if (!Children.empty())
	{
		// From last to first, because later children are drawn over earlier ones.
		auto it = Children.getLast();
		for (;;)
		{
			if (IGUIElement* target = (*it)->getElementFromPoint(point))
				return target;
			if (it == Children.begin())
				break;
			--it;
		}
	}
	return isPointInside(point) ? this : nullptr;
}

bool IGUIElement::getNextElement(s32 startOrder, bool reverse, bool group, IGUIElement*& first,
                                 IGUIElement*& closest, bool includeInvisible) const
{
	// Tab orders come from GUI files: step in 64 bits, so the largest order has no next.
	s64 wanted = static_cast<s64>(startOrder) + (reverse ? -1 : 1);
	// Going backwards from -1 means starting at the end: no order from 0 up lies below -1, so the
	// useful result is first, the highest order found.
	if (wanted == -2)
		wanted = 0x40000000;

	for (IGUIElement* child : Children)
	{
		// Skipping a child skips its whole subtree.
		if ((!child->isVisible() && !includeInvisible) || (child->IsTabGroup && !group))
			continue;
		if (child->IsTabStop && child->IsTabGroup == group)
		{
			const s32 o = child->TabOrder;
			if (o == wanted)
			{
				closest = child;
				return true;
			}
			// Without an exact hit the nearest order is kept: with orders 1, 3 and 7 and a start
			// of 3, going forward ends with closest at 7 and first at 1, where a caller can wrap
			// around.
			if (!closest)
			{
				if (reverse ? o < startOrder : o > startOrder)
					closest = child;
			}
			else
			{
				const s32 c = closest->TabOrder;
				if (reverse ? (c < o && o < startOrder) : (startOrder < o && o < c))
					closest = child;
			}
			if (!first || (reverse ? o > first->TabOrder : o < first->TabOrder))
				first = child;
		}
		// Invisible elements are accepted among the direct children only; deeper levels are
		// searched with false.
		if (child->getNextElement(startOrder, reverse, group, first, closest, false))
			return true;
	}
	return false;
}

void IGUIElement::takeNextTabOrder()
{
	IGUIElement* groupRoot = Parent;
	// Climbs to the nearest tab group or, without one, to the root, whose elements share one
	// numbering.
	while (groupRoot && groupRoot->Parent && !groupRoot->IsTabGroup)
		groupRoot = groupRoot->Parent;
	if (!groupRoot)
		return;
	s32 highest = -1;
	auto scan = [&](auto&& self, const IGUIElement* e) -> void
	{
		for (const IGUIElement* child : e->Children)
		{
			if (child == this)
				continue;
			if (child->IsTabStop && child->IsTabGroup == IsTabGroup)
				highest = std::max(highest, child->TabOrder);
			// A nested group numbers its own elements, so its inside is left out.
			if (!child->IsTabGroup)
				self(self, child);
		}
	};
	scan(scan, groupRoot);
	// There is no increment from 0x40000000 on, so the sum cannot overflow however large an order
	// from a file is.
	TabOrder = highest < 0x40000000 ? highest + 1 : highest;
}

void IGUIElement::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	if (!out)
		return;
	out->addInt("Id", ID);
	out->addString("Name", Name.c_str());
	out->addString("Caption", Text.c_str());
	// The wanted rectangle is written rather than the limited one, so the size asked for survives
	// saving and loading.
	out->addRect("Rect", DesiredRect);
	out->addPosition2d("MinSize", core::position2di(MinSize.Width, MinSize.Height));
	out->addPosition2d("MaxSize", core::position2di(MaxSize.Width, MaxSize.Height));
	out->addBool("NoClip", NoClip);
	out->addBool("IgnoreAllClipping", IgnoreAllClipping);
	out->addEnum("LeftAlign", AlignLeft, GUIAlignmentNames);
	out->addEnum("RightAlign", AlignRight, GUIAlignmentNames);
	out->addEnum("TopAlign", AlignTop, GUIAlignmentNames);
	out->addEnum("BottomAlign", AlignBottom, GUIAlignmentNames);
	out->addBool("Visible", IsVisible);
	out->addBool("Enabled", IsEnabled);
	out->addBool("TabStop", IsTabStop);
	out->addBool("TabGroup", IsTabGroup);
	out->addInt("TabOrder", TabOrder);
}

void IGUIElement::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	if (!in)
		return;
	setID(in->getAttributeAsInt("Id"));
	setName(in->getAttributeAsString("Name").c_str());
	setText(in->getAttributeAsStringW("Caption").c_str());
	setVisible(in->getAttributeAsBool("Visible"));
	setEnabled(in->getAttributeAsBool("Enabled"));
	IsTabStop = in->getAttributeAsBool("TabStop");
	IsTabGroup = in->getAttributeAsBool("TabGroup");
	TabOrder = in->getAttributeAsInt("TabOrder");

	const core::position2di maxSize = in->getAttributeAsPosition2d("MaxSize");
	// 0 stays allowed here as no limit, while the minimum below starts at 1.
	MaxSize = core::dimension2d<s32>(std::clamp(maxSize.X, 0, FileCoordinateLimit),
	                                 std::clamp(maxSize.Y, 0, FileCoordinateLimit));
	updateAbsolutePosition();
	const core::position2di minSize = in->getAttributeAsPosition2d("MinSize");
	MinSize = core::dimension2d<s32>(std::clamp(minSize.X, 1, FileCoordinateLimit),
	                                 std::clamp(minSize.Y, 1, FileCoordinateLimit));
	updateAbsolutePosition();

	NoClip = in->getAttributeAsBool("NoClip");
	IgnoreAllClipping = in->getAttributeAsBool("IgnoreAllClipping");

	setAlignment(alignmentFrom(in->getAttributeAsEnumeration("LeftAlign", GUIAlignmentNames)),
	             alignmentFrom(in->getAttributeAsEnumeration("RightAlign", GUIAlignmentNames)),
	             alignmentFrom(in->getAttributeAsEnumeration("TopAlign", GUIAlignmentNames)),
	             alignmentFrom(in->getAttributeAsEnumeration("BottomAlign", GUIAlignmentNames)));

	// Comes last: the scale fractions depend on the alignments, and the final layout on the limits
	// and clip flags set above.
	setRelativePosition(clampRect(in->getAttributeAsRect("Rect")));
}
} // namespace zov::gui
