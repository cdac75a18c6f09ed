// The real executable, headless, against the built data folder and the
// tests' HTTP server serving the built promotion-server tree: from the main
// menu's catalog button into the catalog, which downloads its configuration
// and the packs it lacks; through every tab (a screenshot each), a game's
// page and its buy link (opened by a recording xdg-open stub first on PATH),
// a typed review, then back to the main menu and out.
#include "TestHttpServer.h"

#include "RunFiles.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace
{
// Sits beside the walk folder, not inside it. RunCatalog empties it at the start and nothing
// removes it afterwards, so the pictures and the log stay for a look.
const fs::path kRunDir = fs::path(QM_WALK_DIR).parent_path() / "catalog-run";

using gamerun::ReadRunFile;

struct Picture
{
	int width = 0, height = 0;
	int lit = 0; // pixels that are not black
	std::vector<png_byte> rgb;
};

// A file that cannot be read gives an empty Picture, so the tests fail on its size instead of
// indexing into it.
Picture ReadPicture(const fs::path& path)
{
	Picture p;
	gamerun::RunImage image;
	if (!gamerun::ReadRunImage(path, image))
		return p;
	p.width = image.width;
	p.height = image.height;
	// The three channels are summed as int, so they cannot wrap. Near-black counts as black: (10,
	// 10, 10) sums to 30 and is not lit, (11, 10, 10) is.
	for (size_t i = 0; i + 2 < image.pixels.size(); i += 3)
		p.lit += image.pixels[i] + image.pixels[i + 1] + image.pixels[i + 2] > 30 ? 1 : 0;
	p.rgb = std::move(image.pixels);
	return p;
}

struct CatalogRun
{
	bool ran = false;
	int status = -1;
	std::string log;
	// Both are copies taken from the server: the first holds request lines for Requested(), the
	// second is searched for what was posted as well.
	std::vector<std::string> requests, heads;
	std::string opened; // what the xdg-open stub was given
};
CatalogRun g_catalog;

void RunCatalog()
{
	// Set before any step can fail, so a repeated suite looks at the first run's results instead
	// of starting the game again.
	g_catalog.ran = true;
	std::error_code ignored;
	// The stub appends to opened.txt and the tests read pictures by name, so leftovers of an
	// earlier run would spoil the link check or pass for new pictures.
	fs::remove_all(kRunDir, ignored);
	fs::create_directories(kRunDir / "saves");
	// Must live until the game has ended and the requests have been copied out below.
	zov::test::TestHttpServer server;
	server.SetFolder(QM_CATALOG_SERVER_DIR);
	server.SetRoute("/redir/review.php", {200, "OK", "", zov::test::TestHttpServer::Mode::Normal});
	// Links go to the desktop through xdg-open: a stub records them.
	const fs::path stubs = kRunDir / "bin";
	fs::create_directories(stubs);
	std::ofstream(stubs / "xdg-open")
	    << "#!/bin/sh\nprintf '%s\\n' \"$1\" >>'" << (kRunDir / "opened.txt").string() << "'\n";
	// A freshly written file is not executable, and the search along PATH would pass over it.
	fs::permissions(stubs / "xdg-open", fs::perms::owner_all);

	const auto shot = [](const char* name) { return (kRunDir / name).string(); };
	// Finger down, then up two frames later at the same point: a tap at 1525 lifts at 1527, well
	// before the next one at 1535.
	const auto tap = [](std::ostringstream& out, int frame, int x, int y)
	{
		out << frame << " touch down " << x << " " << y << "\n"
		    << frame + 2 << " touch up " << x << " " << y << "\n";
	};
	std::ostringstream script;
	script << "# splash: touch to continue\n840 touch down 240 160\n844 touch up 240 160\n"
	       << "# main menu: the catalog button\n930 touch down 430 300\n934 touch up 430 300\n"
	       << "1230 screenshot " << shot("catalog.png") << "\n"
	       << "# a drag to the left brings the next cover to the front\n"
	       << "1232 touch down 280 300\n1234 touch move 250 300\n1236 touch move 220 300\n"
	       << "1238 touch move 190 300\n1240 touch move 160 300\n1242 touch up 160 300\n"
	       << "1300 screenshot " << shot("dragged.png") << "\n"
	       << "# the tab bar, in the upright page's points\n1305 upright\n";
	// The tabs tapped are 64 points apart, a fifth of the 320-point width: 96, 160, 224, 288.
	// Their y of 455 exists only on the 480-high page, so the "upright" line has to come first.
	tap(script, 1310, 96, 455);
	script << "1380 screenshot " << shot("tab_fy.png") << "\n";
	tap(script, 1385, 160, 455);
	script << "1455 screenshot " << shot("tab_wn.png") << "\n";
	tap(script, 1460, 224, 455);
	script << "1480 screenshot " << shot("tab_catalog.png") << "\n";
	tap(script, 1485, 288, 455);
	script << "1500 screenshot " << shot("tab_review.png") << "\n"
	       << "# the review: the game, a name, an address, a text, send\n";
	tap(script, 1505, 160, 82);
	script << "1520 screenshot " << shot("all_games.png") << "\n";
	tap(script, 1525, 160, 178);
	// Each text line follows a tap on the field it is meant for. The review text holds a space, an
	// ampersand, a comma and a percent sign so that the escaping can be checked.
	tap(script, 1535, 250, 190);
	script << "1540 text Moth Fan\n";
	tap(script, 1545, 250, 219);
	script << "1550 text moth@example.com\n";
	tap(script, 1555, 160, 340);
	script << "1560 text Great game & fun, 100%\n"
	       << "1565 screenshot " << shot("review_typed.png") << "\n";
	tap(script, 1570, 243, 129);
	script << "1620 screenshot " << shot("review_sent.png") << "\n"
	       << "1625 key down Return\n1627 key up Return\n"
	       << "# the catalog tab: a game's page and its buy button\n";
	tap(script, 1635, 224, 455);
	tap(script, 1650, 150, 115);
	script << "1680 screenshot " << shot("game_page.png") << "\n";
	tap(script, 1685, 249, 132);
	// One frame after the finger lifts at 1687. This picture, review_sent.png and after_buy.png
	// are not compared by the tests.
	script << "1688 screenshot " << shot("opening_link.png") << "\n";
	script << "1800 screenshot " << shot("after_buy.png") << "\n"
	       << "# back to the table, then the table's back button closes the catalog\n";
	tap(script, 1805, 40, 24);
	tap(script, 1820, 40, 24);
	// The command sets neither a frame limit nor a timeout, so the quit line is what ends the run.
	script << "1825 landscape\n"
	       << "1930 screenshot " << shot("main_menu.png") << "\n1940 quit\n";
	std::ofstream(kRunDir / "run.txt") << script.str();

	// LC_ALL and LC_MESSAGES are emptied because they would outrank LANG, from which the expected
	// GB and EN in the requests follow. The stub folder goes before the old PATH, which the shell
	// still needs.
	const std::string command = "PATH='" + stubs.string() +
	                            "':\"$PATH\" ALSOFT_DRIVERS=null LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8 "
	                            "QUILLMOTH_SAVE_DIR='" +
	                            (kRunDir / "saves").string() + "' QUILLMOTH_CACHE_DIR='" +
	                            (kRunDir / "cache").string() + "' QUILLMOTH_CATALOG_SERVER=" + server.Base() +
	                            " QUILLMOTH_REDIRECT_SERVER=" + server.Base() +
	                            " '" QUILLMOTH_EXE "' --headless --input '" + (kRunDir / "run.txt").string() +
	                            "' >'" + (kRunDir / "log.txt").string() + "' 2>&1";
	const int raw = std::system(command.c_str());
	g_catalog.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
	g_catalog.log = ReadRunFile(kRunDir / "log.txt");
	g_catalog.requests = server.RequestLines();
	g_catalog.heads = server.Requests();
	g_catalog.opened = ReadRunFile(kRunDir / "opened.txt");
}

class CatalogWalk : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		if (!g_catalog.ran)
			RunCatalog();
	}
};

