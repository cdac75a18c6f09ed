// qpmpack: builds the catalog's bundle files and the promotion server's
// tree from the readable sources.
//   qpmpack SOURCE_DIR PNG_DIR BUNDLE_DIR SERVER_DIR
#include "QpmManifest.h"
#include "QpmWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
using namespace qpmpack;
namespace fs = std::filesystem;

// Replaces what out held with the file's bytes, unchanged thanks to binary mode. The message is
// printed here, so callers need only pass the failure on.
bool Load(const std::string& path, Bytes& out)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
	{
		std::fprintf(stderr, "qpmpack: %s cannot be read\n", path.c_str());
		return false;
	}
	out.assign(std::istreambuf_iterator<char>(in), {});
	return true;
}

bool Save(const std::string& path, const Bytes& bytes)
{
	// Names such as "packs/..." carry their own subfolder, which has to exist before the file can
	// be opened.
	fs::create_directories(fs::path(path).parent_path());
	std::ofstream out(path, std::ios::binary);
	out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	if (!out)
		std::fprintf(stderr, "qpmpack: %s cannot be written\n", path.c_str());
	return bool(out);
}

Bytes Text(const std::string& s)
{
	return Bytes(s.begin(), s.end());
}

// A missing field reads as empty text, so a game may leave out any table it does not need.
std::string Field(const ManifestGame& g, const std::string& key)
{
	const auto it = g.fields.find(key);
	return it == g.fields.end() ? std::string() : it->second;
}

// A pack text in a language: the first language's is the plain key.
std::string Field(const Manifest& m, const ManifestGame& g, const char* key, const std::string& lang)
{
	return Field(g, lang == m.langs[0] ? std::string(key) : TranslatedKey(key, lang));
}

// Fills a pack from the game's pictures and texts. The pictures and the name are the same in each
// language; only the second text and the description are looked up by language. With `updated` the
// description grows by a sentence, so the packed bytes and their MD5 differ from the bundled
// pack's.
bool MakePack(const Manifest& m, const ManifestGame& g, const std::string& pngs, const std::string& lang,
              bool updated, PackContent& pack)
{
	if (!Load(pngs + "/covers/" + g.code + ".png", pack.splash) ||
	    !Load(pngs + "/covers/" + g.code + "_icon.png", pack.icon))
		return false;
	pack.name = Utf16(Field(g, "name"));
	pack.secondText = Utf16(Field(m, g, "second", lang));
	pack.description = Utf16(Field(m, g, "description", lang) + (updated ? " Now with a second world." : ""));
	pack.screenshot = pack.splash;
	return true;
}

// Leaves the MD5, URL and file name at their defaults; main sets them for games whose pack is
// served. The table names must stay in this order, because Config writes the tables by position.
ConfigGame ConfigOf(const ManifestGame& g)
{
	ConfigGame c;
	c.code = g.code;
	c.demoCode = g.demoCode;
	for (size_t i = 0; i < 4; ++i)
		c.priority[i] = g.priority[i];
	const char* const tables[6] = {"reviews", "rating", "demoreviews", "demorating", "demoprice", "price"};
	for (size_t i = 0; i < 6; ++i)
		c.tables[i] = Field(g, tables[i]);
	return c;
}
} // namespace

