/*
 * Stores the colors, sizes, texts, icons, fonts and sprite bank of a GUI theme and paints the
 * standard panes with them. The constructor loads one of two default sets, after which
 * bounds-checked getters and setters give access to the tables. The pane methods build their
 * bevels from overlapping rectangles, so the order of the fills decides which edge stays visible.
 * They paint through fill, gradient and faceFill, which use Driver without a test, so the public
 * drawing methods return early when there is no driver. Saving and loading pair the tables with
 * the name arrays by index.
 */
#include "gui/CGUISkin.h"

#include "ReplaceHeld.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISpriteBank.h"
#include "io/IAttributes.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
const char* const GUISkinTypeNames[] = {"windowsClassic", "windowsMetallic", "burning", "unknown", nullptr};

// Entry i is the attribute name of color i, so the order has to follow EGUI_DEFAULT_COLOR.
// Changing a string changes the key under which saved skins are looked up. The closing null lets
// readers find the end without a count.
const char* const GUISkinColorNames[] = {
    "3DDarkShadow",      "3DShadow",      "3DFace",         "3DHighlight",     "3DLight",
    "ActiveBorder",      "ActiveCaption", "AppWorkspace",   "ButtonText",      "GrayText",
    "Highlight",         "HighlightText", "InactiveBorder", "InactiveCaption", "ToolTip",
    "ToolTipBackground", "ScrollBar",     "Window",         "WindowSymbol",    "Icon",
    "IconHighlight",     nullptr};

const char* const GUISkinTextNames[] = {"MessageBoxOkay",       "MessageBoxCancel",    "MessageBoxYes",
                                        "MessageBoxNo",         "WindowButtonClose",   "WindowButtonMaximize",
                                        "WindowButtonMinimize", "WindowButtonRestore", nullptr};

// Has to stay in step with EGUI_DEFAULT_ICON and with DefaultIcons below, which are indexed by the
// same number.
const char* const GUISkinIconNames[] = {"windowMaximize", "windowRestore",   "windowClose",
                                        "windowMinimize", "windowResize",    "cursorUp",
                                        "cursorDown",     "cursorLeft",      "cursorRight",
                                        "menuMore",       "checkBoxChecked", "dropDown",
                                        "smallCursorUp",  "smallCursorDown", "radioButtonChecked",
                                        "moreLeft",       "moreRight",       "moreUp",
                                        "moreDown",       "expand",          "collapse",
                                        "file",           "directory",       nullptr};

namespace
{
// Has no closing null, unlike the arrays above; it is walked by EGDS_COUNT alone.
const char* const SizeNames[EGDS_COUNT] = {"ScrollBarSize", "MenuHeight",      "WindowButtonWidth",
                                           "CheckBoxWidth", "MessageBoxWidth", "MessageBoxHeight",
                                           "ButtonWidth",   "ButtonHeight",    "TextDistanceX",
                                           "TextDistanceY", "MenuItemSpace"};

const u32 ClassicColors[EGDC_COUNT] = {0x65323232, 0x65828282, 0x65D2D2D2, 0x65FFFFFF, 0x65D2D2D2, 0x65100E73,
                                       0xC8FFFFFF, 0x65646464, 0xF00A0A0A, 0xF0828282, 0x6508246B, 0xF0FFFFFF,
                                       0x65A5A5A5, 0x65D2D2D2, 0xC8000000, 0xC8FFFFE1, 0x65E6E6E6, 0x65FFFFFF,
                                       0xC80A0A0A, 0xC8FFFFFF, 0xC808246B};
const u32 BurningColors[EGDC_COUNT] = {0x60767982, 0x50E4E8F1, 0xC0CBD2D9, 0x40C7CCDC, 0x802E313A, 0x80404040,
                                       0xF0D0D0D0, 0xC0646464, 0xD0161616, 0x3C141414, 0x6C606060, 0xD0E0E0E0,
                                       0xF0A5A5A5, 0xF0D2D2D2, 0xF00F2033, 0xC0CBD2D9, 0xF0E0E0E0, 0xF0F0F0F0,
                                       0xD0161616, 0xD0161616, 0xD0606060};
const s32 ClassicSizes[EGDS_COUNT] = {14, 30, 15, 18, 500, 200, 80, 30, 2, 0, 20};
const s32 BurningSizes[EGDS_COUNT] = {14, 48, 15, 18, 500, 200, 80, 30, 3, 2, 20};
const wchar_t* const DefaultTexts[EGDT_COUNT] = {L"OK",    L"Cancel",   L"Yes",      L"No",
                                                 L"Close", L"Maximize", L"Minimize", L"Restore"};
// Sprite indices into the sprite bank. Two icons may share a sprite: cursorRight and menuMore both
// use 232.
const u32 DefaultIcons[EGDI_COUNT] = {225, 226, 227, 228, 242, 229, 230, 231, 232, 232, 233, 234,
                                      235, 236, 237, 238, 239, 240, 241, 243, 244, 245, 246};

const video::SColor White(0xFFFFFFFF);
const video::SColor OpaqueBlack(0xFF000000);

// c blended toward o: f = 1 keeps c, f = 0 gives o.
video::SColor blend(video::SColor c, video::SColor o, f32 f)
{
	// All channels are mixed alike: a channel of 200 blended toward 100 with f = 0.4 becomes 0.4 *
	// 200 + 0.6 * 100 = 140.
	return c.getInterpolated(o, f);
}
} // namespace

