/*
 * Runs the whole catalog with recording screens, the fixture's clock and folders, and a local HTTP
 * server, then checks states, game lists, cache files and requests. PaintQPM is the frame step,
 * and RunUntil keeps the catalog going until a condition holds. Files and routes have to be in
 * place before the QPM is built, above all the install date, without which the catalog closes.
 * Most tests first run to QPM_STATE_SHOWN and act from there. Failing downloads and links are
 * expected to end back in a usable catalog with the cache unchanged.
 */
#include "CatalogFixture.h"

#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMFiles.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMLinkGrabber.h"
#include "QPM_Lite/QPMTexture.h"
#include "QPM_Lite/QPMUpdater.h"

#include "TestHttpServer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using zov::test::TestHttpServer;

namespace
{
// The location is used by the redirect cases, and the mode selects how the server misbehaves while
// sending.
TestHttpServer::Route Answer(int status, std::string body, std::string location = {},
                             TestHttpServer::Mode mode = TestHttpServer::Mode::Normal)
{
	return {status, std::move(body), std::move(location), mode};
}

// A file that does not exist reads as an empty string, so a comparison with expected text fails
// instead of throwing. Binary mode keeps packed files byte for byte.
std::string ReadText(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::wstring> Names(const std::vector<QPMGame*>& list)
{
	std::vector<std::wstring> names;
	for (const QPMGame* g : list)
		names.push_back(g->m_name);
	return names;
}
} // namespace

TEST(CatalogController, OpensThroughItsStatesAndDownloadsWhatIsMissing)
{
	CatalogFixture f;
	// Needed in every test that wants the catalog to open: a missing install date makes it close
	// at once.
	f.WriteDateI();
	TestHttpServer server;
	server.SetFolder(f.Tree());
	QPM qpm(0, f.Environment(server.Base()));
	EXPECT_EQ(QPM::s_qpmInstance, &qpm);

	std::vector<int> states;
	ASSERT_TRUE(f.RunUntil(qpm,
	                       [&]
	                       {
		                       // The condition doubles as a recorder. The initial and loading
		                       // states are noted on each call, so their repeats count steps; the
		                       // others are noted just when they change.
		                       if (states.empty() || states.back() != qpm.GetState() ||
		                           qpm.GetState() == QPM_STATE_INIT || qpm.GetState() == QPM_STATE_LOAD)
			                       states.push_back(qpm.GetState());
		                       return qpm.GetState() == QPM_STATE_SHOWN;
	                       }));
	// -1 is seen four times and 2 twice, which pins how many steps those two states take. 6 is the
	// shown state that ends the run.
	EXPECT_EQ(states, (std::vector<int>{-1, -1, -1, -1, 4, 5, 2, 2, 6}));
	EXPECT_EQ(qpm.Identity().lang, "EN");
	EXPECT_EQ(qpm.MainGameShortTitle(), L"Quillmoth");

	// The downloaded configuration adds EFGH, whose pack is fetched next; the
	// catalog rebuilds with it (it would be the third of three games).
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.CatalogList().size() == 3; }));
	EXPECT_EQ(Names(qpm.CatalogList()),
	          (std::vector<std::wstring>{L"Bcde Bounce", L"Abcd Adventure", L"Efgh Escape"}));
	// EFGH joins the full list but none of the next three, so adding a downloaded game must not
	// leak it into them.
	EXPECT_EQ(Names(qpm.WNList()), (std::vector<std::wstring>{L"Bcde Bounce", L"Abcd Adventure"}));
	EXPECT_EQ(Names(qpm.BSList()), (std::vector<std::wstring>{L"Abcd Adventure"}));
	EXPECT_EQ(Names(qpm.FYList()), (std::vector<std::wstring>{L"Bcde Bounce", L"Abcd Adventure"}));
	EXPECT_EQ(qpm.GetCoverIndex(2), 1);
	// The screens must have been given the rebuilt list, not the one from the first opening.
	EXPECT_EQ(f.screens.names, Names(qpm.CatalogList()));
	// The marker of a new game holds its own file name as text.
	EXPECT_EQ(ReadText(f.Cache() + "/EFGH_EN_save"), "EFGH_EN_save");
	EXPECT_TRUE(std::filesystem::exists(f.Cache() + "/packs/EFGH_EN.QPM"));
	// Each code is followed by 1 for a changed price or 0, in the format that PriceStateText
	// writes.
	EXPECT_EQ(ReadText(f.Cache() + "/priceUpdate_EN_XX"), "ABCD1BCDE0EFGH0");
	EXPECT_EQ(f.screens.badge, 2) << "ABCD's price changed, EFGH is new";
	EXPECT_EQ(ReadText(f.Cache() + "/first_run"), "peace");
	EXPECT_EQ(ReadText(f.Cache() + "/BCDF_gametitle_EN.txt"), "T");

	const auto lines = server.RequestLines();
	// Stops the test here if requests are missing, because the lines below index the first three.
	ASSERT_GE(lines.size(), 3u);
	EXPECT_EQ(lines[0], "GET /empty.txt HTTP/1.0");
	// The space in the device name is sent as %20 here, unlike the link request's underscore.
	EXPECT_EQ(lines[1],
	          "GET /getAdvertisedGames140.php?lang=EN&reg=XX&game=QMTH&version=1.0.0&d=Test%20Box&f=6.1"
	          "&udid=0123abcd&LITE=1 HTTP/1.0");
	EXPECT_EQ(lines[2], "GET /packs/EFGH_EN.QPM HTTP/1.0");
	// Index 1 is the configuration request. Searching with the line ends on both sides matches
	// whole header lines, not parts of longer ones.
	const std::string head = server.Requests()[1];
	EXPECT_NE(head.find("\r\nFrom: QPMClient!\r\n"), std::string::npos);
	EXPECT_NE(head.find("\r\nUser-Agent: QPMClient\r\n"), std::string::npos);
}

