/*
 * Holds the stateless helpers that the hero and the rope opponent share: hero lookup, vector and
 * sprite helpers, rope drawing, random numbers and cries. The lookups accept a null level, and a
 * main player of another class comes back as null through the dynamic_cast.
 */
#include "AI/Bungee/BungeeShaft.h"

#include "3D/Graphics.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Framework/IActorLevel.h"
#include "Common/Math.h"
#include "Game/Game.h"
#include "Game/Root.h"
#include "Utility/AnimObject2D.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace BungeeShaft
{
int HeroCount(const IActorLevel* level)
{
	return level ? level->GetMainPlayerCount() : 0;
}

CBungeeWorm* Hero(const IActorLevel* level, int i)
{
	return level ? dynamic_cast<CBungeeWorm*>(level->GetMainHero(i)) : nullptr;
}

zov::core::vector2df Unit(float x, float y)
{
	const float length = std::sqrt(x * x + y * y);
	// The length test keeps two actors at the same spot from causing a division by zero.
	return length > 0.f ? zov::core::vector2df(x / length, y / length) : zov::core::vector2df(0.f, 0.f);
}

void PlaceSprite(AnimObject2D& sprite, float x, float y)
{
	sprite.m_fPosX = x;
	sprite.m_fPosY = y;
	sprite.m_fPosZ = 0.f;
}

void DrawRope(float x, float endY)
{
	// An ink edge each side of two tan strands (x offset, colour).
	struct Strand
	{
		float dx;
		unsigned colour;
	};
	static constexpr Strand kStrands[] = {
	    {-4.f, 0xFF1D1A24}, {-2.f, 0xFFC8A064}, {0.f, 0xFFC8A064}, {2.f, 0xFFE0BC80}, {4.f, 0xFF1D1A24}};
	if (Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
		for (const Strand& s : kStrands)
			g->DrawLine({x + s.dx, 0.f}, {x + s.dx, endY}, s.colour);
}

int RandBelow(int n)
{
	// Adding n lifts a negative remainder: -7 with n = 4 gives -3, then 1. n must be above zero.
	return (Math::Rand() % n + n) % n;
}

void PlayCry()
{
	static const char* const cries[] = {SoundId::AAOW, SoundId::OUCH1, SoundId::OW1, SoundId::OW5};
	Sfx::Play(cries[RandBelow(4)]);
}
} // namespace BungeeShaft
