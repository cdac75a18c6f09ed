#pragma once
// The information menu's link request: asks the maker's redirect service for
// the game's social page with details of the game and the machine, then opens
// the answered address in the desktop's browser, or shows the localised
// connection-error alert. The HTTP exchange runs on a worker thread; its
// outcome is handled on the main thread by Update.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// Set when a request starts, cleared on every failure and once the browser was asked to open.
extern bool s_bTwitterOK;

struct LinkRequestSettings
{
	// Scheme and host of the redirect service, without a trailing "/".
	std::string serviceBase = "http://redirect.quillmoth-games.net";
	std::string productCode = "QMTH";
	std::string version = "1.0.0";
	std::string language = "EN";
	std::string country;  // the locale's country code
	std::string device;   // the machine's model
	std::string firmware; // the system version
	std::string udid;     // an identifier of this machine for this game
	long connectTimeoutMs = 8000;
	long totalTimeoutMs = 13000;
	// Answers longer than this are not a link.
	size_t maxAnswerBytes = 64 * 1024;
};

// What the request needs of the screen and the desktop.
struct LinkRequestPlatform
{
	std::function<void(bool visible)> showActivityIndicator;
	std::function<void(const std::wstring& message, const std::wstring& button)> showAlert;
	// Opens an http(s) address in the browser; false when that could not be started.
	std::function<bool(const std::string& url)> openUrl;
	std::function<void(const std::string& line)> log;
	// The HTTP exchange, run on the worker thread: true with the answer's body,
	// false with an error text. Empty: libcurl with the settings' limits.
	std::function<bool(const std::string& address, std::string& body, std::string& error)> fetch;
};

class CLinkRequest
{
public:
	CLinkRequest(LinkRequestSettings settings, LinkRequestPlatform platform);
	~CLinkRequest();
	CLinkRequest(const CLinkRequest&) = delete;
	CLinkRequest& operator=(const CLinkRequest&) = delete;

	// The information menu's link item; true when the request was started.
	bool startTwitter();
	// Handles a finished exchange; called every frame on the main thread.
	void Update();
	bool IsRunning() const { return m_worker.joinable(); }

	// The address asked for: the template's placeholders replaced in order.
	std::string BuildAddress() const;
	// The settings of this machine: locale country, model, system version, identifier.
	static LinkRequestSettings MachineSettings();
	// The connection-error alert's texts for a language id (0 en .. 5 ja).
	static void GetErrorTexts(int language, std::wstring& message, std::wstring& button);
	// Default desktop opener: xdg-open run directly, without a shell.
	static bool OpenWithDesktop(const std::string& url);

	int m_language = 0;

private:
	struct Exchange
	{
		std::atomic<bool> done{false};
		std::atomic<bool> cancel{false};
		bool ok = false;
		std::string error;
		std::string body;
	};
	static void Run(Exchange* exchange, std::string address, LinkRequestSettings settings);
	static void RunFetch(Exchange* exchange, std::string address,
	                     std::function<bool(const std::string&, std::string&, std::string&)> fetch);
	void Fail();
	void Log(const std::string& line) const;

	LinkRequestSettings m_settings;
	LinkRequestPlatform m_platform;
	std::unique_ptr<Exchange> m_exchange;
	std::thread m_worker;
	std::string m_address;
};