CGUISkin::CGUISkin(EGUI_SKIN_TYPE type, video::IVideoDriver* driver)
    : Driver(driver), UseGradient(type == EGST_WINDOWS_METALLIC || type == EGST_BURNING_SKIN), Type(type)
{
	// The metallic skin shares the classic tables and differs by its gradients. Any type that is
	// neither classic nor metallic takes the burning tables, but only EGST_BURNING_SKIN itself
	// also gets the burning drawing paths.
	const bool classic = type == EGST_WINDOWS_CLASSIC || type == EGST_WINDOWS_METALLIC;
	for (s32 i = 0; i < EGDC_COUNT; ++i)
		Colors[i] = video::SColor(classic ? ClassicColors[i] : BurningColors[i]);
	for (s32 i = 0; i < EGDS_COUNT; ++i)
		Sizes[i] = classic ? ClassicSizes[i] : BurningSizes[i];
	for (s32 i = 0; i < EGDT_COUNT; ++i)
		Texts[i] = DefaultTexts[i];
	for (s32 i = 0; i < EGDI_COUNT; ++i)
		Icons[i] = DefaultIcons[i];
	// Empty slots must be null, because the destructor and getFont test them before use.
	for (s32 i = 0; i < EGDF_COUNT; ++i)
		Fonts[i] = nullptr;
}

CGUISkin::~CGUISkin()
{
	// The skin holds a reference to each font and to the sprite bank. A font set in two slots is
	// held twice and dropped twice.
	for (IGUIFont* font : Fonts)
		if (font)
			font->drop();
	if (SpriteBank)
		SpriteBank->drop();
}

video::SColor CGUISkin::getColor(EGUI_DEFAULT_COLOR color) const
{
	// The cast turns a negative value into a huge one, -1 into 4294967295, so a single comparison
	// rejects both ends. The other accessors use the same test.
	return static_cast<u32>(color) < EGDC_COUNT ? Colors[color] : video::SColor(0);
}

void CGUISkin::setColor(EGUI_DEFAULT_COLOR which, video::SColor newColor)
{
	if (static_cast<u32>(which) < EGDC_COUNT)
		Colors[which] = newColor;
}

s32 CGUISkin::getSize(EGUI_DEFAULT_SIZE size) const
{
	return static_cast<u32>(size) < EGDS_COUNT ? Sizes[size] : 0;
}

void CGUISkin::setSize(EGUI_DEFAULT_SIZE which, s32 size)
{
	if (static_cast<u32>(which) < EGDS_COUNT)
		Sizes[which] = size;
}

// An index outside the table yields the first text instead of null. The pointer refers to the
// skin's own string, so setting that text again can invalidate it.
const wchar_t* CGUISkin::getDefaultText(EGUI_DEFAULT_TEXT text) const
{
	return static_cast<u32>(text) < EGDT_COUNT ? Texts[text].c_str() : Texts[0].c_str();
}

void CGUISkin::setDefaultText(EGUI_DEFAULT_TEXT which, const wchar_t* newText)
{
	if (static_cast<u32>(which) < EGDT_COUNT)
		Texts[which] = newText;
}

// A slot without a font, or an index outside the table, falls back to the default font. That one
// may be unset too, so callers have to expect null.
IGUIFont* CGUISkin::getFont(EGUI_DEFAULT_FONT which) const
{
	if (static_cast<u32>(which) < EGDF_COUNT && Fonts[which])
		return Fonts[which];
	return Fonts[EGDF_DEFAULT];
}

