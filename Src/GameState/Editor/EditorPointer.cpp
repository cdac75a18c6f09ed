/*
 * Converts between pointer points and world units around the camera, and finds what the pointer is
 * on. Both directions share one factor, WorldPerPoint, so they undo each other as long as the
 * world scale does not change in between. The pointer lookups at the end go through the current
 * editor to its level and the mouse.
 */
#include "GameState/Editor/EditorPointer.h"

#include "3D/Graphics.h"
#include "AI/Framework/Actor.h"
#include "Common/Input/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Game/Camera/Camera.h"
#include "Game/Root.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/Editor/IGMEditor.h"
#include "GameState/Level/LevelActorWorld.h"

#include <algorithm>
#include <cmath>

namespace
{
// World units per pointer point: the level is drawn in the 1280 x 720 design
// space (SCREEN_HEIGHT / LOGIC_SCREEN_HEIGHT design pixels a point), shrunk
// by the world scale when zoomed out.
float WorldPerPoint()
{
	// Without graphics the scale counts as 1, and the floor of 0.01 keeps the division finite.
	// With 720 design pixels over 320 points, scale 1 gives 2.25 units a point and scale 0.5 gives
	// 4.5.
	const Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	const float scale = g ? std::max(g->GetWorldScale(), 0.01f) : 1.f;
	return float(SCREEN_HEIGHT) / float(LOGIC_SCREEN_HEIGHT) / scale;
}
} // namespace

zov::core::vector2df PointerToWorld(const Camera& camera, float x, float y)
{
	const float k = WorldPerPoint();
	return {camera.GetX() + (x - LOGIC_SCREEN_WIDTH / 2) * k,
	        camera.GetY() + (y - LOGIC_SCREEN_HEIGHT / 2) * k};
}

zov::core::vector2df WorldToPointer(const Camera& camera, const zov::core::vector2df& world)
{
	const float k = WorldPerPoint();
	return {LOGIC_SCREEN_WIDTH / 2 + (world.X - camera.GetX()) / k,
	        LOGIC_SCREEN_HEIGHT / 2 + (world.Y - camera.GetY()) / k};
}

zov::core::vector2df PointerToWholeWorld(const Camera& camera, int x, int y)
{
	const zov::core::vector2df at = PointerToWorld(camera, static_cast<float>(x), static_cast<float>(y));
	// Truncation goes towards zero: 3.7 becomes 3 and -3.7 becomes -3.
	return {std::trunc(at.X), std::trunc(at.Y)};
}

zov::core::vector3df EditorPointerInWorld()
{
	// The lookup does not create an editor; with no editor, level or mouse the result is the
	// origin.
	const IGMEditor* editor = FindIGMEditor();
	const IEditorLevel* level = editor ? editor->GetLevel() : nullptr;
	auto* mouse = Root::msSingleton ? dynamic_cast<Mouse*>(Root::msSingleton->GetMouse()) : nullptr;
	if (!level || !mouse)
		return {0, 0, 0};
	const zov::core::vector2df at =
	    PointerToWholeWorld(level->GetCamera(), mouse->GetCursorX(), mouse->GetCursorY());
	return {at.X, at.Y, 0};
}

CActor* ActorUnderPointer(const LevelActorWorld& world)
{
	const zov::core::vector3df p = EditorPointerInWorld();
	CActor* found = nullptr;
	for (CActor* a : world.GetAllActors())
	{
		const zov::core::vector2df at = a->GetWorldPos();
		// These 13 units are world units, so the square shrinks on screen when the level is zoomed
		// out.
		if (p.X >= at.X - 13 && p.X <= at.X + 13 && p.Y >= at.Y - 13 && p.Y <= at.Y + 13)
			found = a;
	}
	return found;
}
