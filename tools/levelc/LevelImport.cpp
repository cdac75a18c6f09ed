/*
 * Brings saved level files back into a Tiled map. Read tells the kind of a file from its content
 * and fills one slot of Saved; Merge rewrites the matching object layers through LayerWriter and
 * leaves the others as they are; Run joins the two. The merged text stays in memory until
 * LevelCompiler has accepted it, and only then replaces the map. The writers mirror the builders:
 * what a builder reads as a default is left out, and what has no name in a list is written as a
 * number.
 */
#include "LevelImport.h"

#include "BonusBuilder.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/LevelData/ActorFileReader.h"
#include "Game/LevelData/GroundKindLists.h"
#include "Game/LevelData/TriggerFile.h"
#include "Game/LevelData/TriggerKinds.h"
#include "Game/LevelData/XmlBytes.h"
#include "GroundBuilder.h"
#include "LevelCompiler.h"
#include "SourceFile.h"
#include "ToolFiles.h"
#include "io/IZovXMLReader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

namespace levelc
{
namespace
{
namespace fs = std::filesystem;

// Accepts the byte order marks of UTF-16 (both orders) and UTF-8, or a plain "<" as the very first
// byte. Read takes anything else for a ground file, even XML that starts with a blank.
bool LooksLikeXml(const std::string& bytes)
{
	for (const char* start : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF", "<"})
		if (bytes.rfind(start, 0) == 0)
			return true;
	return false;
}

// Returns the first element's name, passing over a declaration or comments before it. With no
// element found it stays empty, and Read then refuses the file as of no known kind.
std::wstring RootName(const std::string& bytes)
{
	std::wstring root;
	ReadXmlBytes(bytes,
	             [&](zov::io::IXMLReader& r)
	             {
		             while (r.read())
			             if (r.getNodeType() == zov::io::EXN_ELEMENT)
			             {
				             // A wstring must not be built from a null pointer, so a null name
				             // becomes an empty one.
				             root = r.getNodeName() ? r.getNodeName() : L"";
				             break;
			             }
		             return true;
	             });
	return root;
}

// Fills an empty slot. A second file of the same kind is refused, as it would otherwise silently
// replace the first one's records.
template <typename T>
void Keep(std::optional<T>& slot, T value, const std::string& path, const char* kind)
{
	if (slot)
		throw Refusal(path, 0, std::string("a second ") + kind + " file");
	slot = std::move(value);
}

// Lets through 0x20 to 0x7E, so the cast to char below loses nothing. A tab, a newline or an
// accented letter is refused.
std::string Narrow(const std::wstring& wide, const std::string& path)
{
	std::string out;
	for (wchar_t c : wide)
	{
		if (c < 0x20 || c >= 0x7F)
			throw Refusal(path, 0, "holds characters a level source cannot keep");
		out += static_cast<char>(c);
	}
	return out;
}

// Writes the objects of one object layer in Tiled's form.
class LayerWriter
{
public:
	// Empties the layer at once, so the objects written afterwards replace the old ones. The layer
	// element itself, with its attributes and other children, stays.
	LayerWriter(pugi::xml_node layer, int& nextId, bool classAttribute)
	    : m_layer(layer), m_nextId(nextId), m_classAttribute(classAttribute)
	{
		// The first object is looked up afresh each round because removing a node ends the use of
		// its handle.
		while (pugi::xml_node object = m_layer.child("object"))
			m_layer.remove_child(object);
	}

	pugi::xml_node Object(const std::string& className, long x, long y)
	{
		pugi::xml_node o = m_layer.append_child("object");
		o.append_attribute("id") = m_nextId++;
		// Ground objects pass an empty class and get no class attribute.
		if (!className.empty())
			o.append_attribute(m_classAttribute ? "class" : "type") = className.c_str();
		o.append_attribute("x") = x;
		o.append_attribute("y") = y;
		return o;
	}

	static void Property(pugi::xml_node object, const std::string& name, const std::string& value,
	                     bool isInt = false)
	{
		// Further calls add to the same "properties" element. It is put in front, so it precedes a
		// shape child whichever was written first.
		pugi::xml_node props = object.child("properties");
		if (!props)
			props = object.prepend_child("properties");
		pugi::xml_node p = props.append_child("property");
		p.append_attribute("name") = name.c_str();
		if (isInt)
			p.append_attribute("type") = "int";
		p.append_attribute("value") = value.c_str();
	}

	// Points are offsets from the first one, which the caller has used as the object's position.
	// (100,50), (160,50), (160,90) becomes "0,0 60,0 60,40". The list must not be empty, since
	// points[0] is read.
	static void Points(pugi::xml_node object, const char* shape, const std::vector<PhysicsMapPoint>& points)
	{
		std::ostringstream text;
		for (const PhysicsMapPoint& p : points)
			text << (&p == points.data() ? "" : " ") << long(p.x) - points[0].x << ","
			     << long(p.y) - points[0].y;
		object.append_child(shape).append_attribute("points") = text.str().c_str();
	}

private:
	pugi::xml_node m_layer;
	// A reference to the counter in Merge, so ids run on from one layer to the next and stay
	// unique in the map.
	int& m_nextId;
	bool m_classAttribute;
};

// Gives the list's name, or the bits as a decimal number when the index is outside the list or its
// name is empty. ListValue in GroundBuilder reads both forms.
template <std::size_t N>
std::string ListName(const std::array<const char*, N>& names, int index, int bits)
{
	return index >= 0 && index < int(N) && *names[std::size_t(index)] ? names[std::size_t(index)]
	                                                                  : std::to_string(bits);
}

void WriteGround(LayerWriter& out, const PhysicsMap& ground, const std::string& path)
{
	for (std::size_t i = 0; i < ground.objects.size(); ++i)
	{
		const PhysicsMapObject& g = ground.objects[i];
		// Must come before Object below, which takes its position from the first point.
		if (g.points.empty())
			throw Refusal(path, 0, "ground object " + std::to_string(i) + " has no points");
		std::vector<std::int16_t> h = g.header;
		// Works on a padded copy, so the fixed words h[0] to h[3] can be read even if the saved
		// header is shorter.
		h.resize(std::max<std::size_t>(h.size(), PhysicsMap::kMinHeaderSize), 0);
		pugi::xml_node o = out.Object("", g.points[0].x, g.points[0].y);
		if (g.isLine)
		{
			// A line keeps only its type in the source.
			if (std::any_of(h.begin() + 3, h.end(), [](std::int16_t w) { return w != 0; }) || h[0] != 0)
				throw Refusal(path, 0,
				              "ground line " + std::to_string(i) + " has header words a source cannot keep");
			// h[2] holds the type of a line and, further down, the category of a polygon.
			LayerWriter::Property(
			    o, "type",
			    ListName(GroundBuilder::LineTypeNames(), GroundKindLists::IndexOfLineType(h[2]), h[2]));
			LayerWriter::Points(o, "polyline", g.points);
			continue;
		}
		LayerWriter::Property(
		    o, "category",
		    ListName(GroundBuilder::CategoryNames(), GroundKindLists::IndexOfCategory(h[2]), h[2]));
		// Zero is what GroundBuilder assumes for an absent mask. The word is stored signed but
		// read back as 0..65535, so -1 has to be written as 65535 to be accepted.
		if (h[0] != 0)
			LayerWriter::Property(o, "mask", std::to_string(static_cast<std::uint16_t>(h[0])), true);
		if (h[3] != 0)
			LayerWriter::Property(o, "damage", std::to_string(h[3]), true);
		// Zero words are left out because GroundBuilder fills gaps with 0. An index above 63 would
		// be written here, but refused when Run compiles the result.
		for (std::size_t w = PhysicsMap::kMinHeaderSize; w < h.size(); ++w)
			if (h[w] != 0)
				LayerWriter::Property(o, "word" + std::to_string(w), std::to_string(h[w]), true);
		LayerWriter::Points(o, "polygon", g.points);
	}
}

// The XML actor file reads LEVEL, LEFT_END and RIGHT_END as 0 when they are
// absent: a saved 0 there may be no value at all, and stays out of the source.
bool ReadAsDefault(const ActorRecord& a, int word)
{
	return (word == ActorRecord::LEVEL || word == ActorRecord::LEFT_END || word == ActorRecord::RIGHT_END) &&
	       a.words[std::size_t(word)] == 0;
}

void WriteActors(LayerWriter& out, const std::vector<ActorRecord>& actors, const std::string&)
{
	for (const ActorRecord& a : actors)
	{
		const int classId = a.words[ActorRecord::CLASS_ID];
		const char* name = ActorClassTable::GetName(classId);
		// The actors read their position as unsigned words.
		pugi::xml_node o = out.Object(name ? name : std::to_string(classId),
		                              static_cast<std::uint16_t>(a.words[ActorRecord::POSX]),
		                              static_cast<std::uint16_t>(a.words[ActorRecord::POSY]));
		// Class and position are already in the object itself. A word of -1 is what the actor
		// builder leaves for an absent property, so it needs no entry.
		for (int w = 0; w < ActorRecord::PlainNamedWords; ++w)
			if (w != ActorRecord::CLASS_ID && w != ActorRecord::POSX && w != ActorRecord::POSY &&
			    a.words[std::size_t(w)] != -1 && !ReadAsDefault(a, w))
			{
				const std::wstring wide = ActorParamName[w];
				LayerWriter::Property(o, std::string(wide.begin(), wide.end()),
				                      std::to_string(a.words[std::size_t(w)]), true);
			}
		// The ids start one word after BandedTriggers. Ids 3 and 7 are written as the text "3, 7",
		// not as an int property.
		if (a.TriggerCount() > 0 && a.TriggersFit())
		{
			std::string ids;
			for (int k = 0; k < a.TriggerCount(); ++k)
				ids += (k ? ", " : "") +
				       std::to_string(a.words[std::size_t(ActorRecord::BandedTriggers + 1 + k)]);
			const std::wstring wide = ActorParamName[ActorRecord::BandedTriggers];
			LayerWriter::Property(o, std::string(wide.begin(), wide.end()), ids);
		}
		// Without this child Tiled would take the object for a rectangle instead of a point.
		o.append_child("point");
	}
}

void WriteTriggers(LayerWriter& out, const std::vector<TriggerRecord>& triggers, const std::string& path)
{
	for (const TriggerRecord& t : triggers)
	{
		// A type without a row in TriggerKinds is written as its number.
		const TriggerKindRow* kind = TriggerKinds::Find(t.type);
		pugi::xml_node o = out.Object(kind ? kind->name : std::to_string(t.type), t.left, t.top);
		// Tiled stores a size, the record its edges: left 100 and right 260 give width 160.
		o.append_attribute("width") = long(t.right) - t.left;
		o.append_attribute("height") = long(t.bottom) - t.top;
		if (t.id != 0)
			LayerWriter::Property(o, "Id", std::to_string(t.id), true);
		if (t.flags != 0)
			LayerWriter::Property(o, "Flag", std::to_string(t.flags), true);
		// Each attribute of an element becomes one property named element, dot, attribute. Narrow
		// refuses the file if a name or value has characters outside printable ASCII.
		for (const TriggerRecord::Element& e : t.elements)
			for (const auto& [attribute, value] : e.attributes)
				LayerWriter::Property(o, Narrow(e.name, path) + "." + Narrow(attribute, path),
				                      Narrow(value, path));
	}
}

void WritePickups(LayerWriter& out, const std::vector<BonusFile::Pickup>& pickups, const std::string&)
{
	const std::vector<const char*>& names = BonusBuilder::KindNames();
	for (const BonusFile::Pickup& p : pickups)
	{
		// A kind outside the list is written as a number, which BonusBuilder refuses, so Run then
		// leaves the map unchanged.
		const bool named = p.classId >= 0 && p.classId < int(names.size());
		out.Object(named ? names[std::size_t(p.classId)] : std::to_string(p.classId), p.x, p.y)
		    .append_child("point");
	}
}

// Tiled names an object's class "class" from 1.9 on, "type" before.
bool UsesClassAttribute(const pugi::xml_node& map)
{
	// Without a version attribute both numbers end up 0, and the older "type" is used.
	int major = 0, minor = 0;
	std::istringstream version(map.attribute("version").as_string());
	char dot = 0;
	version >> major >> dot >> minor;
	return major > 1 || (major == 1 && minor >= 9);
}

// Walks the whole tree and counts ids of any element, layers included. That can make the result
// higher than the objects need, which merely leaves a gap in the numbering.
int LargestObjectId(const pugi::xml_node& node)
{
	int largest = node.attribute("id").as_int(0);
	for (const pugi::xml_node& child : node.children())
		largest = std::max(largest, LargestObjectId(child));
	return largest;
}
} // namespace

// The content decides the kind, not the file name. Records are gathered in a local list and moved
// into saved after a complete read, so a refused file leaves its slot as it was.
void LevelImport::Read(const std::string& path, const std::string& bytes, Saved& saved)
{
	// This text is used when no known root element is found; in the other branches the same string
	// carries the reader's reason.
	std::string error = "not a ground, actor, trigger or pickup file";
	if (!LooksLikeXml(bytes))
	{
		PhysicsMap ground;
		if (!ground.Read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
		                 PhysicsMap::Reader::Level, error))
			throw Refusal(path, 0, "not a ground file: " + error);
		Keep(saved.ground, std::move(ground), path, "ground");
		return;
	}
	const std::wstring root = RootName(bytes);
	if (root == L"Actors")
	{
		std::vector<ActorRecord> actors;
		const auto keep = [&](const ActorRecord& r)
		{
			actors.push_back(r);
			return true;
		};
		if (!ReadXmlBytes(bytes,
		                  [&](zov::io::IXMLReader& r) { return ActorFileReader::ReadXml(r, keep, error); }))
			throw Refusal(path, 0, "actor file: " + error);
		Keep(saved.actors, std::move(actors), path, "actor");
	}
	else if (root == L"Triggers")
	{
		std::vector<TriggerRecord> triggers;
		// Read sets this, and records with id 0 are numbered on from it: with 7 here, two of them
		// get 8 and 9.
		int largest = 0;
		if (!ReadXmlBytes(bytes, [&](zov::io::IXMLReader& r)
		                  { return TriggerFile::Read(r, triggers, largest, error); }))
			throw Refusal(path, 0, "trigger file: " + error);
		// Ids the game would give on loading are written out.
		for (TriggerRecord& t : triggers)
			if (t.id == 0)
				t.id = ++largest;
		Keep(saved.triggers, std::move(triggers), path, "trigger");
	}
	else if (root == L"Bonuses")
	{
		std::vector<BonusFile::Pickup> pickups;
		if (!ReadXmlBytes(bytes, [&](zov::io::IXMLReader& r) { return BonusFile::Read(r, pickups, error); }))
			throw Refusal(path, 0, "pickup file: " + error);
		Keep(saved.pickups, std::move(pickups), path, "pickup");
	}
	else
		throw Refusal(path, 0, error);
}

std::string LevelImport::Merge(const std::string& mapPath, const std::string& mapText, const Saved& saved)
{
	// Refuses malformed XML with its line before anything is changed.
	const SourceFile source(mapPath, mapText);
	// A second, editable parse. The extra flags keep the declaration and the comments, which
	// pugixml's default parse drops and the saved map would lose.
	pugi::xml_document doc;
	doc.load_buffer(mapText.data(), mapText.size(),
	                pugi::parse_default | pugi::parse_declaration | pugi::parse_comments);
	pugi::xml_node map = doc.child("map");
	if (!map)
		source.Refuse(source.Document().first_child(), "no Tiled map");
	// Taken before any layer is emptied. If nextobjectid says 12 but an id 20 exists, numbering
	// starts at 21.
	int nextId = std::max(map.attribute("nextobjectid").as_int(1), LargestObjectId(map) + 1);
	const bool classAttribute = UsesClassAttribute(map);
	// Returns the first object layer of that name, or appends a new one so that a map lacking the
	// layer can still take the records.
	auto layer = [&](const char* name)
	{
		for (pugi::xml_node group : map.children("objectgroup"))
			if (std::string(group.attribute("name").as_string()) == name)
				return group;
		pugi::xml_node group = map.append_child("objectgroup");
		// The larger of the map's counter and the highest id among its children plus one:
		// nextlayerid 5 beside a layer 7 gives 8, and the counter becomes 9, ready for another new
		// layer.
		int layerId = map.attribute("nextlayerid").as_int(1);
		for (const pugi::xml_node& other : map.children())
			layerId = std::max(layerId, other.attribute("id").as_int(0) + 1);
		group.append_attribute("id") = layerId;
		group.append_attribute("name") = name;
		if (map.attribute("nextlayerid"))
			map.attribute("nextlayerid") = layerId + 1;
		return group;
	};
	auto replace = [&](const auto& records, const char* name, auto write)
	{
		// No file of this kind was given, so its layer is neither emptied nor created.
		if (!records)
			return;
		LayerWriter out(layer(name), nextId, classAttribute);
		write(out, *records, mapPath);
	};
	replace(saved.ground, "ground", WriteGround);
	replace(saved.actors, "actors", WriteActors);
	replace(saved.triggers, "triggers", WriteTriggers);
	replace(saved.pickups, "bonus", WritePickups);
	// Must follow the four calls above, which advance nextId. A map without the attribute does not
	// gain one.
	if (map.attribute("nextobjectid"))
		map.attribute("nextobjectid") = nextId;
	std::ostringstream text;
	// The flag merely stops pugixml from adding a default declaration; one kept from the source
	// text is still written.
	doc.save(text, " ", pugi::format_indent | pugi::format_no_declaration);
	return text.str();
}

// All files are read before the map is touched, so one unreadable or refused file stops the import
// with the map as it was.
void LevelImport::Run(const LevelTable& table, const std::string& tableScript, const std::string& mapPath,
                      const std::vector<std::string>& files)
{
	Saved saved;
	for (const std::string& file : files)
	{
		std::string bytes;
		if (!toolfiles::ReadWholeFile(file, bytes))
			throw Refusal(file, 0, "cannot be read");
		Read(file, bytes, saved);
	}
	std::string mapText;
	if (!toolfiles::ReadWholeFile(mapPath, mapText))
		throw Refusal(mapPath, 0, "cannot be read");
	const std::string merged = Merge(mapPath, mapText, saved);
	// What the build would refuse never replaces the source.
	try
	{
		// Compiles the text in memory under the map's real path, since the level name and the art
		// folder are derived from that path. The compiled level itself is dropped.
		LevelCompiler(table, tableScript).Compile(mapPath, merged);
	}
	catch (const Refusal& refusal)
	{
		throw Refusal(mapPath, 0,
		              std::string("not changed: the merged map would be refused: ") + refusal.what());
	}
	if (!toolfiles::ReplaceFile(mapPath, merged))
		throw Refusal(mapPath, 0, "cannot be written");
}

// Goes up from the world folder by two: "/p/levels/junkyard/a.tmx" gives
// "/p/scripts/level_config.lua". The path is made absolute first, as a bare file name has no
// parents to climb.
std::string LevelImport::TableBeside(const std::string& mapPath)
{
	const fs::path world = fs::absolute(mapPath).lexically_normal().parent_path();
	return (world.parent_path().parent_path() / "scripts" / "level_config.lua").string();
}
} // namespace levelc
