/*
 * Keeps a tree of GUI elements with itself as root, feeds it input, draws it and stores it as XML.
 * Input enters through postEventFromUser, which finds the element under the mouse, then offers the
 * event to the focused element or, failing that, the hovered one. Each frame drawAll fits the root
 * to the screen, draws the tree, then lets OnPostRender raise a tooltip. Created elements are left
 * to their parent's reference, while fonts, sprite banks, factories, skin, focus and hover are
 * held by counted references until the destructor. The built-in font must exist before the first
 * skin is made.
 */
#include "gui/CGUIEnvironment.h"

#include "BuiltInFont.h"
#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "IOSOperator.h"
#include "ReplaceHeld.h"
#include "gui/CDefaultGUIElementFactory.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIColorSelectDialog.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIContextMenu.h"
#include "gui/CGUIEditBox.h"
#include "gui/CGUIFileOpenDialog.h"
#include "gui/CGUIFont.h"
#include "gui/CGUIImage.h"
#include "gui/CGUIInOutFader.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIMenu.h"
#include "gui/CGUIMeshViewer.h"
#include "gui/CGUIMessageBox.h"
#include "gui/CGUIModalScreen.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGUISkin.h"
#include "gui/CGUISpinBox.h"
#include "gui/CGUISpriteBank.h"
#include "gui/CGUIStaticText.h"
#include "gui/CGUITab.h"
#include "gui/CGUITabControl.h"
#include "gui/CGUITable.h"
#include "gui/CGUIToolBar.h"
#include "gui/CGUIWindow.h"
#include "io/CMemoryReadFile.h"
#include "io/IAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "io/IWriteFile.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cstring>
#include <cwchar>

