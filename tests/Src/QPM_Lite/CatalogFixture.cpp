/*
 * Builds a small catalog on disk and drives the controller through it on a clock the test owns.
 * The constructor writes the bundle and the server tree, Environment hands the controller
 * recording callbacks that point back into the fixture, and RunUntil paints frames and advances
 * the clock until a condition holds. The fixture must therefore outlive any controller made from
 * its environment. The cache folder is passed through a process-wide environment variable, so only
 * one fixture should be alive at a time.
 */
#include "CatalogFixture.h"

#include <png.h>

#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMLinkGrabber.h"
#include "QPM_Lite/QPMUpdater.h"
#include "QPM_Lite/QPMcStr.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

// Keeps the names from the latest call only, and ignores the second list.
void RecordingScreens::SetGameLists(const std::vector<QPMGame*>& catalog, const std::vector<QPMGame*>&)
{
	m_log.names.clear();
	for (const QPMGame* g : catalog)
		m_log.names.push_back(g->m_name);
}

namespace
{
// Six languages of 51 texts, named by letter: text 14 is "TO", 47 is "TV" and 48 is "TW". Letters
// repeat after 26, so texts 0 and 26 cannot be told apart. Only the first language gets the two
// readable texts.
std::array<std::vector<std::u16string>, 6> Texts()
{
	std::array<std::vector<std::u16string>, 6> texts;
	for (auto& language : texts)
		for (int i = 0; i < 51; ++i)
			language.push_back(u"T" + std::u16string(1, char16_t('A' + i % 26)));
	texts[0][11] = u"Cannot open the buy link";
	texts[0][19] = u"Close";
	return texts;
}
} // namespace

