#include "gui/CGUIFileOpenDialog.h"

#include "GUIDialogParts.h"
#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIListBox.h"
#include "gui/IGUISkin.h"
#include "gui/IGUIStaticText.h"
#include "io/IFileList.h"
#include "io/IFileSystem.h"

namespace zov::gui
{
namespace
{
constexpr s32 DialogWidth = 350;
constexpr s32 DialogHeight = 250;
} // namespace

CGUIFileOpenDialog::CGUIFileOpenDialog(const wchar_t* title, IGUIEnvironment* environment,
                                       IGUIElement* parent, s32 id)
    : IGUIFileOpenDialog(environment, parent, id, centredIn(parent, DialogWidth, DialogHeight))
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

	FileBox = Environment->addListBox(core::rect<s32>(10, 55, w - 90, 230), this, -1, true);
	FileBox->setSubElement(true);
	FileBox->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);

	FileNameText = Environment->addStaticText(nullptr, core::rect<s32>(10, 30, w - 90, 50), true, false, this,
	                                          -1, false);
	FileNameText->setSubElement(true);
	FileNameText->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);

	CloseButton->grab();
	OKButton->grab();
	CancelButton->grab();
	FileBox->grab();
	FileNameText->grab();

	FileSystem = Environment->getFileSystem();
	if (FileSystem)
		FileSystem->grab();

	setTabGroup(true);
	fillListBox();
}

CGUIFileOpenDialog::~CGUIFileOpenDialog()
{
	for (IGUIElement* e : {static_cast<IGUIElement*>(CloseButton), static_cast<IGUIElement*>(OKButton),
	                       static_cast<IGUIElement*>(CancelButton), static_cast<IGUIElement*>(FileBox),
	                       static_cast<IGUIElement*>(FileNameText)})
		if (e)
			e->drop();
	if (FileSystem)
		FileSystem->drop();
	if (FileList)
		FileList->drop();
}

void CGUIFileOpenDialog::fillListBox()
{
	IGUISkin* skin = Environment->getSkin();
	if (!FileSystem || !FileBox || !skin)
		return;
	if (FileList)
		FileList->drop();
	FileBox->clear();
	FileList = FileSystem->createFileList();
	const s32 fileIcon = static_cast<s32>(skin->getIcon(EGDI_FILE));
	const s32 folderIcon = static_cast<s32>(skin->getIcon(EGDI_DIRECTORY));
	const u32 count = FileList ? FileList->getFileCount() : 0;
	for (u32 i = 0; i < count; ++i)
	{
		const core::stringw name(FileList->getFileName(i));
		FileBox->addItem(name.c_str(), FileList->isDirectory(i) ? folderIcon : fileIcon);
	}
	const core::stringw path(FileSystem->getWorkingDirectory());
	FileNameText->setText(path.c_str());
}

core::stringw CGUIFileOpenDialog::fullName(s32 index) const
{
	return index >= 0 ? core::stringw(FileList->getFullFileName(static_cast<u32>(index))) : core::stringw();
}

bool CGUIFileOpenDialog::passOn(const SEvent& event)
{
	return Parent ? Parent->OnEvent(event) : false;
}

bool CGUIFileOpenDialog::OnEvent(const SEvent& event)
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
			if (caller && caller == OKButton && FileName.size())
				return reportAndRemove(this, GUIEV_FILE_SELECTED);
			break;
		case GUIEV_LISTBOX_CHANGED:
			if (FileList && FileSystem)
			{
				const s32 i = FileBox->getSelected();
				const bool folder = i >= 0 && FileList->isDirectory(static_cast<u32>(i));
				FileName = folder ? core::stringw() : fullName(i);
			}
			break;
		case GUIEV_LISTBOX_SELECTED_AGAIN:
			if (FileList && FileSystem)
			{
				const s32 i = FileBox->getSelected();
				if (i >= 0 && FileList->isDirectory(static_cast<u32>(i)))
				{
					FileSystem->changeWorkingDirectoryTo(FileList->getFileName(static_cast<u32>(i)));
					fillListBox();
					FileName = core::stringw();
					break;
				}
				FileName = fullName(i);
				return true;
			}
			break;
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
			return true;
		case EMIE_MOUSE_MOVED:
			if (Drag.isDragging())
			{
				Drag.follow(this, pointer);
				return true;
			}
			break;
		case EMIE_MOUSE_WHEEL:
			return FileBox->OnEvent(event);
		default:
			break;
		}
	}
	return passOn(event);
}

void CGUIFileOpenDialog::draw()
{
	if (!IsVisible)
		return;
	drawDialogFrame(Environment, this, Text, 2, 0);
	IGUIElement::draw();
}
} // namespace zov::gui
