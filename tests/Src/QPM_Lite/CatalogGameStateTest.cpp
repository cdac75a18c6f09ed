/*
 * Runs the catalog as a game state, from opening to the return to the main menu, and checks the
 * requests and links it produces. A local HTTP server stands in for the redirect service, and its
 * recorded request lines show what was sent. The state manager gets the real catalog state and
 * placeholders for all others, so a change of state can be seen by its id alone. Requests run in
 * the background, so the tests wait for transfers to go idle before counting them.
 */
#include "CatalogFixture.h"

#include "GSPlaceholder.h"
#include "Game/Application.h"
#include "GameState/GSManager.h"
#include "GameState/GSQPM.h"
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMEntry.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMLinks.h"
#include "QPM_Lite/QPMSendInfo.h"

#include "../GameTestEnv.h"
#include "TestHttpServer.h"

#include <fstream>
#include <gtest/gtest.h>

using zov::test::TestHttpServer;

namespace
{
// A file that cannot be opened reads as an empty string, so callers see a wrong size or text and
// not an error.
std::string ReadWhole(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts lines that contain the part; a line holding it twice still counts once.
int Count(const std::vector<std::string>& lines, const std::string& part)
{
	int n = 0;
	for (const std::string& l : lines)
		n += l.find(part) != std::string::npos ? 1 : 0;
	return n;
}

class CatalogGameStateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		setenv("QUILLMOTH_CATALOG_SERVER", "", 1);
		setenv("QUILLMOTH_REDIRECT_SERVER", server.Base().c_str(), 1);
		Root::GetSingletonPtr()->SetApplication(&app);
		GSManager::SetStateCreator(
		    [](GameStateName name) -> GameState*
		    {
			    if (name == GS_QPM)
				    return new GSQPM();
			    return new GSPlaceholder(name);
		    });
	}
	void TearDown() override
	{
		// The manager goes first, while the application and the state creator are still set.
		GSManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		Root::GetSingletonPtr()->SetApplication(nullptr);
		unsetenv("QUILLMOTH_CATALOG_SERVER");
		unsetenv("QUILLMOTH_REDIRECT_SERVER");
	}
	int StateId() const { return GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(); }
	void Frame()
	{
		GSManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Draw();
	}
	// Frames until the catalog shows; false when it does not within the bound.
	bool OpenCatalog()
	{
		GSManager::GetSingletonPtr()->ChangeGameState(GS_QPM, nullptr, true);
		for (int i = 0; i < 100; ++i)
		{
			Frame();
			if (GetQPM() && GetQPM()->GetState() == QPM_STATE_SHOWN)
				return true;
		}
		return false;
	}

	qm_test::GameTestEnv env;
	CatalogFixture catalog;
	TestHttpServer server;
	CApplication app;
};
} // namespace

TEST_F(CatalogGameStateTest, OpensTracksOnceAndReturnsToTheMenuAfterTheClose)
{
	ASSERT_TRUE(OpenCatalog());
	EXPECT_TRUE(isInQPM());
	const std::string installDate = ReadWhole(catalog.Cache() + "/dateI");
	// Date, underscore and time, as in 2009-01-02_03:04:05: 10 + 1 + 8 characters.
	EXPECT_EQ(installDate.size(), 19u);

	GetQPM()->setState(QPM_STATE_QUIT);
	int frames = 0;
	// The limit of 10 frames ends the loop if the catalog never closes.
	while (isInQPM() && frames < 10)
	{
		Frame();
		++frames;
	}
	EXPECT_EQ(frames, 3) << "the third frame of quitting closes";
	// After the controller has gone, the state stays for kCloseFrames more frames. The id is
	// checked before each frame, so the menu must appear with the last one and no earlier.
	for (int i = 0; i < GSQPM::kCloseFrames; ++i)
	{
		EXPECT_EQ(StateId(), GS_QPM) << i;
		Frame();
	}
	EXPECT_EQ(StateId(), GS_MAIN_MENU);

	ASSERT_TRUE(OpenCatalog()) << "a second opening in the same run";
	// A second tracking request would be sent in the background; waiting gives it time to arrive,
	// so the count of 1 means something.
	QPMHttpTransfer::WaitIdle(5000);
	EXPECT_EQ(Count(server.RequestLines(), "/redir/iphoneloading.php?"), 1);
	EXPECT_EQ(ReadWhole(catalog.Cache() + "/dateI"), installDate);
	// With no request recorded, at() throws and fails the test instead of reading past the end.
	const std::string line = server.RequestLines().at(0);
	EXPECT_NE(line.find("?game=QMTH&country=XX&lg=EN&ver=1.0.0&"), std::string::npos) << line;
	EXPECT_NE(line.find("&g_ver=0.2.3 HTTP/1.1"), std::string::npos) << line;
}

