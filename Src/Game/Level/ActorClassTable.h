#pragma once
// The names of the classes the actor factory builds, by class id: level
// sources name actors by class, the actor files store the id.
#include <string_view>

class ActorClassTable
{
public:
	static constexpr int ClassCount = 148;

	// The class name ("CWorm"), or null for an id that builds nothing.
	static const char* GetName(int classId);
	// The id of the class, or -1. A name two ids share gives the smaller id.
	static int FindId(std::string_view name);
};
