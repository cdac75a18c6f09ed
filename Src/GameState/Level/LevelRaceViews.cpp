/*
 * Draws the space race once per hero, each time into a vertical strip of the screen: the view
 * index is set first, then the strip's scissor, then the stars and the actors are drawn with the
 * same offset. The view index and scissor are put back at the end for later drawing.
 */
#include "GameState/Level/LevelRaceViews.h"

#include "AI/Space/SpaceBackground.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ShellGlobals.h"
#include "Game/StateServices.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>

using namespace state_services;

void LevelRaceViews::Draw(const IActorLevel* level, SpaceBackground& stars, int heroCount,
                          const std::function<void()>& drawActors)
{
	Graphics* g = Gfx();
	stars.Paint(*g);
	// Each hero's view in its own strip of the screen, the world centred in it.
	zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
	zov::video::IVideoDriver* driver = device ? device->getVideoDriver() : nullptr;
	// At least one view is drawn even with no heroes, which also keeps the division below from
	// being by zero.
	const int n = std::max(1, heroCount);
	const int strip = LOGIC_SCREEN_WIDTH / n;
	const float toDesign = float(SCREEN_HEIGHT) / float(LOGIC_SCREEN_HEIGHT);
	for (int i = 0; i < n; ++i)
	{
		SpaceRace::SetViewIndex(level, i);
		if (driver)
			driver->setScissor(zov::core::rect<zov::s32>(strip * i, 0, strip * (i + 1), LOGIC_SCREEN_HEIGHT));
		// With two views the factors are 0.5 and -0.5, half a strip either way; with one view it
		// is 0 and nothing shifts.
		const float centre = std::trunc(((n - 1) * 0.5f - float(i)) * float(strip) * toDesign);
		g->Start2DRender(centre, 0.f);
		stars.DrawView(i);
		g->End2DRender();
		g->Start2DRender(centre, 0.f);
		drawActors();
		g->End2DRender();
	}
	if (driver)
		driver->resetScissor();
	SpaceRace::SetViewIndex(level, 0);
}
