/*
 * Defines the abstract interface through which widgets get their shared look, and the enums that
 * index it. A widget passes an enum value to a getter for a colour, size, text, font or icon
 * number, and calls the draw functions with itself, a rectangle and an optional clip rectangle.
 * The matching setters change the same entries, so one skin object serves many widgets. Apart from
 * the destructor and getType, everything is pure virtual, and storage, bounds checks and reference
 * handling belong to the implementing class.
 */
#pragma once

// The look of the whole GUI: colours, sizes, default texts, icon sprites and
// fonts that widgets ask for, and the 3D panes, frames and icons it draws.
#include "core/rect.h"
#include "gui/EGUIElementTypes.h"
#include "io/IAttributeExchangingObject.h"
#include "video/SColor.h"

namespace zov::gui
{
// Forward declarations are enough because only pointers to these classes appear here; code that
// calls into them must include their own headers.
class IGUIElement;
class IGUIFont;
class IGUISpriteBank;

// The numbers follow the order of GUISkinTypeNames, so a new kind needs its name at the same place
// in that table.
enum EGUI_SKIN_TYPE : s32
{
	EGST_WINDOWS_CLASSIC = 0,
	EGST_WINDOWS_METALLIC,
	EGST_BURNING_SKIN,
	EGST_UNKNOWN,
	EGST_COUNT
};
// "windowsClassic", "windowsMetallic", "burning", "unknown", then null.
extern const char* const GUISkinTypeNames[];

// Values run without gaps from 0, so EGDC_COUNT is 21 and can size an array with one slot per
// colour. It is not a colour itself.
enum EGUI_DEFAULT_COLOR : s32
{
	EGDC_3D_DARK_SHADOW = 0,
	EGDC_3D_SHADOW,
	EGDC_3D_FACE,
	EGDC_3D_HIGH_LIGHT,
	EGDC_3D_LIGHT,
	EGDC_ACTIVE_BORDER,
	EGDC_ACTIVE_CAPTION,
	EGDC_APP_WORKSPACE,
	EGDC_BUTTON_TEXT,
	EGDC_GRAY_TEXT,
	EGDC_HIGH_LIGHT,
	EGDC_HIGH_LIGHT_TEXT,
	EGDC_INACTIVE_BORDER,
	EGDC_INACTIVE_CAPTION,
	EGDC_TOOLTIP,
	EGDC_TOOLTIP_BACKGROUND,
	EGDC_SCROLLBAR,
	EGDC_WINDOW,
	EGDC_WINDOW_SYMBOL,
	EGDC_ICON,
	EGDC_ICON_HIGH_LIGHT,
	EGDC_COUNT
};
// Declared without a length, so sizeof cannot be applied to it through this header.
extern const char* const GUISkinColorNames[];

enum EGUI_DEFAULT_SIZE : s32
{
	EGDS_SCROLLBAR_SIZE = 0,
	EGDS_MENU_HEIGHT,
	EGDS_WINDOW_BUTTON_WIDTH,
	EGDS_CHECK_BOX_WIDTH,
	EGDS_MESSAGE_BOX_WIDTH,
	EGDS_MESSAGE_BOX_HEIGHT,
	EGDS_BUTTON_WIDTH,
	EGDS_BUTTON_HEIGHT,
	EGDS_TEXT_DISTANCE_X,
	EGDS_TEXT_DISTANCE_Y,
	// The room a menu bar item takes beyond its text, both sides together.
	EGDS_MENU_ITEM_SPACE,
	// Equals 11, since the last size above is 10. Unlike colours, texts and icons, the sizes have
	// no name table declared here.
	EGDS_COUNT
};

enum EGUI_DEFAULT_TEXT : s32
{
	EGDT_MSG_BOX_OK = 0,
	EGDT_MSG_BOX_CANCEL,
	EGDT_MSG_BOX_YES,
	EGDT_MSG_BOX_NO,
	EGDT_WINDOW_CLOSE,
	EGDT_WINDOW_MAXIMIZE,
	EGDT_WINDOW_MINIMIZE,
	EGDT_WINDOW_RESTORE,
	EGDT_COUNT
};
extern const char* const GUISkinTextNames[];

// These are roles, not sprite numbers: setIcon ties a role to a number, and getIcon gives that
// number back.
enum EGUI_DEFAULT_ICON : s32
{
	EGDI_WINDOW_MAXIMIZE = 0,
	EGDI_WINDOW_RESTORE,
	EGDI_WINDOW_CLOSE,
	EGDI_WINDOW_MINIMIZE,
	EGDI_WINDOW_RESIZE,
	EGDI_CURSOR_UP,
	EGDI_CURSOR_DOWN,
	EGDI_CURSOR_LEFT,
	EGDI_CURSOR_RIGHT,
	EGDI_MENU_MORE,
	EGDI_CHECK_BOX_CHECKED,
	EGDI_DROP_DOWN,
	EGDI_SMALL_CURSOR_UP,
	EGDI_SMALL_CURSOR_DOWN,
	EGDI_RADIO_BUTTON_CHECKED,
	EGDI_MORE_LEFT,
	EGDI_MORE_RIGHT,
	EGDI_MORE_UP,
	EGDI_MORE_DOWN,
	EGDI_EXPAND,
	EGDI_COLLAPSE,
	EGDI_FILE,
	EGDI_DIRECTORY,
	EGDI_COUNT
};
extern const char* const GUISkinIconNames[];

// EGDF_DEFAULT is the entry getFont and setFont use when the caller names none.
enum EGUI_DEFAULT_FONT : s32
{
	EGDF_DEFAULT = 0,
	EGDF_BUTTON,
	EGDF_WINDOW,
	EGDF_MENU,
	EGDF_TOOLTIP,
	EGDF_COUNT
};

class IGUISkin : public virtual io::IAttributeExchangingObject
{
public:
	~IGUISkin() override = default;