void CGUISkin::setFont(IGUIFont* font, EGUI_DEFAULT_FONT which)
{
	if (static_cast<u32>(which) >= EGDF_COUNT)
		return;
	// The slot owns a reference that the destructor drops, so the pointer must be exchanged
	// through this helper and not simply assigned.
	replaceHeld(Fonts[which], font);
}

void CGUISkin::setSpriteBank(IGUISpriteBank* bank)
{
	replaceHeld(SpriteBank, bank);
}

u32 CGUISkin::getIcon(EGUI_DEFAULT_ICON icon) const
{
	return static_cast<u32>(icon) < EGDI_COUNT ? Icons[icon] : 0;
}

void CGUISkin::setIcon(EGUI_DEFAULT_ICON icon, u32 index)
{
	if (static_cast<u32>(icon) < EGDI_COUNT)
		Icons[icon] = index;
}

void CGUISkin::fill(video::SColor color, const core::rect<s32>& r, const core::rect<s32>* clip)
{
	Driver->draw2DRectangle(color, r, clip);
}

// The colors belong to the upper left, upper right, lower left and lower right corners. Equal
// pairs therefore give a plain run: a, a, b, b goes from top to bottom and a, b, a, b from left to
// right.
void CGUISkin::gradient(const core::rect<s32>& r, video::SColor lu, video::SColor ru, video::SColor ld,
                        video::SColor rd, const core::rect<s32>* clip)
{
	Driver->draw2DRectangle(r, lu, ru, ld, rd, clip);
}

void CGUISkin::faceFill(const core::rect<s32>& r, const core::rect<s32>* clip)
{
	const video::SColor face = getColor(EGDC_3D_FACE);
	if (!UseGradient)
		fill(face, r, clip);
	else
	{
		// The lower edge keeps 40 percent of the face color and takes 60 percent of the dark
		// shadow.
		const video::SColor lower = blend(face, getColor(EGDC_3D_DARK_SHADOW), 0.4f);
		gradient(r, face, face, lower, lower, clip);
	}
}

void CGUISkin::draw3DButtonPaneStandard(IGUIElement* element, const core::rect<s32>& rect,
                                        const core::rect<s32>* clip)
{
	if (!Driver)
		return;
	if (Type == EGST_BURNING_SKIN)
	{
		// The burning look is a sunken pane one pixel larger on all sides, so it paints outside
		// the rectangle it was given.
		core::rect<s32> r = rect;
		r.UpperLeftCorner -= core::position2d<s32>(1, 1);
		r.LowerRightCorner += core::position2d<s32>(1, 1);
		draw3DSunkenPane(element, blend(getColor(EGDC_WINDOW), White, 0.9f), false, true, r, clip);
		return;
	}
	// Each smaller fill leaves a one pixel edge of the one before. For a rectangle from 0 to 10,
	// dark shadow remains at row and column 9, highlight at row and column 0, shadow at 8, and the
	// face covers 1 to 8, end excluded.
	core::rect<s32> r = rect;
	fill(getColor(EGDC_3D_DARK_SHADOW), r, clip);
	r.LowerRightCorner -= core::position2d<s32>(1, 1);
	fill(getColor(EGDC_3D_HIGH_LIGHT), r, clip);
	r.UpperLeftCorner += core::position2d<s32>(1, 1);
	fill(getColor(EGDC_3D_SHADOW), r, clip);
	r.LowerRightCorner -= core::position2d<s32>(1, 1);
	faceFill(r, clip);
}

void CGUISkin::draw3DButtonPanePressed(IGUIElement*, const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	if (!Driver)
		return;
	// Light and dark edges are swapped against the standard pane, and the face moves by one pixel:
	// for a rectangle from 0 to 10 it covers 2 to 9 instead of 1 to 8. That shift makes the button
	// look pushed in. There is no separate burning variant.
	core::rect<s32> r = rect;
	fill(getColor(EGDC_3D_HIGH_LIGHT), r, clip);
	r.LowerRightCorner -= core::position2d<s32>(1, 1);
	fill(getColor(EGDC_3D_DARK_SHADOW), r, clip);
	r.UpperLeftCorner += core::position2d<s32>(1, 1);
	fill(getColor(EGDC_3D_SHADOW), r, clip);
	r.UpperLeftCorner += core::position2d<s32>(1, 1);
	faceFill(r, clip);
}