TEST(CatalogController, ANewConfigurationKeepsOnePreviousOne)
{
	CatalogFixture f;
	f.WriteDateI();
	// Both slots are filled in advance. After the update, the old slot must hold what was current,
	// the current slot the download, and the text "older" must be gone.
	f.Write(f.Cache() + "/QPMCFG_EN_XX_old", {'o', 'l', 'd', 'e', 'r'});
	f.Write(f.Cache() + "/QPMCFG_EN_XX", qpmpack::Config(f.BundleGames()));
	TestHttpServer server;
	server.SetFolder(f.Tree());
	QPM qpm(0, f.Environment(server.Base()));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	EXPECT_EQ(ReadText(f.Cache() + "/QPMCFG_EN_XX_old"), ReadText(f.Bundle() + "/QPMConfig"));
	EXPECT_EQ(ReadText(f.Cache() + "/QPMCFG_EN_XX"), ReadText(f.Tree() + "/getAdvertisedGames140.php"));
}

TEST(CatalogController, OfflineAndUnreachableServersShowTheBundle)
{
	// The empty address is the offline case; port 1 on this machine stands for a server that
	// cannot be reached.
	for (const std::string& server : std::vector<std::string>{"", "http://127.0.0.1:1"})
	{
		CatalogFixture f;
		f.WriteDateI();
		QPM qpm(0, f.Environment(server));
		const auto start = std::chrono::steady_clock::now();
		ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; })) << server;
		// Nothing is retried or waited for (a busy machine gets some slack).
		EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << server;
		EXPECT_EQ(qpm.Updater()->getState(), QPMUpdater::Failed);
		EXPECT_EQ(Names(qpm.CatalogList()), (std::vector<std::wstring>{L"Bcde Bounce", L"Abcd Adventure"}));
		// The exact list also proves that each screen call came once, in this order, and that a
		// failed update closes nothing.
		EXPECT_EQ(f.screens.calls, (std::vector<std::string>{"InitTabs", "EnableTabs", "Show"}));
	}
}

TEST(CatalogController, ASilentServerIsLeftBehindAfter16Seconds)
{
	CatalogFixture f;
	f.WriteDateI();
	TestHttpServer server;
	server.SetFolder(f.Tree());
	// Replaces just this path; the rest of the folder is still served, so the requests before the
	// configuration succeed.
	server.SetRoute("/getAdvertisedGames140.php", Answer(200, "", "", TestHttpServer::Mode::Silent));
	QPM qpm(0, f.Environment(server.Base()));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_WAIT_CONFIG; }));
	// The wait is measured on the fixture's clock rather than on real time.
	const double entered = f.now;
	ASSERT_TRUE(f.RunUntil(
	    qpm, [&] { return qpm.GetState() != QPM_STATE_WAIT_CONFIG; }, false));
	EXPECT_EQ(qpm.GetState(), QPM_STATE_LOAD);
	EXPECT_GT(f.now - entered, 16.0);
	// The narrow upper bound shows that the state is left right after the 16 seconds pass, not at
	// some later check.
	EXPECT_LT(f.now - entered, 16.1);
	EXPECT_EQ(qpm.Updater()->getState(), QPMUpdater::Config) << "the download goes on";
}

