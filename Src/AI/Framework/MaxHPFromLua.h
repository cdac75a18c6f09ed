#pragma once
// An actor's maximum hit points: its base value in the Lua table
// "actor_maxhp" times the difficulty factor (the running level's own, or
// "maxhp_reduce_percent"'s entry for the chosen difficulty).
template <typename T>
T GetMaxHPFromLua(const char* name);

template <>
int GetMaxHPFromLua<int>(const char* name);
template <>
float GetMaxHPFromLua<float>(const char* name);

// The factor the two use.
float GetMaxHPFactor();