// Draws either a single line border (flat) or a two pixel bevel. The meaning of fillBackGround
// depends on that choice: in the flat form it decides whether bgcolor is painted at all, in the
// bevelled form it controls only the highlight underneath, and the inside gets bgcolor either way.
void CGUISkin::draw3DSunkenPane(IGUIElement*, video::SColor bgcolor, bool flat, bool fillBackGround,
                                const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	if (!Driver)
		return;
	const s32 L = rect.UpperLeftCorner.X, T = rect.UpperLeftCorner.Y;
	const s32 R = rect.LowerRightCorner.X, B = rect.LowerRightCorner.Y;
	if (flat)
	{
		if (fillBackGround)
			fill(bgcolor, rect, clip);
		fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L, T, R, T + 1), clip);
		fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L, T, L + 1, B), clip);
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(R - 1, T, R, B), clip);
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, B - 1, R, B), clip);
		return;
	}
	if (fillBackGround)
		fill(getColor(EGDC_3D_HIGH_LIGHT), rect, clip);
	// Seen across a rectangle from 0 to 10, the columns end up as shadow at 0, dark shadow at 1,
	// bgcolor from 2 to 7, light at 8 and, if the highlight was laid down, highlight at 9.
	fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L, T, R - 1, B - 1), clip);
	fill(getColor(EGDC_3D_LIGHT), core::rect<s32>(L + 1, T + 1, R - 1, B - 1), clip);
	fill(getColor(EGDC_3D_DARK_SHADOW), core::rect<s32>(L + 1, T + 1, R - 2, B - 2), clip);
	fill(bgcolor, core::rect<s32>(L + 2, T + 2, R - 2, B - 2), clip);
}

// Draws the raised border shared by windows and menus and returns the area inside it. The border
// is one pixel wide at the left and top but two at the right and bottom, so a 100 by 50 frame at
// the origin returns (1, 1, 98, 48). Callers must have checked Driver.
core::rect<s32> CGUISkin::frameLines(const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	const s32 L = rect.UpperLeftCorner.X, T = rect.UpperLeftCorner.Y;
	const s32 R = rect.LowerRightCorner.X, B = rect.LowerRightCorner.Y;
	fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T, R, T + 1), clip);
	fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T, L + 1, B), clip);
	fill(getColor(EGDC_3D_DARK_SHADOW), core::rect<s32>(R - 1, T, R, B), clip);
	fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(R - 2, T + 1, R - 1, B - 1), clip);
	fill(getColor(EGDC_3D_DARK_SHADOW), core::rect<s32>(L, B - 1, R, B), clip);
	fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L + 1, B - 2, R - 1, B - 1), clip);
	return core::rect<s32>(L + 1, T + 1, R - 2, B - 2);
}

// Paints frame and background and returns the title bar area, which is the same whether or not the
// bar is drawn. Without a driver nothing is measured and the whole rectangle comes back.
core::rect<s32> CGUISkin::draw3DWindowBackground(IGUIElement*, bool drawTitleBar, video::SColor titleBarColor,
                                                 const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	if (!Driver)
		return rect;
	const core::rect<s32> c = frameLines(rect, clip);
	const video::SColor face = getColor(EGDC_3D_FACE);
	if (!UseGradient)
		fill(face, c, clip);
	else if (Type == EGST_BURNING_SKIN)
	{
		const video::SColor top = blend(getColor(EGDC_WINDOW), White, 0.9f);
		const video::SColor bottom = blend(getColor(EGDC_WINDOW), White, 0.8f);
		gradient(c, top, top, bottom, bottom, clip);
	}
	else
		gradient(c, face, face, face, getColor(EGDC_3D_SHADOW), clip);

	// The bar is as high as a window button plus two pixels. With a button width of 15, a window
	// 200 wide at the origin gets (2, 2, 198, 19).
	const core::rect<s32> tb(rect.UpperLeftCorner.X + 2, rect.UpperLeftCorner.Y + 2,
	                         rect.LowerRightCorner.X - 2,
	                         rect.UpperLeftCorner.Y + 4 + getSize(EGDS_WINDOW_BUTTON_WIDTH));
	if (drawTitleBar)
	{
		if (Type == EGST_BURNING_SKIN)
		{
			// The burning title lightens downward, while the other skins darken toward the right,
			// down to 20 percent of the title color. Title bars use a gradient even in skins
			// without UseGradient.
			const video::SColor c2 = blend(titleBarColor, White, 0.8f);
			gradient(tb, titleBarColor, titleBarColor, c2, c2, clip);
		}
		else
		{
			const video::SColor c2 = blend(titleBarColor, OpaqueBlack, 0.2f);
			gradient(tb, titleBarColor, c2, titleBarColor, c2, clip);
		}
	}
	return tb;
}

