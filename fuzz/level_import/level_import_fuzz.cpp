// Feeds arbitrary bytes to the level import as one of the editor's saved
// files and merges what it accepts into a small map. The merged map must be
// XML again, with one object in the file's layer per record read.
#include "LevelImport.h"
#include "SourceFile.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

namespace
{
const char* const kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" width="30" height="20" tilewidth="16" tileheight="16" infinite="0" nextlayerid="4" nextobjectid="3">
 <objectgroup id="2" name="ground">
  <object id="1" x="0" y="300" width="480" height="20"/>
 </objectgroup>
 <objectgroup id="3" name="triggers">
  <object id="2" type="LevelEnd" x="440" y="200" width="40" height="100"/>
 </objectgroup>
</map>
)";

std::size_t Records(const levelc::LevelImport::Saved& saved, const char*& layer)
{
	if (saved.ground)
		return layer = "ground", saved.ground->objects.size();
	if (saved.actors)
		return layer = "actors", saved.actors->size();
	if (saved.triggers)
		return layer = "triggers", saved.triggers->size();
	return layer = "bonus", saved.pickups ? saved.pickups->size() : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	levelc::LevelImport::Saved saved;
	std::string merged;
	try
	{
		levelc::LevelImport::Read("saved", std::string(reinterpret_cast<const char*>(data), size), saved);
		merged = levelc::LevelImport::Merge("tiny.tmx", kMap, saved);
	}
	catch (const levelc::Refusal&)
	{
		return 0;
	}
	pugi::xml_document doc;
	if (!doc.load_string(merged.c_str()))
		std::abort();
	const char* layer = nullptr;
	const std::size_t records = Records(saved, layer);
	const pugi::xml_node group = doc.child("map").find_child_by_attribute("objectgroup", "name", layer);
	const auto objects = group.children("object");
	if (!group || std::size_t(std::distance(objects.begin(), objects.end())) != records)
		std::abort();
	return 0;
}
