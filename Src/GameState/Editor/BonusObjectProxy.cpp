/*
 * Keeps the pickup names in one fixed table and copies them into a new vector for each caller.
 */
#include "GameState/Editor/BonusObjectProxy.h"

#include <iterator>

// Moving a name changes the kind it stands for.
const wchar_t* const BonusObjectProxy::TYPE_LIST[12] = {
    L"HP_SMALL",    L"HP_FULL",    L"LIFE",          L"BULLET",          L"ION",         L"MISSILE", L"STAR",
    L"CAMERA_ROOT", L"ELECT_HOOT", L"WORM CAN BLUE", L"WORM CAN YELLOW", L"WORM CAN RED"};

std::vector<std::wstring> BonusObjectProxy::GetStringType()
{
	return {std::begin(TYPE_LIST), std::end(TYPE_LIST)};
}