void CGUISkin::draw3DMenuPane(IGUIElement* element, const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	if (!Driver)
		return;
	if (Type == EGST_BURNING_SKIN)
	{
		core::rect<s32> r = rect;
		// Raises the top by three pixels, and the button pane adds one more on all sides, so a
		// menu given top 20 is painted from 16.
		r.UpperLeftCorner.Y -= 3;
		draw3DButtonPaneStandard(element, r, clip);
		return;
	}
	const core::rect<s32> c = frameLines(rect, clip);
	if (!UseGradient)
		fill(getColor(EGDC_3D_FACE), c, clip);
	else
		gradient(c, getColor(EGDC_3D_FACE), getColor(EGDC_3D_FACE), getColor(EGDC_3D_SHADOW),
		         getColor(EGDC_3D_SHADOW), clip);
}

void CGUISkin::draw3DToolBar(IGUIElement*, const core::rect<s32>& rect, const core::rect<s32>* clip)
{
	if (!Driver)
		return;
	const s32 L = rect.UpperLeftCorner.X, T = rect.UpperLeftCorner.Y;
	const s32 R = rect.LowerRightCorner.X, B = rect.LowerRightCorner.Y;
	fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L, B - 1, R, B), clip);
	// Leaves out the bottom row, which holds the shadow line drawn just before.
	const core::rect<s32> r(L, T, R, B - 1);
	if (!UseGradient)
		fill(getColor(EGDC_3D_FACE), r, clip);
	else if (Type == EGST_BURNING_SKIN)
	{
		video::SColor c1 = getColor(EGDC_3D_FACE);
		video::SColor c2 = getColor(EGDC_3D_SHADOW);
		// Setting the upper four bits lifts the alpha to at least 240 and keeps higher values:
		// 0xC0 becomes 0xF0, 0xF5 stays. This keeps the bar nearly opaque when the skin's colors
		// are translucent. The copies are changed, not the stored colors.
		c1.setAlpha(c1.getAlpha() | 0xF0);
		c2.setAlpha(c2.getAlpha() | 0xF0);
		gradient(rect, c1, c2, c1, c2, clip);
	}
	else
		gradient(r, getColor(EGDC_3D_FACE), getColor(EGDC_3D_FACE), getColor(EGDC_3D_SHADOW),
		         getColor(EGDC_3D_SHADOW), clip);
}

// The unnamed flag is ignored, so active and inactive tabs look alike here. EGUIA_UPPERLEFT stands
// for tabs above their body; any other alignment draws the mirrored form for tabs below it.
void CGUISkin::draw3DTabButton(IGUIElement*, bool, const core::rect<s32>& rect, const core::rect<s32>* clip,
                               EGUI_ALIGNMENT alignment)
{
	if (!Driver)
		return;
	const s32 L = rect.UpperLeftCorner.X, T = rect.UpperLeftCorner.Y;
	const s32 R = rect.LowerRightCorner.X, B = rect.LowerRightCorner.Y;
	if (alignment == EGUIA_UPPERLEFT)
	{
		// The top line stops short of both corners and the right edge starts lower in two steps,
		// which rounds the tab. No line closes the bottom, so the tab opens into its body.
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L + 1, T, R - 2, T + 1), clip);
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T + 1, L + 1, B), clip);
		fill(getColor(EGDC_3D_FACE), core::rect<s32>(L + 1, T + 1, R - 2, B), clip);
		fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(R - 2, T + 1, R - 1, B), clip);
		fill(getColor(EGDC_3D_DARK_SHADOW), core::rect<s32>(R - 1, T + 2, R, B), clip);
	}
	else
	{
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L + 1, B - 1, R - 2, B), clip);
		fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T, L + 1, B - 1), clip);
		// Starts one pixel above the rectangle, so the face reaches into the body over the tab.
		fill(getColor(EGDC_3D_FACE), core::rect<s32>(L + 1, T - 1, R - 2, B - 1), clip);
		fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(R - 2, T - 1, R - 1, B - 1), clip);
		fill(getColor(EGDC_3D_DARK_SHADOW), core::rect<s32>(R - 1, T - 1, R, B - 2), clip);
	}
}