TEST(CatalogController, QuitClosesOnItsThirdFrame)
{
	CatalogFixture f;
	f.WriteDateI();
	QPM qpm(0, f.Environment(""));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	qpm.setState(QPM_STATE_QUIT);
	// True means that the catalog has closed and its owner may let it go; the first two frames
	// after the quit still return false.
	EXPECT_FALSE(qpm.PaintQPM(nullptr));
	EXPECT_FALSE(qpm.PaintQPM(nullptr));
	EXPECT_TRUE(qpm.PaintQPM(nullptr));
	EXPECT_EQ(f.screens.calls.back(), "Close");
}

TEST(CatalogController, WithoutItsFilesTheCatalogClosesAtOnce)
{
	struct Case
	{
		const char* name;
		const char* missing; // a bundle file removed; null: the install date
		bool cacheNameTooLong = false;
	};
	// In the last case no bundle file is removed and the install date is not written either, so
	// its message is expected to name dateI.
	const Case cases[] = {{"no install date", nullptr},
	                      {"no identity", "qpmdata"},
	                      {"no texts", "strings.bar"},
	                      {"no screen images", "window"},
	                      {"a cache folder the system cannot name", nullptr, true}};
	for (const Case& c : cases)
	{
		CatalogFixture f;
		// Set after the fixture, whose cache path it extends, and before the catalog is built. One
		// name of 5000 characters is far above the 255 bytes that common Linux file systems allow.
		if (c.cacheNameTooLong)
			setenv("QUILLMOTH_CACHE_DIR", (f.Cache() + "/" + std::string(5000, 'c')).c_str(), 1);
		if (c.missing)
		{
			// With the date present, the removed file is the one thing missing, so the message can
			// be tied to it.
			f.WriteDateI();
			std::filesystem::remove(f.Bundle() + "/" + c.missing);
		}
		// Capturing starts before the constructor so that messages written there count too. It
		// must be ended in each round, because GoogleTest allows one capture at a time.
		testing::internal::CaptureStderr();
		QPM qpm(0, f.Environment(""));
		// The condition paints the frame itself and ends the run when PaintQPM reports the close.
		EXPECT_TRUE(f.RunUntil(qpm, [&] { return qpm.PaintQPM(nullptr); })) << c.name;
		const std::string err = testing::internal::GetCapturedStderr();
		EXPECT_NE(err.find(c.missing ? c.missing : "dateI"), std::string::npos) << c.name << ": " << err;
	}
}

TEST(CatalogController, LinksOpenOnceAndReturnToThePage)
{
	CatalogFixture f;
	f.WriteDateI();
	TestHttpServer server;
	server.SetRoute("/good", Answer(200, "https://store.example/moth\n"));
	server.SetRoute("/short", Answer(200, "http"));
	// The body is a usable address, so the 404 status alone must stop it from being opened.
	server.SetRoute("/missing", Answer(404, "https://store.example/not-this"));
	server.SetRoute("/file", Answer(302, "", "file:///etc/passwd"));
	// The catalog's own server is left empty and the test server serves the links.
	QPM qpm(0, f.Environment("", server.Base()));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));

	qpm.openUrl(server.Base() + "/good", false, 11);
	EXPECT_EQ(qpm.GetState(), QPM_STATE_OPEN_LINK);
	qpm.openUrl(server.Base() + "/short", false, 11); // ignored while one runs
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	// One exact entry proves two things: the line feed was trimmed, and the second openUrl was
	// dropped and not queued.
	EXPECT_EQ(f.opened, std::vector<std::string>{"https://store.example/moth"});
	EXPECT_TRUE(f.screens.alerts.empty());

	for (const char* path : {"/short", "/missing", "/file"})
	{
		// Without this the alerts of earlier paths would pile up and the comparison with exactly
		// one would fail.
		f.screens.alerts.clear();
		qpm.openUrl(server.Base() + path, false, 11);
		ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; })) << path;
		EXPECT_EQ(f.screens.alerts, std::vector<std::wstring>{L"Cannot open the buy link"}) << path;
	}
	EXPECT_EQ(f.opened.size(), 1u);
}