// Matches from the start of the line only, so a path may stop before parameters that vary: one
// ending in "ver=1.0.0&" accepts whatever follows.
bool Requested(const std::string& path)
{
	for (const std::string& line : g_catalog.requests)
		if (line.find("GET " + path) == 0)
			return true;
	return false;
}
} // namespace

TEST_F(CatalogWalk, OpensDownloadsAndReturnsToTheMenu)
{
	EXPECT_EQ(g_catalog.status, 0) << g_catalog.log;
	EXPECT_TRUE(Requested("/redir/iphoneloading.php?game=QMTH&country=GB&lg=EN&ver=1.0.0&"));
	EXPECT_TRUE(Requested("/empty.txt"));
	EXPECT_TRUE(Requested("/getAdvertisedGames140.php?lang=EN&reg=GB&game=QMTH&version=1.0.0&"));
	for (const char* pack :
	     {"/packs/CDEF_EN.QPM", "/packs/DEFG_EN.QPM", "/packs/EFGH_EN.QPM", "/packs/FGHI_EN.QPM"})
		EXPECT_TRUE(Requested(pack)) << pack;
	// The spelling is that of the log line and has to stay the same as it.
	EXPECT_NE(g_catalog.log.find("Game FGHI was succesfully loaded!"), std::string::npos) << g_catalog.log;
	EXPECT_NE(g_catalog.log.find("QPM Destructor!"), std::string::npos) << "the catalog closed";
	// The back button logs the system's available memory, which is never 0.
	EXPECT_NE(g_catalog.log.find("FREE MEM !!!! "), std::string::npos);
	// The line break makes this match a value of exactly 0.
	EXPECT_EQ(g_catalog.log.find("FREE MEM !!!! 0\n"), std::string::npos);

	const fs::path cache = kRunDir / "cache" / "catalog";
	EXPECT_EQ(ReadRunFile(cache / "QPMCFG_EN_GB"),
	          ReadRunFile(fs::path(QM_CATALOG_SERVER_DIR) / "getAdvertisedGames140.php"));
	EXPECT_TRUE(fs::exists(cache / "packs" / "FGHI_EN.QPM"));
	EXPECT_EQ(ReadRunFile(cache / "dateI").size(), 19u);
}