TEST(CatalogTracking, SendsTheVersionWithoutSpacesAndKeepsTheInstallDate)
{
	CatalogFixture f;
	TestHttpServer server;
	QPMServers servers;
	servers.redirect = server.Base();
	QPMDevice device;
	device.model = "Desk Top";
	QPMSendInfo info(servers, device);
	ASSERT_TRUE(info.QPMSendGameInfo(1, "1.2 beta"));
	QPMHttpTransfer::WaitIdle(5000); // a second call would cancel this one's request
	const std::string date = ReadWhole(f.Cache() + "/dateI");
	EXPECT_NE(info.LastUrl().find("&lg=FR&"), std::string::npos);
	EXPECT_NE(info.LastUrl().find("&d=Desk%20Top&"), std::string::npos);
	EXPECT_NE(info.LastUrl().find("&country=XX&"), std::string::npos);
	// Only the first 10 characters are compared, since the colons in the time part are escaped in
	// the address.
	EXPECT_NE(info.LastUrl().find("&date_r=" + date.substr(0, 10)), std::string::npos);
	// The version comes last, and "&g_ver=1.2beta" is 14 characters long. The space in the version
	// is dropped, while the one in the model becomes %20.
	EXPECT_EQ(info.LastUrl().substr(info.LastUrl().size() - 14), "&g_ver=1.2beta");

	// Puts a known date in the cache to show that a stored one is sent and left as it is, not
	// replaced by today's.
	f.Write(f.Cache() + "/dateI",
	        {'2', '0', '0', '9', '-', '0', '1', '-', '0', '2', '_', '0', '3', ':', '0', '4', ':', '0', '5'});
	ASSERT_TRUE(info.QPMSendGameInfo(0, "1"));
	EXPECT_NE(info.LastUrl().find("&date_r=2009-01-02_03%3A04%3A05&"), std::string::npos) << info.LastUrl();
	EXPECT_EQ(ReadWhole(f.Cache() + "/dateI"), "2009-01-02_03:04:05");

	// Without the identity file the call must fail before sending anything, so the server ends
	// with the two earlier requests.
	std::filesystem::remove(f.Bundle() + "/qpmdata");
	EXPECT_FALSE(info.QPMSendGameInfo(0, "1"));
	QPMHttpTransfer::WaitIdle(5000);
	EXPECT_EQ(server.RequestLines().size(), 2u);
}

TEST(CatalogLinks, BuyAndVideoLinksNameTheGameAndTheMachine)
{
	QPMGame game;
	QPMGameConfig c;
	c.code = "ABCD";
	c.demoCode = "ABCE";
	game.SetConfig(c);
	QPMIdentity id;
	id.game = "QMTH";
	id.version = "1.0.0";
	id.lang = "FR";
	id.country = "BE";
	QPMDevice device;
	// The ampersand must come out as %26, or it would split the model into two parameters.
	device.model = "Box&1";
	device.firmware = "6.1";
	device.udid = "u";
	EXPECT_EQ(
	    QPMLinks::Build(QPMLinks::Buy, game, true, "", "http://r.example", id, device),
	    "http://r.example/redir/?from=QMTH&op=IPHO&pp=1&game=ABCD&ver=1.0.0&lg=FR&country=BE&d=Box%261&f=6.1"
	    "&udid=u");
	// The false argument selects the demo, so the link carries ABCE where the buy link has ABCD.
	EXPECT_EQ(QPMLinks::Build(QPMLinks::Video, game, false, "puzzle", "http://r.example", id, device),
	          "http://r.example/redir/?from=QMTH&op=IPHO&pp=1&t=video&game=ABCE&ver=1.0.0&lg=FR&country=BE"
	          "&d=Box%261&f=6.1&udid=u&spec_cat=puzzle");
}