namespace zov::gui
{
namespace
{
// writeGUIElement writes these names and readGUIElement matches them exactly, so changing one
// makes GUI files already saved unreadable.
const wchar_t* const GUIEnvironmentTag = L"zov_gui";
const wchar_t* const GUIElementTag = L"element";
const wchar_t* const GUIElementTypeAttribute = L"type";

// Deeper nesting in a GUI file is skipped rather than followed.
constexpr u32 MaxGUIFileDepth = 64;

// Gives the key under which getFont stores and finds its entries, so "Main.XML" and "main.xml"
// share one cached font.
core::stringc lowerCase(const char* text)
{
	core::stringc s(text);
	s.make_lower();
	return s;
}
} // namespace

// The root covers the driver's screen from the start, or an empty rectangle without a driver. All
// three collaborators may be null; those present are grabbed here and dropped in the destructor.
CGUIEnvironment::CGUIEnvironment(io::IFileSystem* fileSystem, video::IVideoDriver* driver, IOSOperator* op)
    : IGUIElement(EGUIT_ELEMENT, nullptr, nullptr, 0,
                  driver ? core::rect<s32>(core::position2d<s32>(0, 0), driver->getScreenSize())
                         : core::rect<s32>(0, 0, 0, 0)),
      Driver(driver), FileSystem(fileSystem), Operator(op)
{
	if (Driver)
		Driver->grab();
	if (FileSystem)
		FileSystem->grab();
	if (Operator)
		Operator->grab();

	// Registration takes its own reference, so the creating one is dropped right after. Coming
	// first, this factory gets index 0, which getDefaultGUIElementFactory relies on.
	IGUIElementFactory* factory = new CDefaultGUIElementFactory(this);
	registerGUIElementFactory(factory);
	factory->drop();

	// Must run before createSkin, which asks getBuiltInFont for the font and sprite bank it puts
	// into the skin.
	loadBuiltInFont();

	// createSkin hands over a reference and the environment keeps its own through setSkin, hence
	// the drop.
	IGUISkin* skin = createSkin(EGST_WINDOWS_METALLIC);
	setSkin(skin);
	skin->drop();

	// The base class was constructed with a null environment; from here on the root is its own.
	// Being a tab group, it also ends the upward walk in findNextTabElement at the latest.
	Environment = this;
	IsTabGroup = true;
}

CGUIEnvironment::~CGUIEnvironment()
{
	// updateHoveredElement takes no reference when the hovered element is the root itself, so none
	// may be released in that case.
	if (Hovered && Hovered != this)
		Hovered->drop();
	Hovered = nullptr;
	if (Driver)
		Driver->drop();
	Driver = nullptr;
	if (Focus)
		Focus->drop();
	Focus = nullptr;
	if (ToolTipElement)
		ToolTipElement->drop();
	ToolTipElement = nullptr;
	if (FileSystem)
		FileSystem->drop();
	FileSystem = nullptr;
	if (Operator)
		Operator->drop();
	Operator = nullptr;
	if (CurrentSkin)
		CurrentSkin->drop();
	CurrentSkin = nullptr;
	for (auto& bank : Banks)
		bank.second->drop();
	Banks.clear();
	for (auto& font : Fonts)
		font.second->drop();
	Fonts.clear();
	for (IGUIElementFactory* f : Factories)
		f->drop();
	Factories.clear();
}

core::rect<s32> CGUIEnvironment::screenRect() const
{
	return Driver ? core::rect<s32>(core::position2d<s32>(0, 0), Driver->getScreenSize())
	              : core::rect<s32>(0, 0, 0, 0);
}

void CGUIEnvironment::loadBuiltInFont()
{
	// Without a driver, or with the null driver that makes no textures, nothing
	// can be drawn; a font would only fail to load.
	if (!Driver || Driver->getDriverType() == video::EDK_NULL)
		return;
	// Image readers go by the file's extension; the texture keeps the font's own name.
	io::IReadFile* file = io::createMemoryReadFile(
	    const_cast<u8*>(BuiltInFontData), static_cast<long>(BuiltInFontDataSize), "#DefaultFont.bmp", false);
	// Starts with one reference. On failure it is dropped here; on success it passes to Fonts.
	CGUIFont* font = new CGUIFont(this, "#DefaultFont");
	if (!file || !font->load(file))
	{
		os::Printer::log("Error: Could not load built-in Font. Did you compile without the BMP loader?",
		                 ELL_ERROR);
		font->drop();
		if (file)
			file->drop();
		return;
	}
	// The creating reference moves into the list, so there is no drop. The constructor runs this
	// before any getFont call can add an entry, which puts this font at the front, where
	// getBuiltInFont looks.
	Fonts.emplace_back(core::stringc("#DefaultFont"), font);
	file->drop();
}

// --- the root element ---

bool CGUIEnvironment::OnEvent(const SEvent& event)
{
	if (!UserReceiver)
		return false;
	// Raw input ends at the root unconsumed, so postEventFromUser can report false to its caller;
	// the receiver is not asked about it here.
	if (event.EventType == EET_MOUSE_INPUT_EVENT || event.EventType == EET_KEY_INPUT_EVENT)
		return false;
	// Events the root raises about itself, such as the hover event from updateHoveredElement, are
	// not passed on to the user.
	if (event.EventType == EET_GUI_EVENT && event.GUIEvent.Caller == this)
		return false;
	return UserReceiver->OnEvent(event);
}

// Raises the tooltip once the mouse has rested long enough on an element that has tooltip text,
// then passes the call on to the tree. The tip is created after drawAll has drawn, so it first
// shows in the next frame.
void CGUIEnvironment::OnPostRender(u32 time)
{
	// The unsigned difference stays right when the timer wraps past its maximum. An existing tip
	// blocks a second one until removeToolTip clears the pointer.
	if (time - ToolTipLastTime >= ToolTipLaunchTime && Hovered && Hovered != this && !ToolTipElement &&
	    Hovered->getToolTipText().size() && CurrentSkin && CurrentSkin->getFont(EGDF_TOOLTIP))
	{
		IGUIFont* font = CurrentSkin->getFont(EGDF_TOOLTIP);
		const core::dimension2d<s32> size = font->getDimension(Hovered->getToolTipText().c_str());
		const s32 px = CurrentSkin->getSize(EGDS_TEXT_DISTANCE_X);
		const s32 py = CurrentSkin->getSize(EGDS_TEXT_DISTANCE_Y);
		const s32 x = LastHoveredMousePos.X;
		const s32 y = LastHoveredMousePos.Y;
		// Places the tip just above the mouse. With the mouse at (100, 50), text of 80 by 12 and
		// distances of 3 and 2, the rectangle runs from (100, 33) to (186, 48).
		core::rect<s32> pos(x, y - 1 - size.Height - 2 * py, x + size.Width + 2 * px, y - 2);

		const core::rect<s32>& root = AbsoluteRect;
		// A tip larger than the root in either direction stays where it was computed, since no
		// shift could make it fit.
		if (root.getWidth() >= pos.getWidth() && root.getHeight() >= pos.getHeight())
		{
			// Each shift moves the whole rectangle and keeps its size: a tip ending at 230 in a
			// root ending at 200 moves left by 30. Because the tip fits, correcting the left and
			// top edges afterwards cannot push it out on the other side.
			if (pos.LowerRightCorner.X > root.LowerRightCorner.X)
				pos += core::position2d<s32>(root.LowerRightCorner.X - pos.LowerRightCorner.X, 0);
			if (pos.LowerRightCorner.Y > root.LowerRightCorner.Y)
				pos += core::position2d<s32>(0, root.LowerRightCorner.Y - pos.LowerRightCorner.Y);
			if (pos.UpperLeftCorner.X < root.UpperLeftCorner.X)
				pos += core::position2d<s32>(root.UpperLeftCorner.X - pos.UpperLeftCorner.X, 0);
			if (pos.UpperLeftCorner.Y < root.UpperLeftCorner.Y)
				pos += core::position2d<s32>(0, root.UpperLeftCorner.Y - pos.UpperLeftCorner.Y);
		}

		IGUIStaticText* tip =
		    addStaticText(Hovered->getToolTipText().c_str(), pos, true, true, this, -1, true);
		tip->setOverrideColor(CurrentSkin->getColor(EGDC_TOOLTIP));
		tip->setBackgroundColor(CurrentSkin->getColor(EGDC_TOOLTIP_BACKGROUND));
		tip->setOverrideFont(font);
		// Marks the tip as a sub-element so that writeGUIElement leaves it out of saved files.
		tip->setSubElement(true);
		// ToolTipElement needs a reference of its own, since addStaticText leaves the tip held by
		// its parent alone.
		tip->grab();
		ToolTipElement = tip;

		// Sets the height to that of the wrapped text, keeping the top edge. This has to follow
		// setOverrideFont, because the text height depends on the font.
		core::rect<s32> r = tip->getRelativePosition();
		r.LowerRightCorner.Y = r.UpperLeftCorner.Y + tip->getTextHeight();
		tip->setRelativePosition(r);
	}

	if (IsVisible)
		IGUIElement::OnPostRender(time);
}

void CGUIEnvironment::drawAll()
{
	if (Driver)
	{
		// A screen turned by a quarter swaps its sides for the layout: 800 by 480 at 90 degrees
		// gives a root of 480 by 800.
		core::dimension2d<s32> dim = Driver->getScreenSize();
		const video::E_ORTHO_ORIENTATION o = Driver->getOrthoOrientation();
		if (o == video::EOO_90 || o == video::EOO_270)
			dim = core::dimension2d<s32>(dim.Height, dim.Width);
		// Only the lower right corner is compared, as the root starts at (0, 0). The tree is laid
		// out again only when the size has changed, not on every frame.
		if (AbsoluteRect.LowerRightCorner.X != dim.Width || AbsoluteRect.LowerRightCorner.Y != dim.Height)
		{
			DesiredRect.LowerRightCorner.X = dim.Width;
			DesiredRect.LowerRightCorner.Y = dim.Height;
			AbsoluteClippingRect = DesiredRect;
			AbsoluteRect = DesiredRect;
			updateAbsolutePosition();
		}
	}
	// Done every frame, so an element added or raised since the last one cannot cover the tip.
	if (ToolTipElement)
		bringToFront(ToolTipElement);
	// The skin's faces and frames are translucent: their vertex alpha blends them.
	if (Driver)
		Driver->set2DUseVertexAlpha(true);
	draw();
	if (Driver)
		Driver->set2DUseVertexAlpha(false);
	OnPostRender(os::Timer::getTime());
}

void CGUIEnvironment::removeToolTip()
{
	if (!ToolTipElement)
		return;
	// Two references end here: remove() takes the tip out of the tree with the parent's, and
	// drop() gives back the one taken in OnPostRender.
	ToolTipElement->remove();
	ToolTipElement->drop();
	ToolTipElement = nullptr;
}

// --- focus and hover ---

bool CGUIEnvironment::setFocus(IGUIElement* element)
{
	// Returns true only when the focus really changed. Asking for the element that already has it
	// sends no events.
	if (Focus == element)
		return false;
	// Focusing the root means having no focus. The comparison is then repeated, because null may
	// equal the present state.
	if (element == this)
		element = nullptr;
	if (Focus == element)
		return false;

	// Taken before any event goes out, since a handler might remove the element. On success this
	// reference becomes the one Focus holds; on both refusals it is given back.
	if (element)
		element->grab();

	if (Focus)
	{
		// The handler may change Focus and thereby release this element, so an extra reference
		// keeps it alive until its OnEvent has returned.
		IGUIElement* current = Focus;
		current->grab();
		// An element that returns true for the loss event refuses to give up the focus, and the
		// call ends with Focus unchanged here.
		if (current->OnEvent(guiEvent(current, element, GUIEV_ELEMENT_FOCUS_LOST)))
		{
			current->drop();
			if (element)
				element->drop();
			return false;
		}
		current->drop();
	}

	if (element)
	{
		// The newcomer can refuse as well by returning true; Focus is then not reassigned.
		if (element->OnEvent(guiEvent(element, Focus, GUIEV_ELEMENT_FOCUSED)))
		{
			element->drop();
			return false;
		}
	}

	// Focus is read afresh: if a handler moved it during the events, the element it holds now is
	// the one to release.
	if (Focus)
		Focus->drop();
	Focus = element;
	return true;
}

bool CGUIEnvironment::removeFocus(IGUIElement* element)
{
	if (!Focus)
		return true;
	if (Focus == element)
	{
		// Returning true for the loss event lets the element keep its focus, and false tells the
		// caller so.
		if (Focus->OnEvent(guiEvent(Focus, nullptr, GUIEV_ELEMENT_FOCUS_LOST)))
			return false;
	}
	// Tested again because the handler just called may already have cleared the focus.
	if (Focus)
	{
		Focus->drop();
		Focus = nullptr;
	}
	return true;
}

// Finds the element under the mouse, tells the old and new ones about the change and restarts the
// tooltip delay. The old element's reference is kept until the very end, so it can still receive
// its leave event.
void CGUIEnvironment::updateHoveredElement(const core::position2d<s32>& mousePos)
{
	IGUIElement* lastHovered = Hovered;
	LastHoveredMousePos = mousePos;

	Hovered = getElementFromPoint(mousePos);
	if (Hovered)
	{
		const u32 now = os::Timer::getTime();
		// Grabbed even if the element is unchanged, because the previous reference is dropped at
		// the end; the count comes out level. The root is left out of both steps, as it would
		// otherwise hold a reference to itself.
		if (Hovered != this)
			Hovered->grab();
		if (Hovered != lastHovered)
		{
			if (lastHovered)
				lastHovered->OnEvent(guiEvent(lastHovered, nullptr, GUIEV_ELEMENT_LEFT));
			if (ToolTipElement)
			{
				// With a tip showing, the start time moves on by 500 instead of jumping to now.
				// Time already waited thus counts toward the next element's tip, less those 500.
				removeToolTip();
				ToolTipLastTime += 500;
			}
			else if (now - ToolTipLastTime < ToolTipLastTime)
				ToolTipLastTime += 500;
			else
				ToolTipLastTime = now;
			// The hover event may remove the element; hold it meanwhile.
			IGUIElement* hovered = Hovered;
			hovered->grab();
			hovered->OnEvent(guiEvent(hovered, nullptr, GUIEV_ELEMENT_HOVERED));
			hovered->drop();
		}
	}
	if (lastHovered && lastHovered != this)
		lastHovered->drop();
}

bool CGUIEnvironment::postEventFromUser(const SEvent& event)
{
	switch (event.EventType)
	{
	case EET_MOUSE_INPUT_EVENT:
	{
		// Hover must be up to date before the press below is judged, as the focus goes to whatever
		// is now under the mouse.
		updateHoveredElement(core::position2d<s32>(event.MouseInput.X, event.MouseInput.Y));
		// A left press moves the focus to the hovered element. Pressing on bare background passes
		// the root to setFocus, which clears the focus.
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
			if ((Hovered && Hovered != Focus) || !Focus)
				setFocus(Hovered);
		if (Focus)
		{
			// Handling the event may drop the focus or remove the element, so it is held during
			// the call.
			IGUIElement* focus = Focus;
			focus->grab();
			const bool consumed = focus->OnEvent(event);
			focus->drop();
			if (consumed)
				return true;
			// While an element still has the focus, the hovered one does not get the event
			// separately. It does when there was no focus or the handler just gave it up.
			if (Focus)
				return false;
		}
		return Hovered ? Hovered->OnEvent(event) : false;
	}
	case EET_KEY_INPUT_EVENT:
	{
		// Tab moves the focus, with Shift reversing the direction and Control stepping between
		// groups. If nothing else can take the focus, the key goes to the focused element like any
		// other.
		if (event.KeyInput.PressedDown && event.KeyInput.Key == KeyTab)
		{
			IGUIElement* next = findNextTabElement(event.KeyInput.Shift, event.KeyInput.Control);
			if (next && next != Focus)
				if (setFocus(next))
					return true;
		}
		if (Focus)
		{
			IGUIElement* focus = Focus;
			focus->grab();
			const bool consumed = focus->OnEvent(event);
			focus->drop();
			return consumed;
		}
		return false;
	}
	default:
		return false;
	}
}

// Chooses where Tab goes next, starting from the nearest tab group at or above the focus. It only
// searches; postEventFromUser does the actual focusing.
IGUIElement* CGUIEnvironment::findNextTabElement(bool reverse, bool group)
{
	IGUIElement* startGroup = Focus;
	while (startGroup && !startGroup->isTabGroup())
		startGroup = startGroup->getParent();

	// -1 stands for no order. It stays so when nothing has the focus, or when the focus is itself
	// a group and the search goes through its members.
	s32 startOrder = -1;
	if (group)
	{
		if (startGroup)
			startOrder = startGroup->getTabOrder();
	}
	else if (Focus && !Focus->isTabGroup())
	{
		// An element without an order of its own borrows that of the nearest ancestor that has
		// one: with -1 on the focus and 4 on its parent, the search starts from 4.
		startOrder = Focus->getTabOrder();
		for (IGUIElement* e = Focus->getParent(); startOrder == -1 && e; e = e->getParent())
			startOrder = e->getTabOrder();
	}

	// Groups are searched across the whole tree, single elements within their own group. Without a
	// focus the root serves as the start.
	IGUIElement* start = (group || !startGroup) ? this : startGroup;
	IGUIElement* first = nullptr;
	IGUIElement* closest = nullptr;
	// Fills both results: closest is preferred, and first is the fallback when nothing follows in
	// the chosen direction.
	start->getNextElement(startOrder, reverse, group, first, closest);
	if (closest)
		return closest;
	if (first)
		return first;
	// For a group search the root is the last resort; setFocus turns it into no focus.
	return group ? this : nullptr;
}

void CGUIEnvironment::clear()
{
	// The references for focus and hover go first, and without events, so no element is kept alive
	// by them once the children are removed.
	if (Focus)
	{
		Focus->drop();
		Focus = nullptr;
	}
	if (Hovered && Hovered != this)
		Hovered->drop();
	Hovered = nullptr;
	// Relies on remove() taking the child out of this list; that is what ends the loop.
	while (!Children.empty())
		(*Children.getLast())->remove();
}

// --- skin, fonts, sprite banks ---

void CGUIEnvironment::setSkin(IGUISkin* skin)
{
	if (CurrentSkin == skin)
		return;
	replaceHeld(CurrentSkin, skin);
}

// The caller receives a reference and has to drop it, as the constructor does after setSkin.
IGUISkin* CGUIEnvironment::createSkin(EGUI_SKIN_TYPE type)
{
	IGUISkin* skin = new CGUISkin(type, Driver);
	IGUIFont* builtIn = getBuiltInFont();
	// A sprite bank comes only with a bitmap font. With another kind, or none at all, the skin is
	// given a null bank.
	IGUIFontBitmap* bitmap =
	    builtIn && builtIn->getType() == EGFT_BITMAP ? dynamic_cast<IGUIFontBitmap*>(builtIn) : nullptr;
	skin->setFont(builtIn);
	skin->setSpriteBank(bitmap ? bitmap->getSpriteBank() : nullptr);
	return skin;
}

IGUIFont* CGUIEnvironment::getBuiltInFont() const
{
	return Fonts.empty() ? nullptr : Fonts.front().second;
}

// Returns a cached font or loads it, first as an XML description and then as a plain image. The
// environment keeps the reference, so a caller who wants the font for longer must grab it.
IGUIFont* CGUIEnvironment::getFont(const char* filename)
{
	if (!filename)
		return nullptr;
	const core::stringc key = lowerCase(filename);
	for (auto& entry : Fonts)
		if (entry.first == key)
			return entry.second;

	if (!FileSystem || !FileSystem->existFile(filename))
	{
		os::Printer::log("Could not load font because the file does not exist", key.c_str(), ELL_ERROR);
		return nullptr;
	}

	IGUIFont* font = nullptr;
	if (io::IXMLReader* xml = FileSystem->createXMLReader(filename))
	{
		enum
		{
			None,
			Bitmap,
			Vector,
			Custom
		} kind = None;
		// Stops at the first font element; its type decides what follows. A file without one
		// leaves the kind at None and goes on to the image attempt.
		while (kind == None && xml->read())
		{
			if (xml->getNodeType() == io::EXN_ELEMENT && std::wcscmp(xml->getNodeName(), L"font") == 0)
			{
				const wchar_t* t = xml->getAttributeValue(L"type");
				if (t && std::wcscmp(t, L"vector") == 0)
					kind = Vector;
				else if (t && std::wcscmp(t, L"bitmap") == 0)
					kind = Bitmap;
				else
					kind = Custom;
			}
		}
		if (kind == Bitmap)
		{
			CGUIFont* bitmapFont = new CGUIFont(this, filename);
			// The folder is copied: the file system's buffer changes with the next call.
			const core::stringc previous = FileSystem->getWorkingDirectory();
			const core::stringc folder = FileSystem->getFileDir(key);
			// Loading happens from the font's own folder, so relative texture names in the XML
			// resolve there. The old folder is restored whether or not the load succeeded, but
			// only if the change had worked.
			const bool moved = FileSystem->changeWorkingDirectoryTo(folder.c_str());
			const bool loaded = bitmapFont->load(xml);
			if (moved)
				FileSystem->changeWorkingDirectoryTo(previous.c_str());
			if (loaded)
				font = bitmapFont;
			else
				bitmapFont->drop();
		}
		else if (kind == Vector)
			os::Printer::log("Unable to load font, XML vector fonts are not supported yet", key.c_str(),
			                 ELL_ERROR);
		xml->drop();
	}

	// Reached by files that are not font XML and by those whose kind was not loaded above. If the
	// image fails too, null is returned and nothing is cached, so a later call tries again.
	if (!font)
	{
		CGUIFont* imageFont = new CGUIFont(this, key.c_str());
		if (!imageFont->load(key.c_str()))
		{
			imageFont->drop();
			return nullptr;
		}
		font = imageFont;
	}
	// The font's creating reference passes to the list and is released in the destructor.
	Fonts.emplace_back(key, font);
	return font;
}

IGUISpriteBank* CGUIEnvironment::getSpriteBank(const char* filename)
{
	if (!filename)
		return nullptr;
	const core::stringc key = lowerCase(filename);
	for (auto& entry : Banks)
		if (entry.first == key)
			return entry.second;
	if (!FileSystem || !FileSystem->existFile(filename))
		os::Printer::log("Could not load sprite bank because the file does not exist", filename, ELL_ERROR);
	return nullptr;
}

// Returns null for a name already taken instead of the existing bank, so a caller cannot mistake a
// filled bank for a new one. The list keeps the reference.
IGUISpriteBank* CGUIEnvironment::addEmptySpriteBank(const char* name)
{
	const core::stringc key(name);
	for (auto& entry : Banks)
		if (entry.first == key)
			return nullptr;
	IGUISpriteBank* bank = new CGUISpriteBank(this);
	Banks.emplace_back(key, bank);
	return bank;
}

// --- element search ---

IGUIElement* CGUIEnvironment::getElementById(s32 id, IGUIElement* start)
{
	// The search starts at the root when no start is given, tests the start itself, then goes
	// depth first through the children. With duplicate IDs the first in that order wins; the root
	// itself is constructed with ID 0.
	if (!start)
		start = this;
	if (start->getID() == id)
		return start;
	for (IGUIElement* child : start->getChildren())
		if (IGUIElement* found = getElementById(id, child))
			return found;
	return nullptr;
}

IGUIElement* CGUIEnvironment::getElementByName(const char* name, IGUIElement* start)
{
	// strcmp cannot take null, so a null name simply finds nothing. Otherwise the order is that of
	// getElementById.
	if (!name)
		return nullptr;
	if (!start)
		start = this;
	if (std::strcmp(start->getName(), name) == 0)
		return start;
	for (IGUIElement* child : start->getChildren())
		if (IGUIElement* found = getElementByName(name, child))
			return found;
	return nullptr;
}

// --- creators ---

IGUIButton* CGUIEnvironment::addButton(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id,
                                       const wchar_t* text, const wchar_t* tooltiptext)
{
	// The parent keeps the new element, so the creating reference is dropped before returning. The
	// pointer stays good while the element is in the tree; a caller who needs it longer must grab
	// it. The other creators below work alike, with null for the parent meaning the root.
	IGUIButton* button = new CGUIButton(this, parent ? parent : this, id, rectangle);
	if (text)
		button->setText(text);
	if (tooltiptext)
		button->setToolTipText(tooltiptext);
	button->drop();
	return button;
}

IGUIStaticText* CGUIEnvironment::addStaticText(const wchar_t* text, const core::rect<s32>& rectangle,
                                               bool border, bool wordWrap, IGUIElement* parent, s32 id,
                                               bool fillBackground)
{
	IGUIStaticText* t =
	    new CGUIStaticText(text, border, this, parent ? parent : this, id, rectangle, fillBackground);
	t->setWordWrap(wordWrap);
	t->drop();
	return t;
}

IGUIWindow* CGUIEnvironment::addWindow(const core::rect<s32>& rectangle, bool modal, const wchar_t* text,
                                       IGUIElement* parent, s32 id)
{
	parent = parent ? parent : this;
	// A modal window becomes the child of a new modal screen, which is itself a child of the
	// requested parent. Its getParent therefore gives the screen.
	if (modal)
		parent = addModalScreen(parent);
	IGUIWindow* window = new CGUIWindow(this, parent, id, rectangle);
	if (text)
		window->setText(text);
	window->drop();
	return window;
}

IGUIElement* CGUIEnvironment::addModalScreen(IGUIElement* parent)
{
	IGUIElement* screen = new CGUIModalScreen(this, parent ? parent : this, -1);
	screen->drop();
	return screen;
}

IGUIWindow* CGUIEnvironment::addMessageBox(const wchar_t* caption, const wchar_t* text, bool modal, s32 flags,
                                           IGUIElement* parent, s32 id)
{
	// The box's size comes from the skin, so without one no box can be made.
	if (!CurrentSkin)
		return nullptr;
	parent = parent ? parent : this;
	const s32 w = CurrentSkin->getSize(EGDS_MESSAGE_BOX_WIDTH);
	const s32 h = CurrentSkin->getSize(EGDS_MESSAGE_BOX_HEIGHT);
	const core::rect<s32>& p = parent->getAbsolutePosition();
	// Centres the box in coordinates relative to the parent, which is why the parent's own corner
	// is not added. A 200 by 100 box in an 800 by 600 parent lands at (300, 250). This uses the
	// requested parent, before a modal screen may replace it.
	const s32 x = (p.getWidth() - w) / 2;
	const s32 y = (p.getHeight() - h) / 2;
	if (modal)
		parent = addModalScreen(parent);
	IGUIWindow* box =
	    new CGUIMessageBox(this, caption, text, flags, parent, id, core::rect<s32>(x, y, x + w, y + h));
	box->drop();
	return box;
}

IGUIScrollBar* CGUIEnvironment::addScrollBar(bool horizontal, const core::rect<s32>& rectangle,
                                             IGUIElement* parent, s32 id)
{
	IGUIScrollBar* bar = new CGUIScrollBar(horizontal, this, parent ? parent : this, id, rectangle);
	bar->drop();
	return bar;
}

IGUIImage* CGUIEnvironment::addImage(video::ITexture* image, core::position2d<s32> pos, bool useAlphaChannel,
                                     IGUIElement* parent, s32 id, const wchar_t* text)
{
	// The element takes the image's original size; without an image it begins with no extent at
	// the given position.
	core::rect<s32> r(pos, core::dimension2d<s32>(0, 0));
	if (image)
		r = core::rect<s32>(pos, image->getOriginalSize());
	IGUIImage* img = new CGUIImage(this, parent ? parent : this, id, r);
	if (text)
		img->setText(text);
	if (useAlphaChannel)
		img->setUseAlphaChannel(true);
	if (image)
		img->setImage(image);
	img->drop();
	return img;
}

IGUIImage* CGUIEnvironment::addImage(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id,
                                     const wchar_t* text)
{
	IGUIImage* img = new CGUIImage(this, parent ? parent : this, id, rectangle);
	if (text)
		img->setText(text);
	img->drop();
	return img;
}

IGUICheckBox* CGUIEnvironment::addCheckBox(bool checked, const core::rect<s32>& rectangle,
                                           IGUIElement* parent, s32 id, const wchar_t* text)
{
	IGUICheckBox* box = new CGUICheckBox(checked, this, parent ? parent : this, id, rectangle);
	if (text)
		box->setText(text);
	box->drop();
	return box;
}

IGUIListBox* CGUIEnvironment::addListBox(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id,
                                         bool drawBackground)
{
	IGUIListBox* box =
	    new CGUIListBox(this, parent ? parent : this, id, rectangle, true, drawBackground, false);
	// The list's icons come from the skin's bank, or from the built-in font if the skin has none.
	// When the font is missing or not a bitmap font, the cast gives null and no bank is set.
	if (CurrentSkin && CurrentSkin->getSpriteBank())
		box->setSpriteBank(CurrentSkin->getSpriteBank());
	else if (auto* bitmap = dynamic_cast<IGUIFontBitmap*>(getBuiltInFont()))
		box->setSpriteBank(bitmap->getSpriteBank());
	box->drop();
	return box;
}

IGUIMeshViewer* CGUIEnvironment::addMeshViewer(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id,
                                               const wchar_t* text)
{
	IGUIMeshViewer* viewer = new CGUIMeshViewer(this, parent ? parent : this, id, rectangle);
	if (text)
		viewer->setText(text);
	viewer->drop();
	return viewer;
}

IGUIFileOpenDialog* CGUIEnvironment::addFileOpenDialog(const wchar_t* title, bool modal, IGUIElement* parent,
                                                       s32 id)
{
	parent = parent ? parent : this;
	if (modal)
		parent = addModalScreen(parent);
	IGUIFileOpenDialog* dialog = new CGUIFileOpenDialog(title, this, parent, id);
	dialog->drop();
	return dialog;
}

IGUIColorSelectDialog* CGUIEnvironment::addColorSelectDialog(const wchar_t* title, bool modal,
                                                             IGUIElement* parent, s32 id)
{
	parent = parent ? parent : this;
	if (modal)
		parent = addModalScreen(parent);
	IGUIColorSelectDialog* dialog = new CGUIColorSelectDialog(title, this, parent, id);
	dialog->drop();
	return dialog;
}

IGUIEditBox* CGUIEnvironment::addEditBox(const wchar_t* text, const core::rect<s32>& rectangle, bool border,
                                         IGUIElement* parent, s32 id)
{
	IGUIEditBox* box = new CGUIEditBox(text, border, this, parent ? parent : this, id, rectangle);
	box->drop();
	return box;
}

IGUISpinBox* CGUIEnvironment::addSpinBox(const wchar_t* text, const core::rect<s32>& rectangle,
                                         IGUIElement* parent, s32 id)
{
	IGUISpinBox* box = new CGUISpinBox(text, this, parent ? parent : this, id, rectangle);
	box->drop();
	return box;
}

IGUIInOutFader* CGUIEnvironment::addInOutFader(const core::rect<s32>* rectangle, IGUIElement* parent, s32 id)
{
	// Without a rectangle the fader covers the whole screen.
	IGUIInOutFader* fader =
	    new CGUIInOutFader(this, parent ? parent : this, id, rectangle ? *rectangle : screenRect());
	fader->drop();
	return fader;
}

IGUITabControl* CGUIEnvironment::addTabControl(const core::rect<s32>& rectangle, IGUIElement* parent,
                                               bool fillbackground, bool border, s32 id)
{
	IGUITabControl* t =
	    new CGUITabControl(this, parent ? parent : this, rectangle, fillbackground, border, id);
	t->drop();
	return t;
}

IGUITab* CGUIEnvironment::addTab(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id)
{
	IGUITab* t = new CGUITab(-1, this, parent ? parent : this, rectangle, id);
	t->drop();
	return t;
}

IGUIContextMenu* CGUIEnvironment::addContextMenu(const core::rect<s32>& rectangle, IGUIElement* parent,
                                                 s32 id)
{
	IGUIContextMenu* c = new CGUIContextMenu(this, parent ? parent : this, id, rectangle, true, true);
	c->drop();
	return c;
}

IGUIContextMenu* CGUIEnvironment::addMenu(IGUIElement* parent, s32 id)
{
	if (!parent)
		parent = this;
	// Starts at (0, 0) because the rectangle is relative to the parent; only the parent's width
	// and height matter, not where it lies.
	const core::rect<s32> r(0, 0, parent->getAbsolutePosition().getWidth(),
	                        parent->getAbsolutePosition().getHeight());
	IGUIContextMenu* c = new CGUIMenu(this, parent, id, r);
	c->drop();
	return c;
}

IGUIToolBar* CGUIEnvironment::addToolBar(IGUIElement* parent, s32 id)
{
	IGUIToolBar* b = new CGUIToolBar(this, parent ? parent : this, id, core::rect<s32>(0, 0, 10, 10));
	b->drop();
	return b;
}

IGUIComboBox* CGUIEnvironment::addComboBox(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id)
{
	IGUIComboBox* c = new CGUIComboBox(this, parent ? parent : this, id, rectangle);
	c->drop();
	return c;
}

IGUITable* CGUIEnvironment::addTable(const core::rect<s32>& rectangle, IGUIElement* parent, s32 id,
                                     bool drawBackground)
{
	IGUITable* t = new CGUITable(this, parent ? parent : this, id, rectangle, true, drawBackground, false);
	t->drop();
	return t;
}

// --- element factories ---

IGUIElementFactory* CGUIEnvironment::getDefaultGUIElementFactory() const
{
	return getGUIElementFactory(0);
}

void CGUIEnvironment::registerGUIElementFactory(IGUIElementFactory* factoryToAdd)
{
	if (!factoryToAdd)
		return;
	// The list holds its own reference, so the caller still has to drop the one it owns.
	factoryToAdd->grab();
	Factories.push_back(factoryToAdd);
}

IGUIElementFactory* CGUIEnvironment::getGUIElementFactory(u32 index) const
{
	return index < Factories.size() ? Factories[index] : nullptr;
}

IGUIElement* CGUIEnvironment::addGUIElement(const char* elementName, IGUIElement* parent)
{
	if (!parent)
		parent = this;
	// Factories are asked in order of registration and the first result wins. The default one
	// comes first, so an added factory can supply new types but not replace those the default
	// creates.
	for (IGUIElementFactory* f : Factories)
		if (IGUIElement* e = f->addGUIElement(elementName, parent))
			return e;
	return nullptr;
}

// --- GUI files ---

void CGUIEnvironment::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	// Without a skin nothing is written; writeGUIElement then sees no attributes and leaves out
	// the root's tag.
	if (!out || !CurrentSkin)
		return;
	out->addEnum("Skin", CurrentSkin->getType(), GUISkinTypeNames);
	CurrentSkin->serializeAttributes(out, options);
}

