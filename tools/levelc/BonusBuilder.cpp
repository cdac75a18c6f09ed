/*
 * Reads the layer's objects in map order into pickups of a kind number and a whole-pixel position,
 * refusing at the first object that does not fit.
 */
#include "BonusBuilder.h"

#include "MapObject.h"
#include "Properties.h"

namespace levelc
{
// The index is the kind number stored in the pickup, so reordering changes what maps compile to;
// the import writes the same names back.
const std::vector<const char*>& BonusBuilder::KindNames()
{
	// The level editor's names.
	static const std::vector<const char*> names = {
	    "HP_SMALL",    "HP_FULL",    "LIFE",          "BULLET",          "ION",         "MISSILE", "STAR",
	    "CAMERA_ROOT", "ELECT_HOOT", "WORM CAN BLUE", "WORM CAN YELLOW", "WORM CAN RED"};
	return names;
}

std::vector<BonusFile::Pickup> BonusBuilder::Build(const pugi::xml_node& layer) const
{
	std::vector<BonusFile::Pickup> pickups;
	for (const pugi::xml_node& node : layer.children("object"))
	{
		const MapObject object(m_map, node);
		if (!Properties(m_map, node).All().empty())
			object.Refuse("a pickup has no properties: its class names its kind");
		int kind = -1;
		const std::vector<const char*>& names = KindNames();
		for (std::size_t i = 0; i < names.size(); ++i)
			if (object.ClassName() == names[i])
				kind = static_cast<int>(i);
		// The class may also be the number itself: "6" means the same as "STAR". "12" is past the
		// list, leaves kind at -1 and is refused.
		if (const std::optional<long> number = ParseInteger(object.ClassName());
		    number && *number >= 0 && *number < static_cast<long>(names.size()))
			kind = static_cast<int>(*number);
		if (kind < 0)
			object.Refuse("unknown pickup class \"" + object.ClassName() + "\"");
		const MapPoint p = object.Position();
		if (p.x < -32768 || p.x > 65535 || p.y < -32768 || p.y > 65535)
			object.Refuse("pickup position out of range");
		pickups.push_back({kind, static_cast<int>(p.x), static_cast<int>(p.y)});
	}
	return pickups;
}
} // namespace levelc
