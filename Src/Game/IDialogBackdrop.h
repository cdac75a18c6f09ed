#pragma once
// A menu state a dialog box can stand over: the box draws the menu's
// background under itself first.
class IDialogBackdrop
{
public:
	virtual ~IDialogBackdrop() = default;
	virtual void DrawUnderDialog() const = 0;
};
