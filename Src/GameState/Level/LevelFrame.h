#pragma once
// The order of one frame of play once the heroes are tended: pickups, pad,
// effects, the frame's keys, the actors, physics, line ground, camera and
// the text effect. The level state slots its HUD, pause menu, editor pick
// and scenery in through the hooks; a test world runs it bare.
#include "Common/Input/KeySnapshot.h"

#include <functional>
#include <optional>

class AnimObject2D;
class BonusManager;
class Camera;
class CEffectManager;
class CLinePhysics;
class IPhonePad;
class LevelActorWorld;

class LevelFrame
{
public:
	struct Parts
	{
		LevelActorWorld& world;
		Camera& camera;
		BonusManager& bonuses;
		IPhonePad& pad;
		CEffectManager& effects;
		CLinePhysics& linePhysics;
		AnimObject2D* textEffect = nullptr;
	};
	struct Hooks
	{
		// After the pad, before the effects.
		std::function<void(float dt)> afterPad;
		// Sees the frame's keys first; true stops the frame there.
		std::function<bool(const std::optional<KeySnapshot>& keys)> takeKeys;
		// True when the actors hold still this frame (it does what runs instead).
		std::function<bool()> holdActors;
		// After the camera, before the text effect.
		std::function<void(float dt)> afterCamera;
	};

	static void Play(const Parts& parts, const Hooks& hooks, float dt);
	// What play draws among the scenery: the actors in draw order, the
	// effects, then the pickups (either may be missing).
	static void DrawPlay(const LevelActorWorld& world, CEffectManager* effects, BonusManager* bonuses);
};
