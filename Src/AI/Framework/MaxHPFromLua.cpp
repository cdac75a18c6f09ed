#include "AI/Framework/MaxHPFromLua.h"

#include "AI/Framework/IActorLevel.h"
#include "Common/ConfigValue.h"
#include "Game/Save/CSaveState.h"

float GetMaxHPFactor(const IActorLevel* level)
{
	const float own = level ? level->GetCurLevelDifficulty() : 1.f;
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
	default:
		break;
	}
	return getConfigValue<float>(name, "maxhp_reduce_percent");
}

template <>
int GetMaxHPFromLua<int>(const char* name, const IActorLevel* level)
{
	const float factor = GetMaxHPFactor(level);
	const int base = getConfigValue<int>(name, "actor_maxhp");
	return static_cast<int>(static_cast<float>(base) * factor);
}

template <>
float GetMaxHPFromLua<float>(const char* name, const IActorLevel* level)
{
	const float factor = GetMaxHPFactor(level);
	return factor * getConfigValue<float>(name, "actor_maxhp");
}
