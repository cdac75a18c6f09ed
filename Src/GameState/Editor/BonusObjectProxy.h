#pragma once
// The pickup kinds the editor's New window offers; the index is the kind.
#include <string>
#include <vector>

struct BonusObjectProxy
{
	static const wchar_t* const TYPE_LIST[12];
	static std::vector<std::wstring> GetStringType();
};
