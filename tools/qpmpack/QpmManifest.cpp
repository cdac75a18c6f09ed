/*
 * Reads the catalog's text sources into a Manifest: games.txt first, then the six string files,
 * then window.txt. Each file is taken line by line, and the first problem ends the reading through
 * Fail, which builds the message and returns false so that callers can return its result directly.
 * The manifest is filled along the way, so after a failure it holds whatever was read up to then.
 */
#include "QpmManifest.h"

#include <fstream>
#include <sstream>

namespace qpmpack
{
std::u16string Utf16(const std::string& s)
{
	std::u16string out;
	for (size_t i = 0; i < s.size();)
	{
		const unsigned char c = static_cast<unsigned char>(s[i]);
		// The lead byte tells how many continuation bytes follow, and the shifted mask strips its
		// marker bits: for E3 81 82 extra is 2, the mask 0x0F leaves 3, and two rounds of six bits
		// give 0x3042.
		const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
		char32_t cp = extra ? c & (0x3F >> extra) : c;
		for (int k = 1; k <= extra && i + size_t(k) < s.size(); ++k)
			cp = cp << 6 | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
		i += size_t(extra) + 1;
		// Code points above 0xFFFF need a surrogate pair: 0x1F600 becomes 0xF600 and then D83D
		// DE00.
		if (cp >= 0x10000)
		{
			cp -= 0x10000;
			out += char16_t(0xD800 + (cp >> 10));
			out += char16_t(0xDC00 + (cp & 0x3FF));
		}
		else
			out += char16_t(cp);
	}
	return out;
}

std::string TranslatedKey(const std::string& key, const std::string& lang)
{
	return key + "." + lang;
}

namespace
{
bool Fail(std::string& error, const std::string& file, int line, const std::string& what)
{
	error = file + ":" + std::to_string(line) + ": " + what;
	return false;
}

bool ReadGames(const std::string& path, Manifest& m, std::string& error)
{
	std::ifstream in(path);
	if (!in)
		return Fail(error, path, 0, "cannot be read");
	std::string line;
	for (int n = 1; std::getline(in, line); ++n)
	{
		if (line.empty() || line[0] == '#')
			continue;
		std::istringstream words(line);
		std::string key;
		words >> key;
		// The raw line is tested because reading the key has already skipped the indent. A field
		// goes to the game read last.
		if (line[0] == ' ' || line[0] == '\t')
		{
			if (m.games.empty())
				return Fail(error, path, n, "a field before any game");
			std::string value;
			std::getline(words >> std::ws, value);
			m.games.back().fields[key] = value;
		}
		else if (key == "identity")
		{
			words >> m.game >> m.version;
			for (std::string l; words >> l;)
				m.langs.push_back(l);
			if (m.game.size() != 4 || m.version.size() != 5 || m.langs.size() != 6)
				return Fail(error, path, n,
				            "identity needs a 4-letter code, a 5-character version and six languages");
		}
		else if (key == "game")
		{
			ManifestGame g;
			words >> g.code >> g.demoCode;
			for (int& p : g.priority)
				words >> p;
			words >> g.place;
			// A stream that failed once stays failed, so this one test covers the codes, the four
			// priorities and the place.
			if (!words || g.code.size() != 4 || g.demoCode.size() != 4 ||
			    (g.place != "own" && g.place != "bundle" && g.place != "server" && g.place != "newer"))
				return Fail(error, path, n, "game CODE DEMO P0 P1 P2 P3 own|bundle|server|newer");
			m.games.push_back(g);
		}
		else
			return Fail(error, path, n, "unknown line");
	}
	// A pack text shown in one language only would leave the others' players
	// reading a language they did not choose.
	for (const ManifestGame& g : m.games)
		for (const char* key : {"second", "description"})
			if (g.fields.count(key))
				for (size_t l = 1; l < m.langs.size(); ++l)
					if (!g.fields.count(TranslatedKey(key, m.langs[l])))
						return Fail(error, path, 0,
						            "game " + g.code + " has no " + TranslatedKey(key, m.langs[l]));
	return true;
}
} // namespace

bool ReadManifest(const std::string& folder, Manifest& m, std::string& error)
{
	if (!ReadGames(folder + "/games.txt", m, error))
		return false;
	static const char* const kLangFiles[6] = {"en", "fr", "it", "de", "es", "ja"};
	for (int l = 0; l < 6; ++l)
	{
		const std::string path = folder + "/strings/" + kLangFiles[l] + ".txt";
		std::ifstream in(path);
		if (!in)
			return Fail(error, path, 0, "cannot be read");
		std::string line;
		// Blank lines are kept as empty texts, unlike in games.txt, because a text is known by its
		// position.
		while (std::getline(in, line))
			if (line.empty() || line[0] != '#')
				m.texts[size_t(l)].push_back(Utf16(line));
		if (m.texts[size_t(l)].size() != 51)
			return Fail(error, path, 0, "needs 51 texts");
	}
	const std::string windowPath = folder + "/window.txt";
	std::ifstream in(windowPath);
	std::string line;
	for (int n = 1; std::getline(in, line); ++n)
	{
		if (line.empty() || line[0] == '#')
			continue;
		std::istringstream words(line);
		std::string name, drawing;
		if (!(words >> name >> drawing))
			return Fail(error, windowPath, n, "a record name and a drawing");
		// The record name must be present but is not stored; the order of the lines decides which
		// record a drawing fills.
		m.window.push_back(drawing);
	}
	if (m.window.size() != 27)
		return Fail(error, windowPath, 0, "needs 27 records");
	return true;
}
} // namespace qpmpack