void CGUISkin::draw3DTabBody(IGUIElement*, bool border, bool background, const core::rect<s32>& rect,
                             const core::rect<s32>* clip, s32 tabHeight, EGUI_ALIGNMENT alignment)
{
	if (!Driver)
		return;
	const s32 L = rect.UpperLeftCorner.X, T = rect.UpperLeftCorner.Y;
	const s32 R = rect.LowerRightCorner.X, B = rect.LowerRightCorner.Y;
	// A height of -1 asks for the skin's button height.
	const s32 h = tabHeight == -1 ? getSize(EGDS_BUTTON_HEIGHT) : tabHeight;
	if (border)
	{
		if (alignment == EGUIA_UPPERLEFT)
		{
			// The body begins two pixels past the tabs: with top 0 and a tab height of 30, at row
			// 32. The side facing the tabs gets no border line here.
			fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T + h + 2, L + 1, B), clip);
			fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(R - 1, T + h + 2, R, B), clip);
			fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(L, B - 1, R, B), clip);
		}
		else
		{
			fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T, L + 1, B - h - 2), clip);
			fill(getColor(EGDC_3D_SHADOW), core::rect<s32>(R - 1, T, R, B - h - 2), clip);
			fill(getColor(EGDC_3D_HIGH_LIGHT), core::rect<s32>(L, T, R, T + 1), clip);
		}
	}
	if (background)
	{
		const core::rect<s32> p = alignment == EGUIA_UPPERLEFT
		                              ? core::rect<s32>(L + 1, T + h + 2, R - 1, B - 1)
		                              : core::rect<s32>(L + 1, T - 1, R - 1, B - h - 2);
		if (!UseGradient)
			fill(getColor(EGDC_3D_FACE), p, clip);
		else
			gradient(p, getColor(EGDC_3D_FACE), getColor(EGDC_3D_FACE), getColor(EGDC_3D_SHADOW),
			         getColor(EGDC_3D_SHADOW), clip);
	}
}

void CGUISkin::drawIcon(IGUIElement*, EGUI_DEFAULT_ICON icon, const core::position2d<s32>& position,
                        u32 starttime, u32 currenttime, bool loop, const core::rect<s32>* clip)
{
	// An icon outside the table names no sprite.
	if (!SpriteBank || !Driver || static_cast<u32>(icon) >= EGDI_COUNT)
		return;
	// The stored index is passed on, so setIcon changes what is drawn without touching the
	// callers. The sprite bank does the painting; Driver is only tested above.
	SpriteBank->draw2DSprite(Icons[icon], position, clip, OpaqueBlack, starttime, currenttime, loop, true);
}

void CGUISkin::draw2DRectangle(IGUIElement*, const video::SColor& color, const core::rect<s32>& pos,
                               const core::rect<s32>* clip)
{
	if (Driver)
		fill(color, pos, clip);
}

// Fonts, sprite bank and skin type are not written, so a loaded skin keeps those it was
// constructed with or given since.
void CGUISkin::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions*) const
{
	if (!out)
		return;
	for (s32 i = 0; i < EGDC_COUNT; ++i)
		out->addColor(GUISkinColorNames[i], Colors[i]);
	for (s32 i = 0; i < EGDS_COUNT; ++i)
		out->addInt(SizeNames[i], Sizes[i]);
	for (s32 i = 0; i < EGDT_COUNT; ++i)
		out->addString(GUISkinTextNames[i], Texts[i].c_str());
	for (s32 i = 0; i < EGDI_COUNT; ++i)
		out->addInt(GUISkinIconNames[i], static_cast<s32>(Icons[i]));
}

void CGUISkin::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions*)
{
	if (!in)
		return;
	// The tables are overwritten without asking whether an attribute exists, so a missing name
	// replaces the current entry with whatever the attribute object returns for it.
	for (s32 i = 0; i < EGDC_COUNT; ++i)
		Colors[i] = in->getAttributeAsColor(GUISkinColorNames[i]);
	for (s32 i = 0; i < EGDS_COUNT; ++i)
		Sizes[i] = in->getAttributeAsInt(SizeNames[i]);
	for (s32 i = 0; i < EGDT_COUNT; ++i)
		Texts[i] = in->getAttributeAsStringW(GUISkinTextNames[i]);
	for (s32 i = 0; i < EGDI_COUNT; ++i)
		Icons[i] = static_cast<u32>(in->getAttributeAsInt(GUISkinIconNames[i]));
}
} // namespace zov::gui
