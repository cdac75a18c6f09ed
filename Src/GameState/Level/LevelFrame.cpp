/*
 * Runs one frame of play in a fixed order and draws its actors, effects and pickups. Actors move
 * before physics, and the camera comes after both, so it works from this frame's positions.
 */
#include "GameState/Level/LevelFrame.h"

#include "AI/Common/BonusManager.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/Actor.h"
#include "Common/IPhonePad.h"
#include "Common/Input/KeyRoute.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "GameState/Level/LevelActorWorld.h"
#include "GameState/Level/LevelTextEffect.h"

void LevelFrame::Play(const Parts& parts, const Hooks& hooks, float dt)
{
	parts.bonuses.Update(dt);
	parts.pad.Update();
	if (hooks.afterPad)
		hooks.afterPad(dt);
	parts.effects.Update(dt);

	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	// A true here skips the actors, physics, camera and text effect, but the pickups, pad and
	// effects have already had their update this frame.
	if (hooks.takeKeys && hooks.takeKeys(keys))
		return;
	parts.world.HandKeys(keys);
	// Only the actors' update is skipped on hold; sorting, physics and the camera still run.
	if (!hooks.holdActors || !hooks.holdActors())
		parts.world.UpdateActors(parts.camera.GetX(), parts.camera.GetY());
	parts.world.SortByDepth();
	if (Physics::msSingleton && Physics::msSingleton->GetWorld())
		Physics::msSingleton->Update();
	parts.linePhysics.Update();
	parts.camera.Update();
	if (hooks.afterCamera)
		hooks.afterCamera(dt);

	LevelTextEffect::Update(parts.textEffect, dt);
}

void LevelFrame::DrawPlay(const LevelActorWorld& world, CEffectManager* effects, BonusManager* bonuses)
{
	for (CActor* a : world.GetDrawOrder())
		a->Draw();
	if (effects)
		effects->Draw();
	if (bonuses)
		bonuses->Draw();
}
