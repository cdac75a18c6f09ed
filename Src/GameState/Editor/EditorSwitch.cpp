/*
 * Keeps one process-wide flag, off until SetEnabled changes it.
 */
#include "GameState/Editor/EditorSwitch.h"

namespace
{
bool g_editorEnabled = false;
}

bool EditorSwitch::Enabled()
{
	return g_editorEnabled;
}

void EditorSwitch::SetEnabled(bool on)
{
	g_editorEnabled = on;
}
