#pragma once
// Whether this run may open the level editor (--editor or QUILLMOTH_EDITOR=1):
// without it F2 does nothing and the editor never builds its windows.
class EditorSwitch
{
public:
	static bool Enabled();
	static void SetEnabled(bool on);
};