void CGUIEnvironment::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	if (in->existsAttribute("Skin"))
	{
		const s32 t = in->getAttributeAsEnumeration("Skin", GUISkinTypeNames);
		// A name outside the table reads as the bare interface's kind.
		const EGUI_SKIN_TYPE type = t >= 0 && t < EGST_COUNT ? static_cast<EGUI_SKIN_TYPE>(t) : EGST_UNKNOWN;
		// A new skin is made only if the kind differs; otherwise the present object is kept and
		// just takes the values read below.
		if (!CurrentSkin || CurrentSkin->getType() != type)
		{
			IGUISkin* skin = createSkin(type);
			setSkin(skin);
			skin->drop();
		}
	}
	if (CurrentSkin)
		CurrentSkin->deserializeAttributes(in, options);
	// The root's size follows the current screen, not the one the file was saved on.
	RelativeRect = AbsoluteRect = screenRect();
}

bool CGUIEnvironment::saveGUI(const char* filename, IGUIElement* start)
{
	if (!FileSystem || !filename)
		return false;
	io::IWriteFile* file = FileSystem->createAndWriteFile(filename, false);
	if (!file)
		return false;
	const bool ok = saveGUI(file, start);
	file->drop();
	return ok;
}

bool CGUIEnvironment::saveGUI(io::IWriteFile* file, IGUIElement* start)
{
	if (!file || !FileSystem)
		return false;
	io::IXMLWriter* writer = FileSystem->createXMLWriter(file);
	if (!writer)
		return false;
	writer->writeXMLHeader();
	// Without a start element the whole tree is written, from the root down.
	writeGUIElement(writer, start ? start : this);
	writer->drop();
	return true;
}

