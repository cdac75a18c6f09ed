#pragma once
// The actor classes the editor's New window offers, in list order, with the
// class id the level's actor factory knows them by (-1: none).
#include <string>

struct ActorClassNames
{
	struct Entry
	{
		const wchar_t* name;
		int classId;
	};
	static constexpr int COUNT = 100;
	static const Entry LIST[COUNT];
};

// The class id of an offered name (exact, case-sensitive), else -1.
int stringToActorClassID(const std::wstring& name);
