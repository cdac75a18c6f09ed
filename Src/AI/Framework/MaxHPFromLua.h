#pragma once
// An actor's maximum hit points: its base value in the Lua table
// "actor_maxhp" times the difficulty factor (the level's own, or
// "maxhp_reduce_percent"'s entry for the chosen difficulty), truncated for
// the int reading; a positive base never scales below 1.
class IActorLevel;

// level: the actor's; without one the factor is 1.
template <typename T>
T GetMaxHPFromLua(const char* name, const IActorLevel* level);

template <>
int GetMaxHPFromLua<int>(const char* name, const IActorLevel* level);
template <>
float GetMaxHPFromLua<float>(const char* name, const IActorLevel* level);

// The factor the two use.
float GetMaxHPFactor(const IActorLevel* level);
