/*
 * Implements a dialog with a colour ring picture, one row of controls per channel, and OK and
 * Cancel buttons. The constructor lays the rows out from Template and keeps each edit box and
 * scroll bar pair in Battery. When a bar moves, OnEvent finds its row there and writes the value
 * into the edit box. The buttons report to the parent and remove the dialog, while mouse events go
 * to Drag first so that the window can be moved.
 */
#include "gui/CGUIColorSelectDialog.h"

#include "GUIDialogParts.h"
#include "gui/CGUIColorRing.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIScrollBar.h"
#include "gui/IGUIStaticText.h"
#include "video/EDriverOptions.h"
#include "video/IImage.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
namespace
{
constexpr s32 DialogWidth = 350;
constexpr s32 DialogHeight = 300;
const char* const RingTextureName = "#colorring";

// One row of controls: captions, start text, position and value range. A null After means no unit
// label.
struct RowTemplate
{
	const wchar_t* Before;
	const wchar_t* Initial;
	const wchar_t* After;
	s32 X, Y;
	s32 Lower, Upper;
};

const RowTemplate Template[] = {
    {L"A:", L"0", nullptr, 20, 165, 0, 255},    {L"R:", L"0", nullptr, 20, 205, 0, 255},
    {L"G:", L"0", nullptr, 20, 230, 0, 255},    {L"B:", L"0", nullptr, 20, 255, 0, 255},
    {L"H:", L"0", L"\u00B0", 180, 205, 0, 360}, {L"S:", L"0", L"%", 180, 230, 0, 100},
    {L"L:", L"0", L"%", 180, 255, 0, 100},
};
} // namespace

CGUIColorSelectDialog::CGUIColorSelectDialog(const wchar_t* title, IGUIEnvironment* environment,
                                             IGUIElement* parent, s32 id)
    : IGUIColorSelectDialog(environment, parent, id, centredIn(parent, DialogWidth, DialogHeight))
{
	Text = title;
	Buttons.add(Environment, this, DialogWidth);

	if (video::IVideoDriver* driver = Environment->getVideoDriver())
	{
		// The texture is shared by name, so a later dialog with the same driver finds the ring
		// instead of painting it again.
		RingTexture = driver->findTexture(RingTextureName);
		if (!RingTexture)
			buildColorRing(core::dimension2d<s32>(128, 128), 1);
	}
	RingImage = Environment->addImage(RingTexture, core::position2d<s32>(20, 20), true, this, -1, nullptr);
	RingImage->setSubElement(true);
	// The dialog keeps its own reference to the ring image, as to the edit boxes and bars below,
	// so these pointers stay valid until the destructor drops them.
	RingImage->grab();

	for (const RowTemplate& t : Template)
	{
		// For x = 180 the label spans 180 to 195, the edit box 195 to 230, the unit 232 to 247 and
		// the bar 250 to 310, which fits into the dialog's width of 350.
		const s32 x = t.X, y = t.Y;
		Environment
		    ->addStaticText(t.Before, core::rect<s32>(x, y, x + 15, y + 20), false, false, this, -1, false)
		    ->setSubElement(true);
		if (t.After)
			Environment
			    ->addStaticText(t.After, core::rect<s32>(x + 52, y, x + 67, y + 20), false, false, this, -1,
			                    false)
			    ->setSubElement(true);
		IGUIEditBox* edit =
		    Environment->addEditBox(t.Initial, core::rect<s32>(x + 15, y, x + 50, y + 20), true, this, -1);
		edit->setSubElement(true);
		IGUIScrollBar* bar =
		    Environment->addScrollBar(true, core::rect<s32>(x + 70, y + 4, x + 130, y + 16), this, -1);
		bar->setSubElement(true);
		// The bar counts from 0, so its maximum is the size of the range; OnEvent adds Lower back
		// for the text.
		bar->setMax(t.Upper - t.Lower);
		bar->setSmallStep(1);
		edit->grab();
		bar->grab();
		Battery.push_back({edit, bar, t.Lower});
	}

	// The buttons were added before the other controls, so they are raised last, OK ending on top.
	bringToFront(Buttons.getCancel());
	bringToFront(Buttons.getOK());
}

CGUIColorSelectDialog::~CGUIColorSelectDialog()
{
	for (const Row& row : Battery)
	{
		row.Edit->drop();
		row.Bar->drop();
	}
	if (RingImage)
		RingImage->drop();
}

void CGUIColorSelectDialog::buildColorRing(const core::dimension2d<s32>& size, s32 supersample)
{
	video::IVideoDriver* driver = Environment->getVideoDriver();
	video::IImage* image = driver ? CGUIColorRing::paint(size, supersample) : nullptr;
	if (!image)
		return;
	// The mipmap option belongs to the driver and affects other textures too, so it is saved,
	// switched off for the ring and put back.
	const bool mipmaps = driver->getOption(video::EDO_CREATE_MIPMAPS);
	driver->setOption(video::EDO_CREATE_MIPMAPS, false);
	RingTexture = driver->addTexture(RingTextureName, image);
	// paint hands over a reference, which is released once the texture exists.
	image->drop();
	driver->setOption(video::EDO_CREATE_MIPMAPS, mipmaps);
}

bool CGUIColorSelectDialog::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return IGUIElement::OnEvent(event);

	if (event.EventType == EET_GUI_EVENT)
	{
		const IGUIElement* caller = event.GUIEvent.Caller;
		switch (event.GUIEvent.EventType)
		{
		case GUIEV_ELEMENT_FOCUS_LOST:
			Drag.stop();
			break;
		case GUIEV_BUTTON_CLICKED:
			// Both buttons use the file dialog's event types, so a parent has to listen for those.
			if (Buttons.cancels(caller))
				return reportAndRemove(this, GUIEV_FILE_DIALOG_CANCELLED);
			if (Buttons.accepts(caller))
				return reportAndRemove(this, GUIEV_FILE_SELECTED);
			break;
		case GUIEV_SCROLL_BAR_CHANGED:
			// Position 40 in a row with Lower 0 writes "40". A bar that is not in Battery changes
			// nothing, yet its event is consumed as well.
			for (const Row& row : Battery)
				if (row.Bar == caller)
					row.Edit->setText(core::stringw(row.Bar->getPos() + row.Lower).c_str());
			return true;
		default:
			break;
		}
		return IGUIElement::OnEvent(event);
	}

	if (event.EventType == EET_MOUSE_INPUT_EVENT && Drag.onMouse(this, event.MouseInput))
	{
		// The dialog holds the focus from mouse press to release; losing it earlier ends the drag
		// in the case above.
		if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
			Environment->setFocus(this);
		else if (event.MouseInput.Event == EMIE_LMOUSE_LEFT_UP)
			Environment->removeFocus(this);
		return true;
	}
	return IGUIElement::OnEvent(event);
}

void CGUIColorSelectDialog::draw()
{
	if (!IsVisible)
		return;
	drawDialogFrame(Environment, this, Text, 2, 0);
	IGUIElement::draw();
}
} // namespace zov::gui
