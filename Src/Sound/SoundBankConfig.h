#pragma once
// The sound banks of the Lua sound configuration ("data/sound_config.lua"):
// how many files a bank lists and the name of each, through the global Lua
// functions GetSFXCount(bank) and GetSFXFileNames(bank, i).
#include <string>

// 0 when there is no Lua state, no such function or the call fails.
int GetSFXCount(const char* bank);
// The i-th name (from 1); empty when the call fails or answers no string.
std::string GetSFXFileNames(const char* bank, int index);
