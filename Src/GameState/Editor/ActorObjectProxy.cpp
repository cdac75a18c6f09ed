/*
 * Translates between the editor's named text rows and an actor's record of 16-bit words.
 * SetMyAttributes attaches the actor and adds a row for each word its class uses; the getters then
 * read a fresh record on each call. SetStringProp edits a copy of the record and passes it to the
 * actor's Init, except for the kill score, which goes to the level's world by class.
 */
#include "GameState/Editor/ActorObjectProxy.h"

#include "AI/Framework/Actor.h"
#include "GameState/Editor/IEditorLevel.h"
#include "GameState/Editor/IGMEditor.h"
#include "GameState/Editor/PropertyText.h"
#include "GameState/Editor/SysFlagNames.h"
#include "GameState/Level/LevelActorWorld.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace
{
// A run of word indices, both ends included.
struct ShownFields
{
	int first, last;
	std::initializer_list<int> classes;
};

// Class-specific words and the classes that use them; an empty class list
// means every class.
const ShownFields kShown[] = {
    {0, 4, {}},          {6, 7, {}},          {9, 9, {}},           {15, 16, {}},
    {38, 38, {}},        {66, 66, {}},        {8, 8, {1}},          {22, 22, {1}},
    {10, 11, {13, 110}}, {12, 12, {14}},      {13, 14, {47}},       {17, 20, {49}},
    {21, 21, {63}},      {23, 23, {74, 115}}, {24, 24, {74}},       {25, 25, {74, 110, 115}},
    {26, 27, {69}},      {28, 29, {101}},     {30, 34, {73, 142}},  {35, 35, {54, 82, 83, 117, 132, 135}},
    {36, 36, {67}},      {37, 37, {77}},      {39, 44, {103}},      {45, 45, {102}},
    {46, 46, {59}},      {47, 54, {108}},     {55, 56, {121}},      {57, 61, {120}},
    {62, 62, {113}},     {63, 63, {119}},     {64, 64, {124, 125}}, {65, 65, {116, 124, 125}},
};

// The position in ActorParamName is also the word's index in the record; -1 means no such name.
int WordOfName(const std::wstring& name)
{
	for (int i = 0; i < ActorRecord::PlainNamedWords; ++i)
		if (name == ActorParamName[i])
			return i;
	return -1;
}

// Keeps just the low byte of each character, so the names must be ASCII.
std::string NarrowText(const wchar_t* wide)
{
	std::string out;
	for (; *wide; ++wide)
		out += static_cast<char>(*wide);
	return out;
}
} // namespace

// Word 25, for example, is shown for classes 74, 110 and 115, while word 5 lies in no range and is
// hidden for every class.
bool ActorObjectProxy::IsFieldShown(int index, int classId)
{
	for (const ShownFields& f : kShown)
		if (index >= f.first && index <= f.last)
		{
			if (f.classes.size() == 0)
				return true;
			for (int c : f.classes)
				if (c == classId)
					return true;
		}
	return false;
}

// A null actor changes nothing, so an actor attached earlier stays attached.
void ActorObjectProxy::SetMyAttributes(CActor* actor)
{
	if (!actor)
		return;
	const ActorRecord record = actor->GetRecord();
	for (int i = 0; i < ActorRecord::PlainNamedWords; ++i)
		if (IsFieldShown(i, actor->m_nClassID))
			m_attributes.addInt(NarrowText(ActorParamName[i]).c_str(), record.words[i]);
	m_pActor = actor;
}

ObjectProxy::Texts ActorObjectProxy::GetStringProp(const std::wstring& name)
{
	if (!m_pActor)
		return One(L"");
	const ActorRecord record = m_pActor->GetRecord();
	if (name == L"Player Count")
		return One(intToString(record.words[ActorRecord::EX_FLAGS] & 0xF));
	if (name == L"Kill Me U Got Score:")
		return One(intToString(record.words[ActorRecord::KILLSCORE]));
	const int word = WordOfName(name);
	return One(word >= 0 ? intToString(record.words[word]) : L"");
}

// Returns true in every case, even for an unknown name or with no actor attached, so the result
// does not tell whether anything changed.
bool ActorObjectProxy::SetStringProp(const std::wstring& name, const std::wstring& value, int)
{
	if (!m_pActor)
		return true;
	ActorRecord record = m_pActor->GetRecord();
	// Refers into the local copy, so the actor sees no change until Init below.
	int16_t& flags = record.words[ActorRecord::EX_FLAGS];
	// Only the low four bits hold the count: entering 2 with flags 0x31 gives 0x32, and entering
	// 17 stores 1.
	if (name == L"Player Count")
		flags = static_cast<int16_t>((flags & 0xFFF0) | (stringToInt(value) & 0xF));
	else if (const int bit = SysFlagBit(name))
		flags = static_cast<int16_t>(stringToInt(value) != 0 ? flags | bit : flags & ~bit);
	else if (name == L"Kill Me U Got Score:")
	{
		// The score is kept per class, not in this actor's record, so this branch returns before
		// Init. Without an editor or a level the edit is dropped.
		if (const IGMEditor* editor = FindIGMEditor(); editor && editor->GetLevel())
			editor->GetLevel()->GetWorld().debug_SetClassKillScore(m_pActor->m_nClassID, stringToInt(value));
		return true;
	}
	else if (const int word = WordOfName(name); word >= 0)
		record.words[word] = static_cast<int16_t>(stringToInt(value));
	else
		return true;
	m_pActor->Init(record.words.data());
	return true;
}

zov::core::vector3df ActorObjectProxy::GetPosition()
{
	if (!m_pActor)
		return {0, 0, 0};
	// Truncation goes towards zero, so -3.7 becomes -3.
	const zov::core::vector2df p = m_pActor->GetWorldPos();
	return {std::trunc(p.X), std::trunc(p.Y), 0};
}

bool ActorObjectProxy::GetBoolProp(const std::wstring& name)
{
	// A name that is no flag gives bit 0 and reads as false.
	const int bit = SysFlagBit(name);
	return m_pActor && bit && (m_pActor->GetRecord().words[ActorRecord::EX_FLAGS] & bit) != 0;
}
