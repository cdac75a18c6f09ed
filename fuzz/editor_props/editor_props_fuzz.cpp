// Writes arbitrary wide text into every property name of the trigger and
// actor proxies (and the ground proxies without a physics world): nothing may
// crash, every name reads back as at least one text, a trigger keeps a box
// the trigger file accepts, and the point codec reads its own text back.
#include "AI/Trigger/CPlaceholderTrigger.h"
#include "CPlaceholderActor.h"
#include "GameState/Editor/ActorObjectProxy.h"
#include "GameState/Editor/PhyBoxObjectProxy.h"
#include "GameState/Editor/PhyLineObjectProxy.h"
#include "GameState/Editor/PropertyText.h"
#include "GameState/Editor/TriggerObjectProxy.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const wchar_t* const kNames[] = {L"$Type",        L"Rect",     L"ID",
                                 L"Player Count", L"Easy",     L"Normal",
                                 L"Hard",         L"Original", L"Kill Me U Got Score:",
                                 L"POSX",         L"POSY",     L"CLASS_ID",
                                 L"KILLSCORE",    L"EX_FLAGS", L"speed",
                                 L"Param",        L"Right",    L"",
                                 L"*Tyre"};

void Check(ObjectProxy& proxy, const std::wstring& text, int index)
{
	for (const wchar_t* name : kNames)
	{
		if (!proxy.SetStringProp(name, text, index))
			std::abort();
		if (proxy.GetStringProp(name).empty())
			std::abort();
		proxy.GetBoolProp(name);
	}
	proxy.SetPosition({static_cast<float>(index), static_cast<float>(-index), 0.f});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	if (size < 1)
		return 0;
	// The first byte picks the row index, the rest are 16-bit characters.
	const int index = static_cast<int8_t>(data[0]);
	std::wstring text;
	for (size_t i = 1; i + 1 < size; i += 2)
		text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));

	const zov::core::position2d<int> p = stringToPoint2D(text.c_str());
	if (stringToPoint2D(point2DToString(p).c_str()) != p)
		std::abort();
	if (stringToInt(intToString(stringToInt(text)).c_str()) != stringToInt(text))
		std::abort();

	TriggerRecord record;
	record.type = TriggerRecord::CameraLock;
	record.left = 100;
	record.top = 200;
	record.right = 160;
	record.bottom = 230;
	CPlaceholderTrigger trigger(record);
	auto* triggerProxy = new TriggerObjectProxy;
	triggerProxy->SetTrigger(&trigger);
	Check(*triggerProxy, text, index);
	if (trigger.GetBox().getWidth() < 1 || trigger.GetBox().getHeight() < 1)
		std::abort();
	triggerProxy->drop();

	ActorRecord words;
	words.words[ActorRecord::CLASS_ID] = 13;
	CPlaceholderActor actor;
	actor.InitFromRecord(words);
	auto* actorProxy = new ActorObjectProxy;
	actorProxy->SetMyAttributes(&actor);
	Check(*actorProxy, text, index);
	actorProxy->drop();

	auto* box = new PhyBoxObjectProxy;
	box->SetPhyBox();
	Check(*box, text, index);
	box->drop();
	auto* line = new PhyLineObjectProxy;
	Check(*line, text, index);
	line->drop();
	return 0;
}
