/*
 * Shifts 0x10 by the matching name's index, so Hard gives 0x40.
 */
#include "GameState/Editor/SysFlagNames.h"

int SysFlagBit(const std::wstring& name)
{
	static const wchar_t* const names[] = {L"Easy", L"Normal", L"Hard", L"Original"};
	for (int i = 0; i < 4; ++i)
		if (name == names[i])
			return 0x10 << i;
	return 0;
}
