#include "BankLayout.h"

#include <cstdio>
#include <set>

namespace fontbank
{

namespace
{

std::string codeName(char32_t c)
{
	char buf[16];
	std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
	std::string s = buf;
	if (c >= 0x20)
		s += " '" + encodeUtf8(c) + "'";
	return s;
}

std::string quoted(char32_t c)
{
	if (c == U'"' || c == U'\\')
		return std::string("\"\\") + static_cast<char>(c) + "\"";
	return "\"" + encodeUtf8(c) + "\"";
}

} // namespace

bool frameOrder(const FontDescription& description, const TextChars& texts, const GlyphBaker& baker,
                const std::string& descriptionName, const std::string& bankName, std::vector<char32_t>& order,
                std::string& error)
{
	std::set<char32_t> pinnedChars;
	for (const auto& [frame, c] : description.pinned)
	{
		if (!baker.Has(c))
		{
			error = descriptionName + ": pinned character " + codeName(c) + " has no glyph";
			return false;
		}
		pinnedChars.insert(c);
	}
	std::vector<char32_t> free;
	std::set<char32_t> taken;
	for (char32_t c : description.chars)
		if (!pinnedChars.count(c) && baker.Has(c) && taken.insert(c).second)
			free.push_back(c);
	if (description.coverTexts)
		for (const auto& [c, origin] : texts.Chars())
		{
			if (!baker.Has(c))
			{
				error = origin.file + ":" + std::to_string(origin.line) + ": character " + codeName(c) +
				        " has no glyph in the faces of " + bankName;
				return false;
			}
			if (!pinnedChars.count(c) && taken.insert(c).second)
				free.push_back(c);
		}
	std::size_t total = free.size() + description.pinned.size();
	if (!description.pinned.empty())
		total =
		    std::max<std::size_t>(total, static_cast<std::size_t>(description.pinned.rbegin()->first) + 1);
	order.assign(total, 0);
	std::size_t next = 0;
	for (std::size_t f = 0; f < total; ++f)
	{
		const auto pin = description.pinned.find(static_cast<int>(f));
		if (pin != description.pinned.end())
			order[f] = pin->second;
		else if (next < free.size())
			order[f] = free[next++];
	}
	if (order.empty())
	{
		error = descriptionName + ": the bank holds no glyph";
		return false;
	}
	return true;
}

std::string manifestText(const std::string& image, const std::string& descriptionName,
                         const std::vector<char32_t>& order, const std::vector<GlyphImage>& glyphs,
                         const Atlas& atlas)
{
	std::string m = "# Font bank baked by fontbank from " + descriptionName + "; do not edit.\n";
	m += "image " + image + "\n";
	for (std::size_t i = 0; i < glyphs.size(); ++i)
	{
		const GlyphImage& g = glyphs[i];
		const Atlas::Place& p = atlas.Places()[i];
		m += "module - " + image + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
		     std::to_string(g.width) + " " + std::to_string(g.height) + "\n";
	}
	// Glyphs are baked in frame order without fillers: module k is the k-th
	// real character.
	std::size_t module = 0;
	for (char32_t c : order)
	{
		if (c == 0)
		{
			m += "frame -\n  piece 0 0 0\n";
			continue;
		}
		const GlyphImage& g = glyphs[module];
		m += "frame - " + quoted(c) + " bounds 0 0 " + std::to_string(g.advance) + " " +
		     std::to_string(g.height) + "\n  piece " + std::to_string(module) + " " + std::to_string(g.left) +
		     " 0\n";
		++module;
	}
	return m;
}

} // namespace fontbank
