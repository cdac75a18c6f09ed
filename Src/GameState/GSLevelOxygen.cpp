// The level's HUD service to the submarines, beside the level state's own file.
#include "GameState/GSLevel.h"
#include "GameState/Hud/UInterface.h"

void GSLevel::ShowOxygenTime(const IOxygenTimer* timer, bool shown)
{
	UInterface* hud = GetHud(0);
	if (!hud)
		return;
	if (shown)
		hud->StartSubmaringTickDisplay(timer);
	else
		hud->EndSubmarineTickDisplay(timer);
}