TEST(CatalogController, HostileServersChangeNothingAndNeverHoldAFrame)
{
	using Mode = TestHttpServer::Mode;
	// The bytes are copied into the string within this one expression, while the temporary they
	// come from is still alive.
	const std::string config(reinterpret_cast<const char*>(qpmpack::Config({}).data()), 10);
	// The 404, 500, short and trickle cases carry configuration bytes, so the status or the
	// transfer has to cause the refusal, not the content. 524289 is one byte more than 512 KiB.
	// The loop redirects the path to itself.
	const std::pair<const char*, TestHttpServer::Route> cases[] = {
	    {"trickle", Answer(200, config, "", Mode::Trickle)},
	    {"silent", Answer(200, "", "", Mode::Silent)},
	    {"short of its length", Answer(200, config, "", Mode::ShortBody)},
	    {"endless", Answer(200, "", "", Mode::Endless)},
	    {"oversized", Answer(200, std::string(524289, 'v'))},
	    {"garbage status", Answer(200, config, "", Mode::Garbage)},
	    {"404", Answer(404, config)},
	    {"500", Answer(500, config)},
	    {"redirect to file", Answer(302, "", "file:///etc/passwd")},
	    {"redirect to ftp", Answer(302, "", "ftp://127.0.0.1/x")},
	    {"redirect to data", Answer(302, "", "data:text/plain,v1.4.0")},
	    {"redirect loop", Answer(302, "", "/getAdvertisedGames140.php")},
	    {"not a configuration", Answer(200, "v1.4.0\xff\xff\xff\xff")},
	};
	for (const auto& [name, route] : cases)
	{
		SCOPED_TRACE(name);
		CatalogFixture f;
		// Transfers that would not end by themselves are cut off after 1.5 s, which leaves room
		// within the 5 s of the loop below.
		f.totalTimeoutMs = 1500;
		f.WriteDateI();
		const auto previous = qpmpack::Config(f.BundleGames());
		// Gives the failed download something to damage: the checks at the end compare this file
		// byte for byte.
		f.Write(f.Cache() + "/QPMCFG_EN_XX", previous);
		TestHttpServer server;
		server.SetTrickleMs(50);
		server.SetFolder(f.Tree());
		server.SetRoute("/getAdvertisedGames140.php", route);
		QPM qpm(0, f.Environment(server.Base()));
		// The transfer must be under way before frames are timed, otherwise the loop would measure
		// the opening steps.
		ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_WAIT_CONFIG; }));

		// No frame waits for the network: many frames pass while the transfer runs.
		const auto start = std::chrono::steady_clock::now();
		int frames = 0;
		// Frames are painted directly so that each one can be timed. The 5 s limit ends the loop
		// if the updater never leaves the configuration step, and the next expectation then fails.
		while (qpm.Updater()->getState() == QPMUpdater::Config &&
		       std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
		{
			const auto before = std::chrono::steady_clock::now();
			qpm.PaintQPM(nullptr);
			// A frame that waited for the transfer would take its whole 1.5 s.
			EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1000));
			++frames;
		}
		EXPECT_EQ(qpm.Updater()->getState(), QPMUpdater::Failed);
		// The current file is unchanged and no old copy appears, so the files may be moved only
		// once a download has been accepted.
		EXPECT_EQ(ReadText(f.Cache() + "/QPMCFG_EN_XX"), std::string(previous.begin(), previous.end()));
		EXPECT_FALSE(std::filesystem::exists(f.Cache() + "/QPMCFG_EN_XX_old"));

		// Nothing outside the cache folder was written.
		for (const auto& e : std::filesystem::recursive_directory_iterator(f.Root()))
			if (e.is_regular_file())
			{
				// rfind with position 0 is a test for a prefix: each file found must lie below the
				// cache, bundle or served folder.
				const std::string p = e.path().string();
				EXPECT_TRUE(p.rfind(f.Cache(), 0) == 0 || p.rfind(f.Bundle(), 0) == 0 ||
				            p.rfind(f.Tree(), 0) == 0)
				    << p;
			}
	}
}

