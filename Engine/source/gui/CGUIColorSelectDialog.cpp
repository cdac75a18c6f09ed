#include "gui/CGUIColorSelectDialog.h"

#include "GUIDialogParts.h"
#include "gui/CGUIColorRing.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEditBox.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIScrollBar.h"
#include "gui/IGUISkin.h"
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
	IGUISkin* skin = Environment->getSkin();
	const s32 b = captionButtonSize(skin);
	const s32 w = DialogWidth;

	CloseButton = addCaptionButton(Environment, this, core::rect<s32>(w - b - 4, 3, w - 4, 3 + b),
	                               EGDT_WINDOW_CLOSE, L"Close", EGDI_WINDOW_CLOSE);
	OKButton =
	    addDialogButton(Environment, this, core::rect<s32>(w - 80, 30, w - 10, 50), EGDT_MSG_BOX_OK, L"OK");
	CancelButton = addDialogButton(Environment, this, core::rect<s32>(w - 80, 55, w - 10, 75),
	                               EGDT_MSG_BOX_CANCEL, L"Cancel");
	CloseButton->grab();
	OKButton->grab();
	CancelButton->grab();

	if (video::IVideoDriver* driver = Environment->getVideoDriver())
	{
		RingTexture = driver->findTexture(RingTextureName);
		if (!RingTexture)
			buildColorRing(core::dimension2d<s32>(128, 128), 1);
	}
	RingImage = Environment->addImage(RingTexture, core::position2d<s32>(20, 20), true, this, -1, nullptr);
	RingImage->setSubElement(true);
	RingImage->grab();

	for (const RowTemplate& t : Template)
	{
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
		bar->setMax(t.Upper - t.Lower);
		bar->setSmallStep(1);
		edit->grab();
		bar->grab();
		Battery.push_back({edit, bar, t.Lower});
	}

	bringToFront(CancelButton);
	bringToFront(OKButton);
}

CGUIColorSelectDialog::~CGUIColorSelectDialog()
{
	for (IGUIElement* e : {static_cast<IGUIElement*>(CloseButton), static_cast<IGUIElement*>(OKButton),
	                       static_cast<IGUIElement*>(CancelButton)})
		if (e)
			e->drop();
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
	const bool mipmaps = driver->getOption(video::EDO_CREATE_MIPMAPS);
	driver->setOption(video::EDO_CREATE_MIPMAPS, false);
	RingTexture = driver->addTexture(RingTextureName, image);
	image->drop();
	driver->setOption(video::EDO_CREATE_MIPMAPS, mipmaps);
}

bool CGUIColorSelectDialog::passOn(const SEvent& event)
{
	return Parent ? Parent->OnEvent(event) : false;
}

bool CGUIColorSelectDialog::OnEvent(const SEvent& event)
{
	if (!IsEnabled)
		return passOn(event);

	if (event.EventType == EET_GUI_EVENT)
	{
		const IGUIElement* caller = event.GUIEvent.Caller;
		switch (event.GUIEvent.EventType)
		{
		case GUIEV_ELEMENT_FOCUS_LOST:
			Drag.stop();
			break;
		case GUIEV_BUTTON_CLICKED:
			if (caller && (caller == CloseButton || caller == CancelButton))
				return reportAndRemove(this, GUIEV_FILE_DIALOG_CANCELLED);
			if (caller && caller == OKButton)
				return reportAndRemove(this, GUIEV_FILE_SELECTED);
			break;
		case GUIEV_SCROLL_BAR_CHANGED:
			for (const Row& row : Battery)
				if (row.Bar == caller)
					row.Edit->setText(core::stringw(row.Bar->getPos() + row.Lower).c_str());
			return true;
		default:
			break;
		}
		return passOn(event);
	}

	if (event.EventType == EET_MOUSE_INPUT_EVENT)
	{
		const core::position2d<s32> pointer(event.MouseInput.X, event.MouseInput.Y);
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
			Drag.start(pointer);
			Environment->setFocus(this);
			return true;
		case EMIE_LMOUSE_LEFT_UP:
			Drag.stop();
			Environment->removeFocus(this);
			return true;
		case EMIE_MOUSE_MOVED:
			if (Drag.isDragging())
			{
				Drag.follow(this, pointer);
				return true;
			}
			break;
		default:
			break;
		}
	}
	return passOn(event);
}

void CGUIColorSelectDialog::draw()
{
	if (!IsVisible)
		return;
	drawDialogFrame(Environment, this, Text, 2, 0);
	IGUIElement::draw();
}
} // namespace zov::gui
