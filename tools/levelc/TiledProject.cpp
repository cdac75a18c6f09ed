/*
 * Writes the project's JSON by hand into one string stream. Actor classes come first, then trigger
 * kinds, then pickup kinds, each passed to WriteClass with its own colour and member defaults. One
 * id counter runs through all three groups, and the separators between classes depend on it.
 */
#include "TiledProject.h"

#include "BonusBuilder.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/LevelData/TriggerKinds.h"

#include <set>
#include <sstream>
#include <vector>

namespace levelc
{
namespace
{
// The words every actor reads for itself; the classes' own words are set by name too.
const char* const ActorWords[] = {"ID",    "FLAGS",    "EX_FLAGS",  "FRAME_ID", "HP_ID",
                                  "LEVEL", "LEFT_END", "RIGHT_END", "POSZ",     "KILLSCORE"};

// Escapes quotes and backslashes only, so a path such as C:\levels is written as C:\\levels.
std::string Quoted(const std::string& text)
{
	std::string out = "\"";
	for (char c : text)
	{
		if (c == '"' || c == '\\')
			out += '\\';
		out += c;
	}
	return out + "\"";
}

struct Member
{
	// The value is put into the JSON as it stands: a string default has to bring its own quotes,
	// as "\"\"" does, while a number goes in bare.
	std::string name, type, value;
};

void WriteClass(std::ostringstream& out, int id, const std::string& name, const char* color,
                const std::vector<Member>& members)
{
	// The comma goes before each class except the one with id 1, so ids must start at 1 and rise
	// with each call, or the list is no longer valid JSON.
	out << (id > 1 ? ",\n" : "") << "        {\n            \"color\": \"" << color
	    << "\",\n            \"drawFill\": true,\n            \"id\": " << id
	    << ",\n            \"members\": [";
	for (std::size_t i = 0; i < members.size(); ++i)
		out << (i ? "," : "")
		    << "\n                {\n                    \"name\": " << Quoted(members[i].name)
		    << ",\n                    \"type\": \"" << members[i].type
		    << "\",\n                    \"value\": " << members[i].value << "\n                }";
	out << (members.empty() ? "" : "\n            ") << "],\n            \"name\": " << Quoted(name)
	    << ",\n            \"type\": \"class\",\n            \"useAs\": [\n                \"object\"\n      "
	       "      ]\n"
	       "        }";
}
} // namespace

std::string TiledProject::Text(const std::string& levelsFolder)
{
	std::ostringstream out;
	out << "{\n    \"automappingRulesFile\": \"\",\n    \"commands\": [],\n    \"compatibilityVersion\": "
	       "1100,\n"
	       "    \"extensionsPath\": \"extensions\",\n    \"folders\": [\n        "
	    << Quoted(levelsFolder) << "\n    ],\n    \"propertyTypes\": [\n";
	int id = 1;
	std::set<std::string> seen;
	for (int classId = 0; classId < ActorClassTable::ClassCount; ++classId)
	{
		const char* name = ActorClassTable::GetName(classId);
		// Class ids without a name are skipped, and a name shared by several ids is declared once.
		// The skip comes before id++, so the written ids have no gaps.
		if (!name || !seen.insert(name).second)
			continue;
		std::vector<Member> members;
		for (const char* word : ActorWords)
			members.push_back({word, "int", "-1"});
		members.push_back({"BANDED_TRIGGERS", "string", "\"\""});
		WriteClass(out, id++, name, "#ffe08030", members);
	}
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
	{
		std::vector<Member> members = {{"Flag", "int", "0"}, {"Id", "int", "0"}};
		// Field values are offered as strings, whatever type the kind's row gives them.
		for (const TriggerField& field : kind.fields)
			members.push_back({field.word, "string", "\"\""});
		WriteClass(out, id++, kind.name, "#ff30a0e0", members);
	}
	// Pickup kinds are declared with an empty member list.
	for (const char* kind : BonusBuilder::KindNames())
		WriteClass(out, id++, kind, "#ff40c040", {});
	out << "\n    ]\n}\n";
	return out.str();
}
} // namespace levelc
