/*
 * Gathers a node's custom properties by name and turns text into whole numbers, refusing bad
 * values at the node they came from. Integer goes through Text and ParseInteger; attributes go
 * through ParseCoordinate, which also takes fractions.
 */
#include "Properties.h"

#include <charconv>
#include <cmath>

namespace levelc
{
Properties::Properties(const SourceFile& source, const pugi::xml_node& owner)
    : m_source(source), m_owner(owner)
{
	for (const pugi::xml_node& p : owner.child("properties").children("property"))
	{
		const pugi::xml_attribute value = p.attribute("value");
		// A multi-line string has no value attribute, so its element text is used. A repeated name
		// keeps the last value.
		m_values[p.attribute("name").as_string()] = {value ? value.as_string() : p.text().as_string(), p};
	}
}

std::optional<std::string> Properties::Text(const std::string& name) const
{
	const auto it = m_values.find(name);
	if (it == m_values.end())
		return std::nullopt;
	return it->second.first;
}

// An absent property gives nothing and is not refused, so the caller chooses the default.
std::optional<long> Properties::Integer(const std::string& name, long low, long high) const
{
	const std::optional<std::string> text = Text(name);
	if (!text)
		return std::nullopt;
	const std::optional<long> value = ParseInteger(*text);
	if (!value)
		Refuse(name, "is not a whole number: \"" + *text + "\"");
	if (*value < low || *value > high)
		Refuse(name, "is " + std::to_string(*value) + ", outside " + std::to_string(low) + ".." +
		                 std::to_string(high));
	return value;
}

void Properties::Refuse(const std::string& name, const std::string& reason) const
{
	// A property that is not there is reported at its owner.
	const auto it = m_values.find(name);
	m_source.Refuse(it == m_values.end() ? m_owner : it->second.second, "property " + name + " " + reason);
}

std::optional<long> ParseInteger(std::string_view text)
{
	long value = 0;
	const char* end = text.data() + text.size();
	const auto [ptr, ec] = std::from_chars(text.data(), end, value);
	// from_chars stops at the first foreign character, so "12px" parses but fails the ptr test.
	if (text.empty() || ec != std::errc() || ptr != end)
		return std::nullopt;
	return value;
}

std::optional<long> ParseCoordinate(std::string_view text)
{
	double value = 0;
	const char* end = text.data() + text.size();
	const auto [ptr, ec] = std::from_chars(text.data(), end, value);
	// from_chars also reads "inf" and "nan", and the bound keeps lround within a 32-bit long.
	if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || std::fabs(value) > 1e9)
		return std::nullopt;
	// Halves round away from zero: 12.5 gives 13, -2.5 gives -3.
	return std::lround(value);
}

long CoordinateAttribute(const SourceFile& source, const pugi::xml_node& node, const char* name,
                         std::optional<long> fallback)
{
	const pugi::xml_attribute attribute = node.attribute(name);
	if (!attribute && fallback)
		return *fallback;
	// A malformed attribute is refused even when there is a fallback.
	const std::optional<long> value = ParseCoordinate(attribute.as_string());
	if (!value)
		source.Refuse(node, std::string("attribute ") + name + " is missing or not a number");
	return *value;
}
} // namespace levelc