TEST(CatalogController, ClosingMidTransferReturnsAtOnce)
{
	CatalogFixture f;
	// With a limit of 60 s, the timeout cannot be what ends the transfer within the 5 s checked
	// here.
	f.totalTimeoutMs = 60000;
	f.WriteDateI();
	TestHttpServer server;
	server.SetFolder(f.Tree());
	server.SetRoute("/getAdvertisedGames140.php", Answer(200, "", "", TestHttpServer::Mode::Endless));
	{
		QPM qpm(0, f.Environment(server.Base()));
		ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_WAIT_CONFIG; }));
		qpm.setState(QPM_STATE_QUIT);
		const auto start = std::chrono::steady_clock::now();
		// Spins without sleeping, as closing takes a few frames and should not depend on the
		// network.
		while (!qpm.PaintQPM(nullptr))
		{
		}
		EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
		    << "closing waited for the transfer";
	}
	// The server's answer has no end, so going idle within 5 s shows that the cancel reached the
	// transfer.
	EXPECT_TRUE(QPMHttpTransfer::WaitIdle(5000)) << "the cancelled transfer ends";
	// Called while the server and the fixture's folders still exist, as both are destroyed at the
	// end of the test.
	QPMHttpTransfer::JoinAll();
}

namespace
{
// A touch that begins and ends at one point (or moves by dx before it ends).
void Tap(QPM& qpm, float x, float y, int tapCount = 1, float dx = 0)
{
	qpm.handleTouch({QPMTouch::Began, x, y, x, y, tapCount});
	// The second pair of coordinates is the new position: a dx of 15 ends the touch 15 units to
	// the right of its start.
	qpm.handleTouch({QPMTouch::Ended, x, y, x + dx, y, tapCount});
}

// A point well inside the last painted box of the cover of list entry i.
std::pair<float, float> InsideCover(const QPM& qpm, int i)
{
	const QPMTexture* t = qpm.GetGameList()[size_t(i)]->SplashTexture();
	const auto a = t->Corner(0), b = t->Corner(3);
	// Corners 0 and 3 lie opposite each other, so this is a quarter of the way along the diagonal:
	// a box from (0, 0) to (100, 80) gives (25, 20). The corners come from painting, so the cover
	// must have been drawn first.
	return {a[0] + (b[0] - a[0]) / 4, a[1] + (b[1] - a[1]) / 4};
}
} // namespace

TEST(CatalogController, CoversAreTappedAndTheirScreenshotsFollow)
{
	CatalogFixture f;
	f.WriteDateI();
	f.screens.viewId = 1; // the WN cover screen: Bcde, Abcd; Abcd in front
	QPM qpm(0, f.Environment(""));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	// Reaching the shown state does not mean that screenshots were handed to the screen yet, so
	// this is waited for separately.
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return !f.screens.shown.empty(); }));
	ASSERT_EQ(qpm.GetGameIndex(), 1);
	QPMGame* front = qpm.GetGameList()[1];
	QPMGame* left = qpm.GetGameList()[0];
	EXPECT_EQ(f.screens.shown.back(), front);
	EXPECT_TRUE(front->ScreenshotsLoaded());
	// Screenshots are loaded for the front cover alone; a side cover gets them when it moves to
	// the front.
	EXPECT_FALSE(left->ScreenshotsLoaded());

	const auto [fx, fy] = InsideCover(qpm, 1);
	Tap(qpm, fx, fy, 2);
	EXPECT_EQ(std::count(f.screens.calls.begin(), f.screens.calls.end(), "OpenGameInformation"), 0)
	    << "a double tap on the front cover opens nothing";
	Tap(qpm, fx, fy, 1, 15);
	EXPECT_EQ(std::count(f.screens.calls.begin(), f.screens.calls.end(), "OpenGameInformation"), 0)
	    << "moving 15 units is no tap";
	Tap(qpm, fx, fy, 1);
	EXPECT_EQ(std::count(f.screens.calls.begin(), f.screens.calls.end(), "OpenGameInformation"), 1);

	// Read before the tap, because the covers move as soon as the strip scrolls.
	const auto [lx, ly] = InsideCover(qpm, 0);
	Tap(qpm, lx, ly);
	// The index changes at once, while the strip takes further frames to follow in the scroll
	// state.
	EXPECT_EQ(qpm.GetGameIndex(), 0);
	EXPECT_EQ(qpm.GetState(), QPM_STATE_SCROLL);
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	// The front cover rests near x = 0; the tolerance of 10 allows the scroll to end slightly off.
	EXPECT_NEAR(qpm.Strip().At(0).x, 0, 10);
	EXPECT_EQ(f.screens.shown.back(), left);
	EXPECT_TRUE(left->ScreenshotsLoaded());

	// A drag past the first cover keeps it in front.
	qpm.handleTouch({QPMTouch::Began, 160, 300, 160, 300, 1});
	// A drag of 40 units to the right asks for a cover before the first. The index stays 0 and the
	// offset does not build up.
	qpm.handleTouch({QPMTouch::Moved, 160, 300, 200, 300, 1});
	EXPECT_EQ(qpm.GetGameIndex(), 0);
	EXPECT_EQ(qpm.Strip().m_offset, 0);
	qpm.handleTouch({QPMTouch::Ended, 200, 300, 200, 300, 1});

	// The quitting catalog hits nothing.
	qpm.setState(QPM_STATE_QUIT);
	EXPECT_FALSE(qpm.GetGameList()[0]->SplashTexture()->pointInRect(lx, ly));
}

