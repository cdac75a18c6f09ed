#pragma once
// One trigger as the trigger file stores it: its `Type`, rectangle, id and
// system flags, and the class's own elements, kept as read so the trigger
// class built from the record can take its parameters from them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TriggerRecord
{
	struct Element
	{
		std::wstring name;
		std::vector<std::pair<std::wstring, std::wstring>> attributes;

		// The attribute's value, or null.
		const wchar_t* Attribute(const wchar_t* attributeName) const;
		bool operator==(const Element&) const = default;
	};

	// Names for the `Type` values code refers to. The kinds themselves are
	// the rows of TriggerKinds; a kind needs no name here.
	enum Type : int32_t
	{
		ClimbUp = 0x100,
		CameraLock = 0x200,
		RollUp = 0x400,
		Swing = 0x2000,
		LevelEnd = 0x10000,
		Transfer = 0x20000,
		Boss = 0x40000,
		CheckPoint = 0x80000,
		SuperJump = 0x100000,
		VehicleExit = 0x200000,
		Position = 0x400000,
		TreasureBox = 0x800000,
		FlyingCow = 0x1000000,
	};
	// Whether a row of TriggerKinds has the type.
	static bool IsKnownType(int32_t type);

	int32_t type = LevelEnd;
	int32_t id = 0;
	int32_t left = 0, top = 0, right = 0, bottom = 0;
	int32_t flags = 0;
	std::vector<Element> elements;

	bool operator==(const TriggerRecord&) const = default;
};
