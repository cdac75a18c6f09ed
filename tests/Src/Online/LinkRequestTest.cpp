/*
 * Drives a link request against a local HTTP server and checks what the platform callbacks
 * receive: an opened address, an alert, and the activity indicator going on and off. The fixture
 * hands out settings and callbacks that record into one shared Seen, and RunToEnd pumps Update on
 * the test thread until the request stops. The server route must be set before the request starts,
 * and the records mean something only after RunToEnd. The later tests need no server and check
 * address building, alert texts, answer parsing and machine settings directly.
 */
#include "Online/LinkRequest.h"
#include "Online/LinkAnswer.h"

#include "TestHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace
{
using zov::test::TestHttpServer;

// The redirect service's answer to every link request.
void Answer(TestHttpServer& server, const std::string& body,
            TestHttpServer::Mode mode = TestHttpServer::Mode::Normal)
{
	server.SetRoute("/redir/", {200, body, "", mode});
}

// Calls made by the request, in call order. openResult runs the other way: the fake browser
// returns it, so false plays a browser that fails to start. Assigning {} sets it back to true.
struct Seen
{
	std::vector<bool> indicator;
	std::vector<std::wstring> alerts;
	std::vector<std::string> opened;
	bool openResult = true;
};

class LinkRequestTest : public ::testing::Test
{
protected:
	LinkRequestSettings Settings(const std::string& base)
	{
		LinkRequestSettings s;
		s.serviceBase = base;
		s.productCode = "QMTH";
		s.country = "FR";
		// The spaces matter: the query is expected to carry this value as Desk_Top_9.
		s.device = "Desk Top 9";
		s.firmware = "6.1.0";
		s.udid = "0123abcd";
		// Short limits let a stalled server fail after about 1.5 s, well inside RunToEnd's 10 s.
		s.connectTimeoutMs = 1000;
		s.totalTimeoutMs = 1500;
		return s;
	}
	// The callbacks capture the fixture, so it must outlive the request; requests are locals of
	// the test bodies, which guarantees that. Because they write through the member, clearing seen
	// between cases also works for callbacks already handed out.
	LinkRequestPlatform Platform()
	{
		LinkRequestPlatform p;
		p.showActivityIndicator = [this](bool v) { seen.indicator.push_back(v); };
		// Message and button text share one string, split by a bar, so a test can compare either
		// part.
		p.showAlert = [this](const std::wstring& m, const std::wstring& b)
		{ seen.alerts.push_back(m + L"|" + b); };
		p.openUrl = [this](const std::string& u)
		{
			seen.opened.push_back(u);
			return seen.openResult;
		};
		return p;
	}
	// Runs the request to its end on this (main) thread, as the frame loop would.
	void RunToEnd(CLinkRequest& r)
	{
		// The deadline turns a request that hangs into failed expectations instead of a blocked
		// test run.
		const auto end = std::chrono::steady_clock::now() + 10s;
		while (r.IsRunning() && std::chrono::steady_clock::now() < end)
		{
			r.Update();
			std::this_thread::sleep_for(5ms);
		}
		// One more call after the request has stopped. The exact counts checked afterwards also
		// prove that it repeats no alert and no opening.
		r.Update();
	}
	Seen seen;
};
} // namespace

TEST_F(LinkRequestTest, AnAnsweredAddressIsOpened)
{
	TestHttpServer server;
	// The line feed is part of the answer but must not reach the browser.
	Answer(server, "https://social.example/quillmoth\n");
	CLinkRequest r(Settings(server.Base()), Platform());
	ASSERT_TRUE(r.startTwitter());
	EXPECT_TRUE(s_bTwitterOK);
	RunToEnd(r);
	EXPECT_EQ(seen.opened, std::vector<std::string>{"https://social.example/quillmoth"});
	EXPECT_TRUE(seen.alerts.empty());
	EXPECT_EQ(seen.indicator, (std::vector<bool>{true, false}));
	EXPECT_FALSE(s_bTwitterOK);

	ASSERT_EQ(server.Requests().size(), 1u);
	const std::string req = server.Requests()[0];
	EXPECT_NE(req.find("GET /redir/?from=QMTH&op=IPHO&pp=1&t=twitter&game=QMTH&ver=1.0.0&lg=EN&country=FR"
	                   "&d=Desk_Top_9&f=6.1.0&udid=0123abcd HTTP/1.1"),
	          std::string::npos)
	    << req;
	EXPECT_NE(req.find("Cache-Control: no-cache"), std::string::npos);
}

