/*
 * Both functions create the page only once the stack is known to exist, and pass on its raw
 * pointer without keeping it.
 */
#include "GameState/MenuPages.h"

#include "GameState/CMenuStateMachine.h"
#include "GameState/MSInfoMenu.h"
#include "GameState/MSNewSettingMenu.h"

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