qpmpack::Bytes CatalogFixture::Png(int w, int h, uint32_t rgb)
{
	qpmpack::Bytes out;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	// libpng delivers the file in pieces; each is appended to the result, so no temporary file is
	// needed.
	png_set_write_fn(
	    png, &out,
	    [](png_structp p, png_bytep data, png_size_t size)
	    {
		    auto* bytes = static_cast<qpmpack::Bytes*>(png_get_io_ptr(p));
		    bytes->insert(bytes->end(), data, data + size);
	    },
	    nullptr);
	png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	// One row of three bytes per pixel serves for the whole height, as the picture has a single
	// colour. 0x123456 becomes 0x12, 0x34, 0x56.
	std::vector<png_byte> row;
	for (int x = 0; x < w; ++x)
		row.insert(row.end(), {png_byte(rgb >> 16), png_byte(rgb >> 8), png_byte(rgb)});
	for (int y = 0; y < h; ++y)
		png_write_row(png, row.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return out;
}

qpmpack::PackContent CatalogFixture::PackOf(const std::string& name)
{
	qpmpack::PackContent p;
	p.splash = Png(64, 64);
	p.icon = {4, 5};
	// Widens byte by byte, which is right for ASCII names only.
	p.name = std::u16string(name.begin(), name.end());
	p.secondText = u"second";
	p.description = u"description";
	p.screenshotRefersToIcon = true;
	return p;
}

std::vector<qpmpack::ConfigGame> CatalogFixture::BundleGames() const
{
	qpmpack::ConfigGame a;
	a.code = "ABCD";
	a.priority = {2, 1, 1, 1};
	// Environment reports the country XX, so the entry for XX is the one that matters to its
	// tests.
	a.tables[5] = "FR:1,99;XX:0,99;";
	qpmpack::ConfigGame b;
	b.code = "BCDE";
	b.demoCode = "BCDF";
	b.priority = {1, 2, 0, 2};
	return {a, b};
}

std::vector<qpmpack::ConfigGame> CatalogFixture::ServerGames() const
{
	auto games = BundleGames();
	games[0].tables[5] = "XX:2,99;"; // a new price
	qpmpack::ConfigGame e;
	e.code = "EFGH";
	e.priority = {3, 0, 0, 0};
	e.fileName = "EFGH_EN.QPM";
	e.url = "/packs/EFGH_EN.QPM";
	// The hash is taken over the same pack that the constructor puts in the server tree; change
	// the name in one place and the download no longer matches.
	e.md5 = qpmpack::Md5Hex(qpmpack::Pack(PackOf("Efgh Escape")));
	games.push_back(e);
	return games;
}

void CatalogFixture::Write(const std::string& path, const qpmpack::Bytes& bytes) const
{
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	// The temporary stream closes at the end of the statement, so the file is complete on return.
	// Existing content is replaced.
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// m_root is read from m_tmp, which works because m_tmp is declared first in the class.
CatalogFixture::CatalogFixture() : m_root(m_tmp.path().string())
{
	setenv("QUILLMOTH_CACHE_DIR", (m_root + "/cache").c_str(), 1);
	QPMFiles::SetBundleFolder(Bundle());
	// A static counter survives from one test to the next in the same process, so it is cleared
	// here.
	QPMUpdater::s_gamesUpdatedInThisSession = 0;

	Write(Bundle() + "/qpmdata", qpmpack::Identity("QMTH", "1.0.0", {"EN", "FR", "IT", "DE", "ES", "JA"}));
	Write(Bundle() + "/strings.bar", qpmpack::StringsBar(Texts()));
	std::vector<qpmpack::Bytes> window(27 + 12, qpmpack::Bytes{7});
	Write(Bundle() + "/window", qpmpack::Records(window));
	Write(Bundle() + "/textures", qpmpack::Textures({{"QMTH_EN.QPM", PackOf("Quillmoth")},
	                                                 {"ABCD_EN.QPM", PackOf("Abcd Adventure")},
	                                                 {"BCDE_EN_XX.QPM", PackOf("Bcde Bounce")}}));
	Write(Bundle() + "/QPMConfig", qpmpack::Config(BundleGames()));
	// One icon plus a title and a description in six languages make 13 files. Their prefix must
	// equal the demoCode of the second bundle game.
	std::vector<std::pair<std::string, qpmpack::Bytes>> demo = {{"BCDF_icon.png", {1}}};
	for (const char* l : {"EN", "FR", "IT", "DE", "ES", "JA"})
	{
		demo.push_back({std::string("BCDF_gametitle_") + l + ".txt", {'T'}});
		demo.push_back({std::string("BCDF_gamedescription_") + l + ".txt", {'D'}});
	}
	Write(Bundle() + "/demodata", qpmpack::DemoData({demo}));

	Write(Tree() + "/empty.txt", {});
	Write(Tree() + "/getAdvertisedGames140.php", qpmpack::Config(ServerGames()));
	Write(Tree() + "/packs/EFGH_EN.QPM", qpmpack::Pack(PackOf("Efgh Escape")));
}

CatalogFixture::~CatalogFixture()
{
	unsetenv("QUILLMOTH_CACHE_DIR");
}

void CatalogFixture::WriteDateI() const
{
	Write(Cache() + "/dateI", {'2', '0', '2', '6'});
}

QPM::Environment CatalogFixture::Environment(const std::string& server, const std::string& redirect)
{
	QPM::Environment env;
	// Reads the fixture's clock on each call, so raising now moves the controller's time as well.
	env.now = [this] { return now; };
	env.servers.catalog = server;
	env.servers.redirect = redirect;
	env.device.country = "XX";
	env.device.model = "Test Box";
	env.device.firmware = "6.1";
	env.device.udid = "0123abcd";
	env.openLink = [this](const std::string& url)
	{
		opened.push_back(url);
		return true;
	};
	env.makeScreens = [this] { return std::make_unique<RecordingScreens>(screens); };
	env.tuneTransfers = [this](QPMUpdater& u, QPMLinkGrabber& g)
	{
		for (QPMHttpOptions* o : {&u.m_configOptions, &u.m_packOptions, &g.m_pokeOptions, &g.m_linkOptions})
		{
			// Read when the controller calls this, so a test must change totalTimeoutMs before
			// then.
			o->totalTimeoutMs = totalTimeoutMs;
			o->connectTimeoutMs = 1000;
		}
	};
	return env;
}

// Tests the condition before each frame, so one that already holds paints nothing. The bound uses
// real time while now moves 0.016 a frame, and it is checked between frames, so a long wait can
// overrun it.
bool CatalogFixture::RunUntil(QPM& qpm, const std::function<bool()>& done, bool settle, double seconds)
{
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (!done())
	{
		if (std::chrono::steady_clock::now() > end)
			return false;
		if (settle)
			QPMHttpTransfer::WaitIdle(int(totalTimeoutMs) + 500);
		qpm.PaintQPM(nullptr);
		now += 0.016;
		std::this_thread::yield();
	}
	return true;
}

// m_files is a member and so already built, which means the texts file exists by now.
void CatalogTextsTest::SetUp()
{
	ASSERT_TRUE(QPMcStr::LoadTextsFile(m_files.Bundle() + "/strings.bar", 0));
}

void CatalogTextsTest::TearDown()
{
	QPMcStr::Free();
}
