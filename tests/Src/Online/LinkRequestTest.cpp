#include "Online/LinkRequest.h"
#include "Online/LinkAnswer.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace
{
// A one-connection HTTP server on 127.0.0.1: reads the request, then sends
// the scripted reply (or nothing, to stall) and closes.
class TestHttpServer
{
public:
	explicit TestHttpServer(std::string reply, bool stall = false) : m_reply(std::move(reply)), m_stall(stall)
	{
		m_listen = socket(AF_INET, SOCK_STREAM, 0);
		int one = 1;
		setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
		sockaddr_in addr{};
		addr.sin_family = AF_INET;
		addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
		listen(m_listen, 4);
		socklen_t len = sizeof addr;
		getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
		m_port = ntohs(addr.sin_port);
		m_thread = std::thread([this] { Serve(); });
	}
	~TestHttpServer()
	{
		m_stop = true;
		shutdown(m_listen, SHUT_RDWR);
		close(m_listen);
		m_thread.join();
	}
	std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }
	std::string Request() const
	{
		std::lock_guard lock(m_mutex);
		return m_request;
	}

private:
	void Serve()
	{
		const int c = accept(m_listen, nullptr, nullptr);
		if (c < 0)
			return;
		std::string req;
		char buf[2048];
		while (req.find("\r\n\r\n") == std::string::npos)
		{
			const ssize_t n = recv(c, buf, sizeof buf, 0);
			if (n <= 0)
				break;
			req.append(buf, size_t(n));
		}
		{
			std::lock_guard lock(m_mutex);
			m_request = req;
		}
		if (m_stall)
			while (!m_stop && recv(c, buf, sizeof buf, 0) > 0)
			{
			}
		else
			send(c, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
		close(c);
	}

	std::string m_reply;
	bool m_stall;
	int m_listen = -1;
	int m_port = 0;
	std::atomic<bool> m_stop{false};
	std::thread m_thread;
	mutable std::mutex m_mutex;
	std::string m_request;
};

std::string Reply(const std::string& body)
{
	return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
	       "\r\n\r\n" + body;
}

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
		s.device = "Desk Top 9";
		s.firmware = "6.1.0";
		s.udid = "0123abcd";
		s.connectTimeoutMs = 1000;
		s.totalTimeoutMs = 1500;
		return s;
	}
	LinkRequestPlatform Platform()
	{
		LinkRequestPlatform p;
		p.showActivityIndicator = [this](bool v) { seen.indicator.push_back(v); };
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
		const auto end = std::chrono::steady_clock::now() + 10s;
		while (r.IsRunning() && std::chrono::steady_clock::now() < end)
		{
			r.Update();
			std::this_thread::sleep_for(5ms);
		}
		r.Update();
	}
	Seen seen;
};
} // namespace

TEST_F(LinkRequestTest, AnAnsweredAddressIsOpened)
{
	TestHttpServer server(Reply("https://social.example/quillmoth\n"));
	CLinkRequest r(Settings(server.Base()), Platform());
	ASSERT_TRUE(r.startTwitter());
	EXPECT_TRUE(s_bTwitterOK);
	RunToEnd(r);
	EXPECT_EQ(seen.opened, std::vector<std::string>{"https://social.example/quillmoth"});
	EXPECT_TRUE(seen.alerts.empty());
	EXPECT_EQ(seen.indicator, (std::vector<bool>{true, false}));
	EXPECT_FALSE(s_bTwitterOK);

	const std::string req = server.Request();
	EXPECT_NE(req.find("GET /redir/?from=QMTH&op=IPHO&pp=1&t=twitter&game=QMTH&ver=1.0.0&lg=EN&country=FR"
	                   "&d=Desk_Top_9&f=6.1.0&udid=0123abcd HTTP/1.1"),
	          std::string::npos)
	    << req;
	EXPECT_NE(req.find("Cache-Control: no-cache"), std::string::npos);
}

TEST_F(LinkRequestTest, FailuresShowTheAlertAndClearTheFlag)
{
	struct Case
	{
		const char* name;
		std::string reply;
		bool stall;
	};
	const Case cases[] = {
	    {"sorry", Reply("Sorry, no link"), false},
	    {"sorry inside", Reply("http://x.example/?q=Sorry"), false},
	    {"not a web address", Reply("javascript:alert(1)"), false},
	    {"a local file", Reply("file:///etc/passwd"), false},
	    {"a command", Reply("http://x.example/a b; rm -rf ~"), false},
	    {"empty", Reply(""), false},
	    {"not text", Reply("http://x.example/\xff\xfe"), false},
	    {"truncated", "HTTP/1.0 200 OK\r\nContent-Length: 400\r\n\r\nhttp://x.example/only-part-of-it",
	     false},
	    {"garbage", "NOT HTTP AT ALL\r\n\r\n", false},
	    {"stalled", "", true},
	    {"too long", Reply("http://x.example/" + std::string(70000, 'a')), false},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		seen = {};
		TestHttpServer server(c.reply, c.stall);
		CLinkRequest r(Settings(server.Base()), Platform());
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
		TestHttpServer server(Reply("http://x.example/"));
		seen.openResult = false;
		CLinkRequest r(Settings(server.Base()), Platform());
		r.startTwitter();
		RunToEnd(r);
		EXPECT_EQ(seen.opened.size(), 1u);
		EXPECT_EQ(seen.alerts.size(), 1u);
		EXPECT_FALSE(s_bTwitterOK);
	}
	seen = {};
	std::string base;
	{
		TestHttpServer closed(Reply("x")); // learn a free port, then let it go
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
	LinkRequestSettings s = Settings("http://127.0.0.1:1");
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
	CLinkRequest::GetErrorTexts(9, m, b);
	EXPECT_EQ(b, L"OK");
}

TEST(LinkAnswerParse, OnlyWebAddressesAreOpened)
{
	struct Case
	{
		std::string body;
		LinkAnswer::Kind kind;
		std::string url;
	};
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
	EXPECT_EQ(s.country.size(), 2u);
	EXPECT_FALSE(s.firmware.empty());
	EXPECT_EQ(s.udid.size(), 16u);
	EXPECT_EQ(s.totalTimeoutMs, 13000);
}
