/*
 * Both functions allocate a new page and hand its raw pointer to the stack, keeping nothing
 * themselves; without a stack nothing is allocated.
 */
#include "GameState/Menu/MenuPages.h"

#include "GameState/Menu/CMenuStateMachine.h"
#include "GameState/Menu/MSInfoMenu.h"
#include "GameState/Menu/MSNewSettingMenu.h"

bool OpenSettingsPage(CMenuStateMachine* machine)
{
	if (!machine)
		return false;
	machine->PushState(new MSNewSettingMenu());
	return true;
}

bool OpenInfoPage(CMenuStateMachine* machine)
{
	if (!machine)
		return false;
	machine->PushState(new MSInfoMenu());
	return true;
}
