#pragma once

// The GUI's file-open dialog: lists the working folder, enters a folder chosen
// twice, and reports the file chosen with OK (or a cancellation) to its parent
// before removing itself. Entering folders changes the process's working folder.
#include "gui/CGUIDialogButtons.h"
#include "gui/CGUIDragTracker.h"
#include "gui/IGUIFileOpenDialog.h"

namespace zov::io
{
class IFileList;
class IFileSystem;
} // namespace zov::io

namespace zov::gui
{
class IGUIButton;
class IGUIListBox;
class IGUIStaticText;

class CGUIFileOpenDialog : public IGUIFileOpenDialog
{
public:
	CGUIFileOpenDialog(const wchar_t* title, IGUIEnvironment* environment, IGUIElement* parent, s32 id);
	~CGUIFileOpenDialog() override;

	bool OnEvent(const SEvent& event) override;
	void draw() override;
	const wchar_t* getFileName() const override { return FileName.c_str(); }

	IGUIButton* getCloseButton() const { return Buttons.getClose(); }
	IGUIButton* getOKButton() const { return Buttons.getOK(); }
	IGUIButton* getCancelButton() const { return Buttons.getCancel(); }
	IGUIListBox* getFileBox() const { return FileBox; }
	IGUIStaticText* getPathText() const { return FileNameText; }

private:
	// Lists the working folder again.
	void fillListBox();
	core::stringw fullName(s32 index) const;

	CGUIDragTracker Drag;
	core::stringw FileName;
	CGUIDialogButtons Buttons;
	IGUIListBox* FileBox = nullptr;
	IGUIStaticText* FileNameText = nullptr;
	io::IFileSystem* FileSystem = nullptr;
	io::IFileList* FileList = nullptr;
};
} // namespace zov::gui