TEST(CatalogController, AnEmptyCoverListTakesNoTaps)
{
	CatalogFixture f;
	f.WriteDateI();
	// Replaces the bundled configuration with one that has no games, so the list is empty and
	// index 0 is not valid either.
	f.Write(f.Bundle() + "/QPMConfig", qpmpack::Config({}));
	f.screens.viewId = 1;
	QPM qpm(0, f.Environment(""));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	// Several frames pass first, so the tap meets a strip that has been painted and not just one
	// that is still being set up.
	for (int i = 0; i < 5; ++i)
		qpm.PaintQPM(nullptr);
	Tap(qpm, 160, 240);
	EXPECT_EQ(qpm.GetState(), QPM_STATE_SHOWN);
	EXPECT_TRUE(f.screens.shown.empty());
}

TEST(CatalogController, TheLinkCheckModeShowsLinksAndOpensThemUntracked)
{
	CatalogFixture f;
	f.WriteDateI();
	TestHttpServer server;
	server.SetRoute("/buy", Answer(200, "https://store.example/moth\n"));
	QPM qpm(0, f.Environment("", server.Base()));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));

	const auto code = [&]
	{
		// A 1 taps near the left edge at x = 10 and a 2 near the right at x = 300, both at y =
		// 460. The eight taps switch the link check mode.
		for (const char* d = "21222121"; *d; ++d)
			Tap(qpm, *d == '1' ? 10 : 300, 460);
	};
	code();
	ASSERT_TRUE(qpm.getCheatState());
	EXPECT_EQ(f.screens.alerts, std::vector<std::wstring>{
	                                L"Hold the buy button for 3 seconds before releasing to check links"});

	const std::string url = server.Base() + "/buy?game=ABCD";
	qpm.openUrl(url, true, 11);
	// With the second argument true, the address is shown as an alert and no transfer starts, so
	// the state does not change.
	EXPECT_EQ(qpm.GetState(), QPM_STATE_SHOWN) << "shown only";
	EXPECT_EQ(f.screens.alerts.back(), std::wstring(url.begin(), url.end()));

	qpm.openUrl(url, false, 11);
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	EXPECT_EQ(f.opened, std::vector<std::string>{"https://store.example/moth"});
	// The address already has a query, so the extra parameter is joined with &.
	EXPECT_EQ(server.RequestLines().back(), "GET /buy?game=ABCD&notrack=1 HTTP/1.1");

	Tap(qpm, 160, 200); // one tap, then the code again turns the mode off
	code();
	EXPECT_FALSE(qpm.getCheatState());
}

