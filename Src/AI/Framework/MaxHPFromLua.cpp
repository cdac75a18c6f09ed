#include "AI/Framework/MaxHPFromLua.h"

#include "Common/ConfigValue.h"
#include "Game/CCurrentLevel.h"
#include "Game/Save/CSaveState.h"

float GetMaxHPFactor()
{
	const float level = CCurrentLevel::GetCurLevelDifficulty();
	if (level != 0.f)
		return level;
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
int GetMaxHPFromLua<int>(const char* name)
{
	const float factor = GetMaxHPFactor();
	const int base = getConfigValue<int>(name, "actor_maxhp");
	return static_cast<int>(static_cast<float>(base) * factor);
}

template <>
float GetMaxHPFromLua<float>(const char* name)
{
	const float factor = GetMaxHPFactor();
	return factor * getConfigValue<float>(name, "actor_maxhp");
}