bool CGUIEnvironment::loadGUI(const char* filename, IGUIElement* parent)
{
	io::IReadFile* file = FileSystem && filename ? FileSystem->createAndOpenFile(filename) : nullptr;
	if (!file)
	{
		os::Printer::log("Unable to open gui file", filename ? filename : "", ELL_ERROR);
		return false;
	}
	const bool ok = loadGUI(file, parent);
	file->drop();
	return ok;
}

bool CGUIEnvironment::loadGUI(io::IReadFile* file, IGUIElement* parent)
{
	if (!file)
	{
		os::Printer::log("Unable to open GUI file", ELL_ERROR);
		return false;
	}
	io::IXMLReader* reader = FileSystem ? FileSystem->createXMLReader(file) : nullptr;
	if (!reader)
	{
		os::Printer::log("GUI is not a valid XML file", file->getFileName(), ELL_ERROR);
		return false;
	}
	// Reads to the end of the file, since several elements may stand side by side at the top
	// level. Loaded elements are added to those already present.
	while (reader->read())
		readGUIElement(reader, parent, 0);
	reader->drop();
	return true;
}

void CGUIEnvironment::writeGUIElement(io::IXMLWriter* writer, IGUIElement* node)
{
	if (!writer || !node || !FileSystem)
		return;
	io::IAttributes* attr = FileSystem->createEmptyAttributes();
	node->serializeAttributes(attr);

	// Stays null if the element has no attributes. Then neither an opening nor a closing tag is
	// written, and its children appear directly at the level above.
	const wchar_t* name = nullptr;
	if (attr->getAttributeCount() != 0)
	{
		// The root's tag carries no type, because reading it back selects this environment instead
		// of creating an element.
		if (node == this)
		{
			name = GUIEnvironmentTag;
			writer->writeElement(name, false);
		}
		else
		{
			name = GUIElementTag;
			const core::stringw type(node->getTypeName());
			writer->writeElement(name, false, GUIElementTypeAttribute, type.c_str());
		}
		writer->writeLineBreak();
		writer->writeLineBreak();
		// Attributes go before the children, so on loading an element is set up before anything is
		// created inside it.
		attr->write(writer);
		writer->writeLineBreak();
	}

	// Parts marked as sub-elements, such as the tooltip, are left out together with everything
	// below them.
	for (IGUIElement* child : node->getChildren())
		if (!child->isSubElement())
			writeGUIElement(writer, child);

	if (name)
	{
		writer->writeClosingTag(name);
		writer->writeLineBreak();
		writer->writeLineBreak();
	}
	attr->drop();
}

