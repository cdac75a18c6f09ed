/*
 * Lets the user browse the file system's working directory in a list box and choose a file. Events
 * of the child elements arrive in OnEvent: a changed selection sets FileName, and selecting a
 * folder again enters it and refills the list through fillListBox. The outcome leaves as a GUI
 * event, either a selected file or a cancelled dialog. The working directory belongs to the shared
 * FileSystem, so browsing here changes it for its other users too.
 */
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
constexpr s32 FileDialogWidth = 350;
constexpr s32 FileDialogHeight = 250;
} // namespace

CGUIFileOpenDialog::CGUIFileOpenDialog(const wchar_t* title, IGUIEnvironment* environment,
                                       IGUIElement* parent, s32 id)
    : IGUIFileOpenDialog(environment, parent, id, centredIn(parent, FileDialogWidth, FileDialogHeight))
{
	Text = title;
	const s32 w = FileDialogWidth;
	Buttons.add(Environment, this, w);

	// With the width of 350 the box spans x 10 to 260, which keeps the right 90 pixels free of it.
	FileBox = Environment->addListBox(core::rect<s32>(10, 55, w - 90, 230), this, -1, true);
	FileBox->setSubElement(true);
	FileBox->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT);

	FileNameText = Environment->addStaticText(nullptr, core::rect<s32>(10, 30, w - 90, 50), true, false, this,
	                                          -1, false);
	FileNameText->setSubElement(true);
	FileNameText->setAlignment(EGUIA_UPPERLEFT, EGUIA_LOWERRIGHT, EGUIA_UPPERLEFT, EGUIA_UPPERLEFT);

	// These references are the dialog's own and are dropped in the destructor, so both pointers
	// stay valid however the element tree treats the children.
	FileBox->grab();
	FileNameText->grab();

	FileSystem = Environment->getFileSystem();
	if (FileSystem)
		FileSystem->grab();

	setTabGroup(true);
	// Comes last because it needs the list box, the path text and the file system.
	fillListBox();
}

CGUIFileOpenDialog::~CGUIFileOpenDialog()
{
	if (FileBox)
		FileBox->drop();
	if (FileNameText)
		FileNameText->drop();
	if (FileSystem)
		FileSystem->drop();
	if (FileList)
		FileList->drop();
}

void CGUIFileOpenDialog::fillListBox()
{
	IGUISkin* skin = Environment->getSkin();
	// Returning here leaves the old FileList and the shown entries untouched.
	if (!FileSystem || !FileBox || !skin)
		return;
	if (FileList)
		FileList->drop();
	FileBox->clear();
	FileList = FileSystem->createFileList();
	const s32 fileIcon = static_cast<s32>(skin->getIcon(EGDI_FILE));
	const s32 folderIcon = static_cast<s32>(skin->getIcon(EGDI_DIRECTORY));
	// A failed listing gives an empty box, but the path below is still updated.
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
	// A negative index means no selection and gives an empty name. Otherwise FileList must be set,
	// which the callers check first.
	return index >= 0 ? core::stringw(FileList->getFullFileName(static_cast<u32>(index))) : core::stringw();
}

bool CGUIFileOpenDialog::OnEvent(const SEvent& event)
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
			if (Buttons.cancels(caller))
				return reportAndRemove(this, GUIEV_FILE_DIALOG_CANCELLED);
			// Without a chosen file the accept button does nothing and the dialog stays open.
			if (Buttons.accepts(caller) && FileName.size())
				return reportAndRemove(this, GUIEV_FILE_SELECTED);
			break;
		case GUIEV_LISTBOX_CHANGED:
			if (FileList && FileSystem)
			{
				const s32 i = FileBox->getSelected();
				const bool folder = i >= 0 && FileList->isDirectory(static_cast<u32>(i));
				// A folder clears the name, so it can't be accepted as a file.
				FileName = folder ? core::stringw() : fullName(i);
			}
			break;
		case GUIEV_LISTBOX_SELECTED_AGAIN:
			if (FileList && FileSystem)
			{
				const s32 i = FileBox->getSelected();
				if (i >= 0 && FileList->isDirectory(static_cast<u32>(i)))
				{
					// The name is read from the current FileList, so this must run before
					// fillListBox drops that list.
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
		return IGUIElement::OnEvent(event);
	}

	if (event.EventType == EET_MOUSE_INPUT_EVENT)
	{
		if (Drag.onMouse(this, event.MouseInput))
		{
			if (event.MouseInput.Event == EMIE_LMOUSE_PRESSED_DOWN)
				Environment->setFocus(this);
			return true;
		}
		// Turning the wheel anywhere over the dialog scrolls the list.
		if (event.MouseInput.Event == EMIE_MOUSE_WHEEL)
			return FileBox->OnEvent(event);
	}
	return IGUIElement::OnEvent(event);
}

void CGUIFileOpenDialog::draw()
{
	if (!IsVisible)
		return;
	drawDialogFrame(Environment, this, Text, 2, 0);
	IGUIElement::draw();
}
} // namespace zov::gui
