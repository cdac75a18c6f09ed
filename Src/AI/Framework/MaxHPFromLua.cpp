/*
 * Scales an actor's configured hit points by a difficulty factor that the int and the float
 * reading share.
 */
#include "AI/Framework/MaxHPFromLua.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/ConfigValue.h"
#include "Game/Save/CSaveState.h"

#include <algorithm>

float GetMaxHPFactor(const IActorLevel* level)
{
	const float own = level ? level->GetCurLevelDifficulty() : 1.f;
	// A level factor of exactly 0 leaves the choice to the saved difficulty; another value wins
	// over it.
	if (own != 0.f)
		return own;
	const char* name = "easy";
	switch (CSaveState::GetDifficulty())
	{
	case 1:
		name = "normal";
		break;
	case 2:
		name = "hard";
		break;
	case 3:
		name = "original";
		break;
	// Difficulty 0 and unlisted values keep "easy".
	default:
		break;
	}
	return getConfigValue<float>(name, "maxhp_reduce_percent");
}

template <>
int GetMaxHPFromLua<int>(const char* name, const IActorLevel* level)
{
	const int base = getConfigValue<int>(name, "actor_maxhp");
	// A base of 5 at factor 0.5 gives 2.5, cut to 2; a base of 1 gives 0, raised to 1 below.
	const int scaled = static_cast<int>(static_cast<float>(base) * GetMaxHPFactor(level));
	// A creature of 1 would scale to 0 on the easier difficulties, and an
	// actor without hit points takes its level record's instead.
	return base > 0 ? std::max(scaled, 1) : scaled;
}

template <>
float GetMaxHPFromLua<float>(const char* name, const IActorLevel* level)
{
	const float base = getConfigValue<float>(name, "actor_maxhp");
	const float scaled = GetMaxHPFactor(level) * base;
	return base > 0.f ? std::max(scaled, 1.f) : scaled;
}