void CGUIEnvironment::readGUIElement(io::IXMLReader* reader, IGUIElement* node)
{
	readGUIElement(reader, node, 0);
}

void CGUIEnvironment::readGUIElement(io::IXMLReader* reader, IGUIElement* parent, u32 depth)
{
	if (!reader)
		return;
	// Stray end tags and headers are ignored. A text or comment node passes this test, and the
	// loop below then picks up the tags that follow it.
	const io::EXML_NODE nodeType = reader->getNodeType();
	if (nodeType == io::EXN_NONE || nodeType == io::EXN_UNKNOWN || nodeType == io::EXN_ELEMENT_END)
		return;

	IGUIElement* node = nullptr;
	if (!parent && std::wcscmp(reader->getNodeName(), GUIEnvironmentTag) == 0)
		node = this;
	else if (std::wcscmp(reader->getNodeName(), GUIElementTag) == 0)
	{
		// Narrows the type name by keeping the low byte of each character. ASCII names come
		// through unchanged, while U+0141 would turn into 0x41, an "A".
		core::stringc type;
		if (const wchar_t* t = reader->getAttributeValue(GUIElementTypeAttribute))
			for (const wchar_t* c = t; *c; ++c)
				type += static_cast<char>(*c & 0xFF);
		node = addGUIElement(type.c_str(), parent);
		if (!node)
			os::Printer::log("Could not create GUI element of unknown type", type.c_str(), ELL_INFORMATION);
	}

	// What the file does to an element may take it out of the tree (a modal
	// screen goes with its last child): it lives until its contents are read.
	struct Hold
	{
		IGUIElement* Element;
		// Releases the element on both ways out, the return at the closing tag and the end of the
		// input. The root is excluded, since it needs no hold.
		~Hold()
		{
			if (Element)
				Element->drop();
		}
	} hold{node != this ? node : nullptr};
	if (hold.Element)
		hold.Element->grab();

	while (reader->read())
	{
		const io::EXML_NODE t = reader->getNodeType();
		if (t == io::EXN_ELEMENT)
		{
			const wchar_t* name = reader->getNodeName();
			if (std::wcscmp(name, L"attributes") == 0)
			{
				// The block is read even when no element could be created, which moves the reader
				// past it; the values are then discarded.
				io::IAttributes* attr = FileSystem->createEmptyAttributes(Driver);
				attr->read(reader, true);
				if (node)
					node->deserializeAttributes(attr);
				attr->drop();
			}
			else if (std::wcscmp(name, GUIElementTag) == 0 || std::wcscmp(name, GUIEnvironmentTag) == 0)
			{
				// Keeps the recursion bounded. Depth counts from 0, so a call at depth 62 may
				// still open one at 63, and one at 63 skips what lies deeper.
				if (depth + 1 < MaxGUIFileDepth)
					readGUIElement(reader, node, depth + 1);
				else
				{
					os::Printer::log("GUI file nests elements too deeply; the deeper ones are skipped",
					                 ELL_ERROR);
					// Skip the element with everything inside it.
					if (!reader->isEmptyElement())
					{
						// Counts open tags until the skipped element's own end. An inner element
						// raises the count to 2, its end tag brings it back to 1, and the outer
						// end tag to 0. Empty elements have no end tag and so are not counted.
						u32 open = 1;
						while (open && reader->read())
						{
							if (reader->getNodeType() == io::EXN_ELEMENT && !reader->isEmptyElement())
								++open;
							else if (reader->getNodeType() == io::EXN_ELEMENT_END)
								--open;
						}
					}
				}
			}
			else
			{
				// Only a notice is logged: the loop carries on with the contents of the unknown
				// element as if its tag were not there.
				core::stringc hint;
				for (const wchar_t* c = name; *c; ++c)
					hint += static_cast<char>(*c & 0xFF);
				os::Printer::log("Found unknown element in zov GUI file", hint.c_str(), ELL_INFORMATION);
			}
		}
		else if (t == io::EXN_ELEMENT_END)
		{
			// Elements saved by writeGUIElement have closing tags, and each nested call consumes
			// its own. The one seen here therefore closes the element this call is reading.
			const wchar_t* name = reader->getNodeName();
			if (std::wcscmp(name, GUIElementTag) == 0 || std::wcscmp(name, GUIEnvironmentTag) == 0)
				return;
		}
	}
}
} // namespace zov::gui
