#pragma once
// The custom properties Tiled keeps on a map, layer or object, with the
// numbers the compiler reads from them and from the objects' attributes.
#include "SourceFile.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace levelc
{
class Properties
{
public:
	Properties(const SourceFile& source, const pugi::xml_node& owner);

	bool Has(const std::string& name) const { return m_values.count(name) != 0; }
	// The value as written (the text of a multi-line string property too).
	std::optional<std::string> Text(const std::string& name) const;
	// A whole number within [low, high]; a value that is none is refused.
	std::optional<long> Integer(const std::string& name, long low, long high) const;
	// Every property, by name.
	const std::map<std::string, std::pair<std::string, pugi::xml_node>>& All() const { return m_values; }
	[[noreturn]] void Refuse(const std::string& name, const std::string& reason) const;

private:
	const SourceFile& m_source;
	pugi::xml_node m_owner;
	std::map<std::string, std::pair<std::string, pugi::xml_node>> m_values;
};

// A decimal integer, nothing else.
std::optional<long> ParseInteger(std::string_view text);
// A decimal number as Tiled writes coordinates ("12", "12.5", "-3"), rounded to
// the nearest whole pixel.
std::optional<long> ParseCoordinate(std::string_view text);
// A required numeric attribute of a node, rounded; absent or malformed is refused.
long CoordinateAttribute(const SourceFile& source, const pugi::xml_node& node, const char* name,
                         std::optional<long> fallback = std::nullopt);
} // namespace levelc
