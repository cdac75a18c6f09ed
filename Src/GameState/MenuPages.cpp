#include "GameState/MenuPages.h"

#include "Common/DebugLog.h"
#include "GameState/CMenuStateMachine.h"

bool OpenSettingsPage(CMenuStateMachine* machine)
{
	if (!machine)
		return false;
	debug_printf("settings page: not part of the game yet\n");
	return false;
}

bool OpenInfoPage(CMenuStateMachine* machine)
{
	if (!machine)
		return false;
	debug_printf("info page: not part of the game yet\n");
	return false;
}