TEST_F(CatalogWalk, ThePageStandsUprightAndTheMenuTurnsBack)
{
	const Picture page = ReadPicture(kRunDir / "catalog.png");
	EXPECT_EQ(page.width, 320);
	EXPECT_EQ(page.height, 480);
	EXPECT_GT(page.lit, 320 * 480 / 2) << "the page is not drawn";
	// The covers under the page (the lower third) change with the drag.
	const Picture dragged = ReadPicture(kRunDir / "dragged.png");
	// Stops the test here on a size mismatch, since the loop reads both pictures with one index.
	ASSERT_EQ(dragged.rgb.size(), page.rgb.size());
	int changed = 0;
	// Starts at the first byte of row 330, 3 * 320 * 330 = 316800, and so covers the last 150
	// rows. It counts bytes, not pixels: a pixel changed in all three channels adds 3.
	for (size_t i = 3 * 320 * 330; i < page.rgb.size(); ++i)
		changed += page.rgb[i] != dragged.rgb[i] ? 1 : 0;
	EXPECT_GT(changed, 3 * 5000) << "the front cover did not change";
	const Picture menu = ReadPicture(kRunDir / "main_menu.png");
	EXPECT_EQ(menu.width, 480);
	EXPECT_EQ(menu.height, 320);
}

TEST_F(CatalogWalk, EveryTabShowsAGamePageBuysAndAReviewIsSent)
{
	// Each tab's page differs from the cover screen it left.
	const Picture covers = ReadPicture(kRunDir / "dragged.png");
	for (const char* name : {"tab_fy.png", "tab_wn.png", "tab_catalog.png", "tab_review.png", "all_games.png",
	                         "review_typed.png", "game_page.png"})
	{
		const Picture tab = ReadPicture(kRunDir / name);
		ASSERT_EQ(tab.rgb.size(), covers.rgb.size()) << name;
		int changed = 0;
		for (size_t i = 0; i < tab.rgb.size(); ++i)
			changed += tab.rgb[i] != covers.rgb[i] ? 1 : 0;
		EXPECT_GT(changed, 3 * 2000) << name;
	}
	// The buy button went through the redirect server to the address it answered.
	EXPECT_TRUE(Requested("/redir/?from=QMTH&op=IPHO&pp=1&game=")) << g_catalog.log;
	// The stub writes one line per call, so a link opened twice would fail here too.
	EXPECT_EQ(g_catalog.opened, "https://example.org/\n");
	// The review went as typed, each value escaped.
	std::string review;
	// Tests for a prefix; if several reviews were posted, the last one is kept.
	for (const std::string& head : g_catalog.heads)
		if (head.rfind("POST /redir/review.php", 0) == 0)
			review = head;
	ASSERT_FALSE(review.empty()) << g_catalog.log;
	EXPECT_NE(review.find("Moth%20Fan"), std::string::npos) << review;
	// Spaces must arrive as %20, "&" as %26, "," as %2C and "%" as %25; a plus sign for a space
	// would fail.
	EXPECT_NE(review.find("Great%20game%20%26%20fun%2C%20100%25"), std::string::npos) << review;
}
