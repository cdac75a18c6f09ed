/*
 * Turns the objects of a map layer into actor records, one per object and in layer order. Build
 * sets the class and position words first, then writes each property into the word its name stands
 * for, and last runs the checks that need the filled record. Maggot segments are gathered on the
 * way and checked after the loop, since they may name later ones. The code after a Refuse relies
 * on it not returning; a word of -1, for instance, would otherwise be used as an index.
 */
#include "ActorBuilder.h"
#include "Game/LevelData/ActorClassIds.h"

#include "Game/LevelData/ActorClassTable.h"
#include "Game/LevelData/FireRecord.h"
#include "Game/LevelData/MaggotSegmentRecord.h"
#include "Game/LevelData/SpiderRecord.h"
#include "MapObject.h"
#include "Properties.h"

#include <map>
#include <sstream>

namespace levelc
{
namespace
{
// Returns the index of the word with this name, or -1. The table holds wide strings, so each is
// narrowed for the comparison.
int WordOfName(const std::string& name)
{
	for (int w = 0; w < ActorRecord::NamedWords; ++w)
	{
		const std::wstring wide = ActorParamName[w];
		if (std::string(wide.begin(), wide.end()) == name)
			return w;
	}
	return -1;
}

// Tries the name first and then a number, which counts only if the class table has a name for it.
int ClassOf(const MapObject& object)
{
	const std::string& name = object.ClassName();
	int id = ActorClassTable::FindId(name);
	if (id < 0)
		if (const std::optional<long> number = ParseInteger(name);
		    number && ActorClassTable::GetName(int(*number)))
			id = static_cast<int>(*number);
	if (id < 0)
		object.Refuse("unknown actor class \"" + name + "\"");
	return id;
}

// Stores the number of triggers and then their ids: "4, 7" writes 2, 4 and 7 into consecutive
// words from BandedTriggers on.
void BindTriggers(const Properties& props, const std::string& key, const std::set<int>& triggerIds,
                  ActorRecord& record)
{
	std::istringstream list(*props.Text(key));
	std::string item;
	int count = 0;
	while (std::getline(list, item, ','))
	{
		item.erase(0, item.find_first_not_of(' '));
		// For an item of spaces only, nothing is found and npos + 1 wraps to 0, so the item simply
		// stays empty.
		item.erase(item.find_last_not_of(' ') + 1);
		const std::optional<long> id = ParseInteger(item);
		if (!id || !triggerIds.count(static_cast<int>(*id)))
			props.Refuse(key, "names \"" + item + "\", no trigger id of the triggers layer");
		// Tests the word about to be written, before count moves on; LastTriggerWord itself may
		// still be used.
		if (ActorRecord::BandedTriggers + count + 1 > ActorRecord::LastTriggerWord)
			props.Refuse(key, "binds more triggers than a record holds");
		record.words[ActorRecord::BandedTriggers + 1 + count++] = static_cast<int16_t>(*id);
	}
	record.words[ActorRecord::BandedTriggers] = static_cast<int16_t>(count);
}

// A fire of no level kind stays out of the game and a rolling fire at speed 0
// spawns nothing; both are map faults.
void CheckFire(const MapObject& object, const Properties& props, const ActorRecord& record)
{
	const std::string fire =
	    std::string("fire object ") + object.Node().attribute("id").as_string("?") + ": ";
	const int kind = record.words[FireRecord::WORD_FIRE_TYPE];
	if (kind < FireRecord::SPOUT || kind > FireRecord::ROLL)
	{
		const std::string reason = fire + "FIRE_TYPE is 0..3, not " + std::to_string(kind);
		// A written property is refused at the property; a value the record holds without one can
		// only be refused at the object.
		if (props.Has("FIRE_TYPE"))
			props.Refuse("FIRE_TYPE", reason);
		object.Refuse(reason);
	}
	if (kind == FireRecord::ROLL && record.words[FireRecord::WORD_FIREROLL_SPEED] == 0)
		props.Refuse("FIREROLL_SPEED",
		             fire + "a rolling fire (FIRE_TYPE 3) needs a FIREROLL_SPEED other than 0");
}

// A spider's swing divides by its thread's full length and its swing angle:
// both must be above 0.
void CheckSpider(const MapObject& object, const Properties& props, const ActorRecord& record)
{
	const std::string spider =
	    std::string("spider object ") + object.Node().attribute("id").as_string("?") + ": ";
	for (auto [word, name] : {std::pair{SpiderRecord::WORD_GOSSAMER_MAX, "SPIDER_GOSSAMER_MAX"},
	                          std::pair{SpiderRecord::WORD_GOSSAMER_ANGLE, "SPIDER_GOSSAMER_ANGLE"}})
		if (record.words[static_cast<std::size_t>(word)] <= 0)
		{
			const std::string reason = spider + name + " must be above 0";
			if (props.Has(name))
				props.Refuse(name, reason);
			object.Refuse(reason);
		}
}

// Each maggot segment names the segment it follows and the one behind it;
// the game leaves one naming no segment of the level out of its chain.
void CheckSegments(const std::vector<std::pair<MapObject, ActorRecord>>& segments)
{
	// All ids are gathered before any link is checked, because a segment may name one that stands
	// later in the layer.
	std::set<int> ids;
	for (const auto& s : segments)
		ids.insert(s.second.words[ActorRecord::ID]);
	for (const auto& [object, record] : segments)
		for (const auto& [word, name] :
		     {std::pair{MaggotSegmentRecord::WORD_PREVIOUS, "MAGGOT_PLATFORM_PREVIOUS"},
		      std::pair{MaggotSegmentRecord::WORD_BACK, "MAGGOT_PLATFORM_BACK"}})
			if (!ids.count(record.words[word]))
				object.Refuse(std::string("maggot segment: ") + name + " " +
				              std::to_string(record.words[word]) + " is the ID of no maggot segment");
}
} // namespace

// Throughout, triggerIds must already hold the ids of the triggers layer, as the bindings are
// checked against it.
std::vector<ActorRecord> ActorBuilder::Build(const pugi::xml_node& layer,
                                             const std::set<int>& triggerIds) const
{
	std::vector<ActorRecord> records;
	std::vector<std::pair<MapObject, ActorRecord>> segments;
	// Triggers and actors find an actor by its ID: a second actor of one ID
	// is never found. -1 (no ID) is no ID.
	std::map<int, int> idLines;
	bool raceManager = false;
	for (const pugi::xml_node& node : layer.children("object"))
	{
		const MapObject object(m_map, node);
		const Properties props(m_map, node);
		ActorRecord record;
		const int classId = ClassOf(object);
		record.words[ActorRecord::CLASS_ID] = static_cast<int16_t>(classId);
		// The game drops race objects and rings that come before their manager.
		raceManager = raceManager || classId == actor_class::CSpaceObjectManager;
		// The flag is updated just before this test and stays set, so objects after the manager
		// pass.
		if (!raceManager && ((classId >= actor_class::SpaceRock && classId <= actor_class::SpaceShield) ||
		                     classId == actor_class::CSpaceRing))
			object.Refuse("race object before the race manager (class 34)");
		const MapPoint p = object.Position();
		if (p.x < 0 || p.x > 65535 || p.y < 0 || p.y > 65535)
			object.Refuse("actor position outside 0..65535");
		// The actors read their position as unsigned 16-bit words.
		record.words[ActorRecord::POSX] = static_cast<int16_t>(static_cast<uint16_t>(p.x));
		// The cast keeps the bits: 40000 is stored as -25536 and reads back as 40000 when taken as
		// unsigned.
		record.words[ActorRecord::POSY] = static_cast<int16_t>(static_cast<uint16_t>(p.y));
		for (const auto& entry : props.All())
		{
			const std::string& key = entry.first;
			const int word = WordOfName(key);
			if (word < 0)
				props.Refuse(key, "names no actor word");
			// These words are already filled from the object itself, and a property would silently
			// overwrite them.
			if (word == ActorRecord::CLASS_ID || word == ActorRecord::POSX || word == ActorRecord::POSY)
				props.Refuse(key, "comes from the object's class and position");
			// This word takes a comma-separated list; the others take one integer that must fit a
			// signed 16-bit word.
			if (word == ActorRecord::BandedTriggers)
				BindTriggers(props, key, triggerIds, record);
			else
				record.words[static_cast<std::size_t>(word)] =
				    static_cast<int16_t>(*props.Integer(key, -32768, 32767));
		}
		// A failed emplace leaves the first entry in place, so the message can name the line of
		// the earlier actor.
		if (const int id = record.words[ActorRecord::ID];
		    id != -1 && !idLines.emplace(id, m_map.LineOf(node)).second)
			props.Refuse("ID", "actor ID " + std::to_string(id) + " is already the ID of the actor on line " +
			                       std::to_string(idLines[id]));
		// The class checks read words that the properties fill, so they must come after the
		// property loop.
		if (classId == FireRecord::CLASS_ID)
			CheckFire(object, props, record);
		if (classId == SpiderRecord::CLASS_ID)
			CheckSpider(object, props, record);
		if (classId == MaggotSegmentRecord::CLASS_ID)
			segments.emplace_back(object, record);
		records.push_back(record);
	}
	CheckSegments(segments);
	return records;
}
} // namespace levelc
