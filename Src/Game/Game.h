#pragma once
// The game's shared resources: what every level loads (pooled actors,
// sounds, fonts, sprite banks, textures).
class IActorPools;

class Game
{
public:
	Game() = delete;

	// Drops every pooled actor, sound, font, sprite bank and texture.
	static void ReleaseAllResource();
	static void SetActorPools(IActorPools* pools) { m_pActorPools = pools; }
	// Empties the attach-actor and fly-eye pools (when pools are registered).
	static void ResetActorPools();

private:
	inline static IActorPools* m_pActorPools = nullptr;
};