TEST(CatalogController, TheAppGoingAwayStopsTouchesAndPagesDrawEveryFrame)
{
	CatalogFixture f;
	f.WriteDateI();
	f.screens.shouldRender = false; // only the cover strip rests: the catalog still runs
	QPM qpm(0, f.Environment(""));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	// The flag rests the drawing only; the run above still went through all its states.
	EXPECT_FALSE(qpm.MustRender());
	EXPECT_TRUE(f.screens.interactive);

	qpm.HideNotify();
	EXPECT_FALSE(f.screens.interactive);
	EXPECT_EQ(f.screens.calls.back(), "UnhighlightIcons");
	// These are the taps that would turn the link check mode on, so the mode staying off proves
	// that none of them was handled.
	for (const char* d = "21222121"; *d; ++d)
		Tap(qpm, *d == '1' ? 10 : 300, 460);
	EXPECT_FALSE(qpm.getCheatState()) << "touches while away are dropped";
	qpm.ShowNotify();
	EXPECT_TRUE(f.screens.interactive);
}

TEST(CatalogController, OpeningAGamePageClearsItsMarksOnce)
{
	CatalogFixture f;
	f.WriteDateI();
	// The marker makes ABCD count as new. It must exist before the catalog is built, and its
	// content differs from what the catalog writes, so its presence is what counts.
	f.Write(f.Cache() + "/ABCD_EN_save", {'x'});
	QPM qpm(0, f.Environment(""));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	const auto byCode = [&](const std::string& code)
	{
		for (QPMGame* g : qpm.AllGames())
			if (g->Code() == code)
				return g;
		// The cast gives both returns the same type, which a lambda without a declared return type
		// needs.
		return static_cast<QPMGame*>(nullptr);
	};
	QPMGame* abcd = byCode("ABCD");
	QPMGame* bcde = byCode("BCDE");
	ASSERT_TRUE(abcd && bcde);
	ASSERT_TRUE(abcd->m_new);
	// Kept for comparison, so the test does not depend on how many marks the bundle starts with.
	const int badge = f.screens.badge;

	const auto files = [&]
	{
		std::vector<std::string> names;
		for (const auto& e : std::filesystem::recursive_directory_iterator(f.Cache()))
			names.push_back(e.path().string());
		// Directory iteration has no fixed order, so the names are sorted before two listings are
		// compared.
		std::sort(names.begin(), names.end());
		return names;
	};
	const auto before = files();
	// The result tells the caller whether the table must be redrawn. Without a marker it is false,
	// but the page still opens and loads its screenshots.
	EXPECT_FALSE(qpm.OpenGameInformation(*bcde)) << "no marker: nothing to redraw";
	EXPECT_EQ(files(), before) << "a missing marker deletes nothing";
	EXPECT_TRUE(bcde->ScreenshotsLoaded());

	// Opening removes the marker file, clears the price mark and lowers the badge. With the marker
	// gone, the repeated call below returns false.
	EXPECT_TRUE(qpm.OpenGameInformation(*abcd));
	EXPECT_FALSE(std::filesystem::exists(f.Cache() + "/ABCD_EN_save"));
	EXPECT_FALSE(abcd->m_newPrice);
	EXPECT_LT(f.screens.badge, badge);
	EXPECT_FALSE(qpm.OpenGameInformation(*abcd)) << "the table redraws once";
}

TEST(CatalogController, BackDoesNothingWhileALinkOpens)
{
	CatalogFixture f;
	f.WriteDateI();
	TestHttpServer server;
	// The server accepts the request but sends nothing, which holds the catalog in the link state
	// while the quit is tried.
	server.SetRoute("/slow", Answer(200, "", "", TestHttpServer::Mode::Silent));
	QPM qpm(0, f.Environment("", server.Base()));
	ASSERT_TRUE(f.RunUntil(qpm, [&] { return qpm.GetState() == QPM_STATE_SHOWN; }));
	qpm.openUrl(server.Base() + "/slow", false, 11);
	ASSERT_EQ(qpm.GetState(), QPM_STATE_OPEN_LINK);
	EXPECT_FALSE(qpm.RequestQuit());
	EXPECT_EQ(qpm.GetState(), QPM_STATE_OPEN_LINK);
	// Forces the state back without waiting for the link, to show that the same call is accepted
	// once no link is being opened.
	qpm.setState(QPM_STATE_SHOWN);
	EXPECT_TRUE(qpm.RequestQuit());
	EXPECT_EQ(qpm.GetState(), QPM_STATE_QUIT);
}
