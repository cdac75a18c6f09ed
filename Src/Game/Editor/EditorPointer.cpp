/*
 * Converts between pointer positions and world points, taking the camera as the middle of the
 * screen, and finds the actor under the pointer.
 */
#include "Game/Editor/EditorPointer.h"

#include "AI/Actor.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Game/Camera.h"
#include "Game/Game.h"
#include "Game/Root.h"
#include "GameState/GSLevel.h"

#include <cmath>

zov::core::vector2df PointerToWorld(const Camera& camera, float x, float y)
{
	return {camera.GetX() - LOGIC_SCREEN_WIDTH / 2 + x, camera.GetY() - LOGIC_SCREEN_HEIGHT / 2 + y};
}

zov::core::vector2df WorldToPointer(const Camera& camera, const zov::core::vector2df& world)
{
	return {world.X - (camera.GetX() - LOGIC_SCREEN_WIDTH / 2),
	        world.Y - (camera.GetY() - LOGIC_SCREEN_HEIGHT / 2)};
}

zov::core::vector3df EditorPointerInWorld()
{
	GSLevel* level = Game::m_Curlevel;
	auto* mouse = Root::msSingleton ? dynamic_cast<Mouse*>(Root::msSingleton->GetMouse()) : nullptr;
	if (!level || !mouse)
		return {0, 0, 0};
	const Camera& camera = level->GetCamera();
	// The view's corner drops its fraction towards zero before the cursor is added: 100.7 counts
	// as 100 and -100.7 as -100. PointerToWorld keeps the fraction.
	const float x =
	    std::trunc(camera.GetX() - LOGIC_SCREEN_WIDTH / 2) + static_cast<float>(mouse->GetCursorX());
	const float y =
	    std::trunc(camera.GetY() - LOGIC_SCREEN_HEIGHT / 2) + static_cast<float>(mouse->GetCursorY());
	return {x, y, 0};
}

CActor* ActorUnderPointer(GSLevel& level)
{
	const zov::core::vector3df p = EditorPointerInWorld();
	CActor* found = nullptr;
	for (CActor* a : level.GetAllActors())
	{
		const zov::core::vector2df at = a->GetWorldPos();
		// The square reaches 13 units to each side, edges included. The loop runs on after a hit,
		// so of overlapping actors the last in the list wins.
		if (p.X >= at.X - 13 && p.X <= at.X + 13 && p.Y >= at.Y - 13 && p.Y <= at.Y + 13)
			found = a;
	}
	return found;
}
