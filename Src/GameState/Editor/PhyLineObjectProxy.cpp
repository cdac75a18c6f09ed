/*
 * Reads and changes the kind of the line selected in the Physics singleton, fetching it on each
 * $Type request rather than keeping a copy.
 */
#include "GameState/Editor/PhyLineObjectProxy.h"

#include "Game/Physics/Physics.h"
#include "GameState/Editor/EditorPointer.h"

#include <cstdint>

const wchar_t* const PhyLineObjectProxy::TYPE_LIST[6] = {L"Wall",       L"Path",       L"Slope",
                                                         L"Slope_auto", L"Slope_manu", L"Pure"};

ObjectProxy::Texts PhyLineObjectProxy::GetStringProp(const std::wstring& name)
{
	std::int16_t words[4] = {};
	// Word 2 is the row in TYPE_LIST, so 1 marks Path.
	if (name == L"$Type" && Physics::msSingleton && Physics::msSingleton->GetLineProperty(words))
		return Choices(TYPE_LIST, 6, words[2]);
	return One(L"");
}

bool PhyLineObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int)
{
	// Text outside the list gives row -1 and writes nothing.
	if (name == L"$Type" && Physics::msSingleton)
		if (const int row = RowOf(TYPE_LIST, 6, value); row >= 0)
			Physics::msSingleton->SetSelectedLineProperty(static_cast<std::uint16_t>(row));
	return true;
}

zov::core::vector3df PhyLineObjectProxy::GetPosition()
{
	return EditorPointerInWorld();
}