// Gathers every output in memory before saving the first one, so a bad manifest or a missing
// picture ends the run with nothing written. The exit code is 2 for a wrong call and 1 for a
// failure.
int main(int argc, char** argv)
{
	if (argc != 5)
	{
		std::fprintf(stderr, "usage: qpmpack SOURCE_DIR PNG_DIR BUNDLE_DIR SERVER_DIR\n");
		return 2;
	}
	const std::string source = argv[1], pngs = argv[2], bundle = argv[3], server = argv[4];
	Manifest m;
	std::string error;
	if (!ReadManifest(source, m, error))
	{
		std::fprintf(stderr, "qpmpack: %s\n", error.c_str());
		return 1;
	}

	std::vector<Bytes> window;
	for (const std::string& drawing : m.window)
	{
		window.emplace_back();
		if (!Load(pngs + "/window/" + drawing + ".png", window.back()))
			return 1;
	}
	// The added records are empty and are written as a bare zero length: 27 drawings and six
	// languages give 39 records.
	window.resize(window.size() + 2 * m.langs.size()); // the unused records of each language

	std::vector<std::pair<std::string, PackContent>> bundled;
	std::vector<ConfigGame> bundleConfig, serverConfig;
	std::vector<std::vector<std::pair<std::string, Bytes>>> demos;
	std::vector<std::pair<std::string, Bytes>> serverFiles = {{"empty.txt", {}},
	                                                          {"redir/index", Text("https://example.org/")},
	                                                          {"redir/iphoneloading.php", Text("OK")}};
	for (const ManifestGame& g : m.games)
	{
		PackContent pack;
		if (!MakePack(m, g, pngs, m.langs[0], false, pack))
			return 1;
		// The place decides where a game goes. "own" is only among the bundled packs; "bundle"
		// adds an entry in both configurations; "server" has a served pack and a server entry but
		// nothing in the bundle; "newer" is in both, with a served pack that differs from the
		// bundled one.
		const bool inBundle = g.place != "server";
		if (inBundle)
			for (const std::string& l : m.langs)
			{
				PackContent translated;
				if (!MakePack(m, g, pngs, l, false, translated))
					return 1;
				bundled.push_back({g.code + "_" + l + ".QPM", translated});
			}
		if (g.place == "own")
			continue;
		ConfigGame c = ConfigOf(g);
		// This copy is made before the download fields are set, so the bundled configuration never
		// carries the URL or MD5 of a served pack.
		if (inBundle)
			bundleConfig.push_back(c);
		if (g.place != "bundle")
		{
			PackContent served;
			MakePack(m, g, pngs, m.langs[0], g.place == "newer", served);
			// The pack is a file of its own, so it keeps the default base of 0. The MD5 below is
			// taken over exactly the bytes that are saved.
			const Bytes bytes = Pack(served);
			c.fileName = g.code + "_" + m.langs[0] + ".QPM";
			c.url = "/packs/" + c.fileName;
			c.md5 = Md5Hex(bytes);
			serverFiles.push_back({"packs/" + c.fileName, bytes});
		}
		serverConfig.push_back(c);

		if (g.demoCode == "XXXX")
			continue;
		// The icon comes first, then a title and a description per language, 13 files for six
		// languages. The server and the bundle's demodata get the same list.
		std::vector<std::pair<std::string, Bytes>> files = {{g.demoCode + "_icon.png", pack.icon}};
		std::ostringstream sizes;
		for (const std::string& l : m.langs)
		{
			const Bytes title = Text(Field(g, "name") + " Demo");
			const Bytes description = Text(Field(m, g, "description", l));
			files.push_back({g.demoCode + "_gametitle_" + l + ".txt", title});
			files.push_back({g.demoCode + "_gamedescription_" + l + ".txt", description});
			// The one icon is counted for each language: an icon of 1000 bytes, a title of 10 and
			// a description of 200 give 1210.
			sizes << l << ":" << pack.icon.size() + title.size() + description.size() << "\n";
		}
		for (const auto& [name, data] : files)
			serverFiles.push_back({"QPMPackages/" + name, data});
		serverFiles.push_back({"QPMPackages/" + g.demoCode + ".fsz", Text(sizes.str())});
		if (inBundle)
			demos.push_back(files);
	}
	serverFiles.push_back({"getAdvertisedGames140.php", Config(serverConfig)});

	const std::pair<std::string, Bytes> bundleFiles[] = {
	    {"qpmdata", Identity(m.game, m.version, m.langs)},
	    {"strings.bar", StringsBar(m.texts)},
	    {"window", Records(window)},
	    {"textures", Textures(bundled)},
	    {"QPMConfig", Config(bundleConfig)},
	    {"demodata", DemoData(demos)},
	};
	for (const auto& [name, bytes] : bundleFiles)
		if (!Save(bundle + "/" + name, bytes))
			return 1;
	for (const auto& [name, bytes] : serverFiles)
		if (!Save(server + "/" + name, bytes))
			return 1;
	return 0;
}
