/*
 * Shows and edits the polygon currently selected in the Physics singleton; the proxy keeps no
 * reference to it, so a changed selection redirects later reads and writes. SetPhyBox copies
 * directions and damage into m_attributes, while GetStringProp asks physics anew for each known
 * name. Edits go straight to physics and do not touch m_attributes.
 */
#include "GameState/Editor/PhyBoxObjectProxy.h"

#include "Game/Physics/Physics.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/PropertyText.h"

#include <cstdint>

const wchar_t* const PhyBoxObjectProxy::TYPE_LIST[10] = {L"Ground",          L"Tyre",  L"Slide", L"Solid",
                                                         L"Slide Down",      L"Hurt",  L"Cover", L"Transfer",
                                                         L"Slide down fast", L"Roller"};

namespace
{
const wchar_t* const kBoxDirectionNames[8] = {L"Right", L"Down_Right", L"Down", L"Down_Left",
                                              L"Left",  L"Up_Left",    L"Up",   L"Up_Right"};

// The selected polygon's words (1 directions, 2 kind, 3 damage); false without one.
bool ReadWords(std::int16_t (&words)[4])
{
	// Cleared first so that SetPhyBox, which ignores the result, adds unticked boxes and 0 when
	// there is no physics.
	words[0] = words[1] = words[2] = words[3] = 0;
	return Physics::msSingleton && Physics::msSingleton->GetGroundBoxProperty(words, 4);
}
} // namespace

void PhyBoxObjectProxy::SetPhyBox()
{
	std::int16_t words[4];
	ReadWords(words);
	for (int i = 0; i < 8; ++i)
	{
		// Attribute names are narrow; the 15-character cap leaves the zeroed last byte as
		// terminator.
		char name[16] = {};
		for (int k = 0; kBoxDirectionNames[i][k] && k < 15; ++k)
			name[k] = static_cast<char>(kBoxDirectionNames[i][k]);
		// Bit i is direction i: a word of 5 ticks Right and Down.
		m_attributes.addBool(name, (words[1] >> i) & 1);
	}
	m_attributes.addInt("Param", words[3]);
}

ObjectProxy::Texts PhyBoxObjectProxy::GetStringProp(const std::wstring& name)
{
	std::int16_t words[4];
	if (name == L"$Type" && ReadWords(words))
		return Choices(TYPE_LIST, 10, words[2]);
	if (name == L"Param" && ReadWords(words))
		return One(intToString(words[3]));
	return One(L"");
}

// A direction name becomes a one-bit mask, so Down_Left in row 3 sends 8. True comes back even
// when nothing was written.
bool PhyBoxObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int)
{
	Physics* physics = Physics::msSingleton;
	if (!physics)
		return true;
	if (name == L"$Type")
	{
		if (const int row = RowOf(TYPE_LIST, 10, value); row >= 0)
			physics->SetSelectedGroundBoxProperty(static_cast<std::uint16_t>(row));
	}
	else if (name == L"Param")
		physics->SetSelectedGroundBoxDamage(static_cast<std::uint16_t>(stringToInt(value)));
	else if (const int bit = RowOf(kBoxDirectionNames, 8, name); bit >= 0)
		physics->SetSelectedGroundBoxDirection(stringToInt(value) != 0 ? 1 : 0,
		                                       static_cast<std::uint16_t>(1 << bit));
	return true;
}

zov::core::vector3df PhyBoxObjectProxy::GetPosition()
{
	return EditorPointerInWorld();
}
