#pragma once
// Where the pointer stands in the current level's world: the 480 x 320
// pointer view shows the design-space picture around the camera, as the
// level draws it.
#include "core/vector2d.h"
#include "core/vector3d.h"

class Camera;

// A pointer point (0-479, 0-319) in the world and back.
zov::core::vector2df PointerToWorld(const Camera& camera, float x, float y);
zov::core::vector2df WorldToPointer(const Camera& camera, const zov::core::vector2df& world);
// The world point of a pointer point in whole units, as the editor places and picks.
zov::core::vector2df PointerToWholeWorld(const Camera& camera, int x, int y);
// The current level's pointer point in whole world units (z 0).
zov::core::vector3df EditorPointerInWorld();

class CActor;
class LevelActorWorld;

// The last actor of the level's list whose 26 x 26 square around its
// position holds the pointer, or null.
CActor* ActorUnderPointer(const LevelActorWorld& world);