TEST_F(LinkRequestTest, FailuresShowTheAlertAndClearTheFlag)
{
	using Mode = TestHttpServer::Mode;
	struct Case
	{
		const char* name;
		std::string body;
		Mode mode;
	};
	// Several bodies would pass but for one property. The truncated one is a well-formed address,
	// so just the short transfer can refuse it; the long one is well formed too, but has 70017
	// characters.
	const Case cases[] = {
	    {"sorry", "Sorry, no link", Mode::Normal},
	    {"sorry inside", "http://x.example/?q=Sorry", Mode::Normal},
	    {"not a web address", "javascript:alert(1)", Mode::Normal},
	    {"a local file", "file:///etc/passwd", Mode::Normal},
	    {"a command", "http://x.example/a b; rm -rf ~", Mode::Normal},
	    {"empty", "", Mode::Normal},
	    {"not text", "http://x.example/\xff\xfe", Mode::Normal},
	    {"truncated", "http://x.example/only-part-of-it", Mode::ShortBody},
	    {"garbage", "", Mode::Garbage},
	    {"stalled", "", Mode::Silent},
	    {"too long", "http://x.example/" + std::string(70000, 'a'), Mode::Normal},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The loop shares one fixture, so without this the alerts of earlier cases would add up
		// and break the exact counts.
		seen = {};
		TestHttpServer server;
		Answer(server, c.body, c.mode);
		CLinkRequest r(Settings(server.Base()), Platform());
		// Language 4 is the one whose button reads "Acep.", so the alert proves that the field is
		// read after construction.
		r.m_language = 4;
		const auto start = std::chrono::steady_clock::now();
		ASSERT_TRUE(r.startTwitter());
		RunToEnd(r);
		EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
		EXPECT_TRUE(seen.opened.empty());
		ASSERT_EQ(seen.alerts.size(), 1u);
		EXPECT_EQ(seen.alerts[0].substr(seen.alerts[0].find(L'|')), L"|Acep.");
		EXPECT_FALSE(s_bTwitterOK);
		EXPECT_EQ(seen.indicator, (std::vector<bool>{true, false}));
	}
}

TEST_F(LinkRequestTest, NoServerAndABrowserThatWillNotStartFailToo)
{
	{
		TestHttpServer server;
		Answer(server, "http://x.example/");
		// The address itself is good and is handed over once; the alert comes from the browser's
		// refusal alone.
		seen.openResult = false;
		CLinkRequest r(Settings(server.Base()), Platform());
		r.startTwitter();
		RunToEnd(r);
		EXPECT_EQ(seen.opened.size(), 1u);
		EXPECT_EQ(seen.alerts.size(), 1u);
		EXPECT_FALSE(s_bTwitterOK);
	}
	// Also puts openResult back to true, so the second failure can come just from the missing
	// server.
	seen = {};
	std::string base;
	{
		TestHttpServer closed; // learn a free port, then let it go
		base = closed.Base();
	}
	CLinkRequest r(Settings(base), Platform());
	r.startTwitter();
	RunToEnd(r);
	EXPECT_EQ(seen.alerts.size(), 1u);
	EXPECT_FALSE(s_bTwitterOK);
}

TEST_F(LinkRequestTest, DeviceValuesCannotChangeTheQuery)
{
	// Nothing is sent to this address, because the test builds the query without starting the
	// request.
	LinkRequestSettings s = Settings("http://127.0.0.1:1");
	// Left as they are, & would start a second udid parameter and # would cut off the rest of the
	// query. They must arrive as %26 and %23, and = as %3D.
	s.device = "Model X&udid=evil#frag";
	CLinkRequest r(s, Platform());
	const std::string a = r.BuildAddress();
	EXPECT_NE(a.find("&d=Model_X%26udid%3Devil%23frag&"), std::string::npos) << a;
	EXPECT_EQ(a.find("#"), std::string::npos);
}