	virtual video::SColor getColor(EGUI_DEFAULT_COLOR color) const = 0;
	virtual void setColor(EGUI_DEFAULT_COLOR which, video::SColor newColor) = 0;
	virtual s32 getSize(EGUI_DEFAULT_SIZE size) const = 0;
	virtual const wchar_t* getDefaultText(EGUI_DEFAULT_TEXT text) const = 0;
	virtual void setDefaultText(EGUI_DEFAULT_TEXT which, const wchar_t* newText) = 0;
	virtual void setSize(EGUI_DEFAULT_SIZE which, s32 size) = 0;
	virtual IGUIFont* getFont(EGUI_DEFAULT_FONT which = EGDF_DEFAULT) const = 0;
	// The font comes first here, whereas setColor, setSize and setDefaultText take the entry
	// first.
	virtual void setFont(IGUIFont* font, EGUI_DEFAULT_FONT which = EGDF_DEFAULT) = 0;
	virtual IGUISpriteBank* getSpriteBank() const = 0;
	// Icon numbers refer to sprites of a bank, so after a change of bank they need to fit the new
	// one.
	virtual void setSpriteBank(IGUISpriteBank* bank) = 0;
	virtual u32 getIcon(EGUI_DEFAULT_ICON icon) const = 0;
	virtual void setIcon(EGUI_DEFAULT_ICON icon, u32 index) = 0;
	virtual void draw3DButtonPaneStandard(IGUIElement* element, const core::rect<s32>& rect,
	                                      const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw3DButtonPanePressed(IGUIElement* element, const core::rect<s32>& rect,
	                                     const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw3DSunkenPane(IGUIElement* element, video::SColor bgcolor, bool flat, bool fillBackGround,
	                              const core::rect<s32>& rect, const core::rect<s32>* clip = nullptr) = 0;
	// Returns the title-bar rectangle.
	virtual core::rect<s32> draw3DWindowBackground(IGUIElement* element, bool drawTitleBar,
	                                               video::SColor titleBarColor, const core::rect<s32>& rect,
	                                               const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw3DMenuPane(IGUIElement* element, const core::rect<s32>& rect,
	                            const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw3DToolBar(IGUIElement* element, const core::rect<s32>& rect,
	                           const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw3DTabButton(IGUIElement* element, bool active, const core::rect<s32>& rect,
	                             const core::rect<s32>* clip = nullptr,
	                             EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) = 0;
	// To pass an alignment a caller must also spell out tabHeight, where -1 is the value used when
	// none is given.
	virtual void draw3DTabBody(IGUIElement* element, bool border, bool background,
	                           const core::rect<s32>& rect, const core::rect<s32>* clip = nullptr,
	                           s32 tabHeight = -1, EGUI_ALIGNMENT alignment = EGUIA_UPPERLEFT) = 0;
	// Draws the icon's sprite centred on the position.
	virtual void drawIcon(IGUIElement* element, EGUI_DEFAULT_ICON icon, const core::position2d<s32>& position,
	                      u32 starttime = 0, u32 currenttime = 0, bool loop = false,
	                      const core::rect<s32>* clip = nullptr) = 0;
	virtual void draw2DRectangle(IGUIElement* element, const video::SColor& color, const core::rect<s32>& pos,
	                             const core::rect<s32>* clip = nullptr) = 0;
	// Not pure, so a skin that does not override it reports EGST_UNKNOWN.
	virtual EGUI_SKIN_TYPE getType() const { return EGST_UNKNOWN; }
};
} // namespace zov::gui