TEST(LinkRequestTexts, TheAlertSpeaksTheLanguage)
{
	std::wstring m, b;
	CLinkRequest::GetErrorTexts(0, m, b);
	EXPECT_EQ(m, L"Cannot connect to server. No network found. Please try again later.");
	EXPECT_EQ(b, L"OK");
	CLinkRequest::GetErrorTexts(4, m, b);
	EXPECT_EQ(b, L"Acep.");
	CLinkRequest::GetErrorTexts(5, m, b);
	EXPECT_EQ(b, L"Ok");
	EXPECT_EQ(m.substr(0, 3), L"\u30b5\u30fc\u30d0");
	// An index with no text of its own gives the same button as language 0.
	CLinkRequest::GetErrorTexts(9, m, b);
	EXPECT_EQ(b, L"OK");
	// The source's line breaks glue no words: every sentence ends before a space.
	for (int language = 0; language < 5; ++language)
	{
		CLinkRequest::GetErrorTexts(language, m, b);
		// Stopping one short keeps m[i + 1] in range, so a full stop at the very end is accepted
		// and an empty text is skipped.
		for (std::size_t i = 0; i + 1 < m.size(); ++i)
			EXPECT_FALSE(m[i] == L'.' && m[i + 1] != L' ')
			    << language << ": " << std::string(m.begin(), m.end());
		// These joins have no full stop between the words, so the loop above cannot notice them.
		for (const wchar_t* glued : {L"conectarcon", L"m\u00e1starde", L"bittesp\u00e4ter"})
			EXPECT_EQ(m.find(glued), std::wstring::npos) << language;
	}
}

TEST(LinkAnswerParse, OnlyWebAddressesAreOpened)
{
	struct Case
	{
		std::string body;
		LinkAnswer::Kind kind;
		std::string url;
	};
	// The scheme matches in either case, but "Sorry" only as written. White space is trimmed at
	// the ends and refused inside. The explicit length 19 covers 17 address characters, the zero
	// byte and the x; without it the string would end at the zero and pass.
	const Case cases[] = {
	    {"http://a.example/x", LinkAnswer::Open, "http://a.example/x"},
	    {"  HTTPS://a.example/x?y=1\r\n", LinkAnswer::Open, "HTTPS://a.example/x?y=1"},
	    {"Sorry", LinkAnswer::Sorry, ""},
	    {"xxSorryxx", LinkAnswer::Sorry, ""},
	    {"sorry", LinkAnswer::Invalid, ""},
	    {"http://", LinkAnswer::Invalid, ""},
	    {"http:///etc", LinkAnswer::Invalid, ""},
	    {"ftp://a.example/", LinkAnswer::Invalid, ""},
	    {"-a http://a.example/", LinkAnswer::Invalid, ""},
	    {"http://a.example/\nfile:///x", LinkAnswer::Invalid, ""},
	    {std::string("http://a.example/\0x", 19), LinkAnswer::Invalid, ""},
	    {"http://a.example/\xc3", LinkAnswer::Invalid, ""},
	    {"", LinkAnswer::Invalid, ""},
	};
	for (const Case& c : cases)
	{
		const LinkAnswer a = ParseLinkAnswer(c.body);
		EXPECT_EQ(a.kind, c.kind) << c.body;
		EXPECT_EQ(a.url, c.url) << c.body;
	}
}

TEST(LinkRequestMachine, SettingsDescribeThisMachineWithoutItsRawIdentifier)
{
	const LinkRequestSettings s = CLinkRequest::MachineSettings();
	// Values that depend on the machine are checked by shape alone; the timeout is a fixed number.
	EXPECT_EQ(s.country.size(), 2u);
	EXPECT_FALSE(s.firmware.empty());
	EXPECT_EQ(s.udid.size(), 16u);
	EXPECT_EQ(s.totalTimeoutMs, 13000);
}
