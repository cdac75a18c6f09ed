/*
 * Asks a web service for an address on a worker thread and opens the answer from the main thread.
 * startTwitter builds the address and starts the worker, which fills a heap-allocated Exchange and
 * sets its done flag last. Update polls that flag, joins the thread, takes the Exchange and either
 * opens the parsed address or raises the alert through Fail. While the worker runs, the main
 * thread touches only the Exchange's two atomic flags.
 */
#include "Online/LinkRequest.h"

#include "Common/CurlBodySink.h"
#include "Common/CurlTransferSetup.h"
#include "Online/LinkAnswer.h"
#include "Online/UrlEscape.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <curl/curl.h>
#include <fstream>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

extern char** environ;

bool s_bTwitterOK = true;

namespace
{
const char* kTemplate = "/redir/?from=FROMGAME&op=IPHO&pp=1&t=twitter&game=TOGAME&ver=VERSION&lg=LANG"
                        "&country=COUNTRY&d=DEVICE&f=FIRMWARE&udid=UDIDPHONE";

// Changes the first match alone and leaves s as it is when there is none.
void ReplaceFirst(std::string& s, const std::string& what, const std::string& with)
{
	const size_t at = s.find(what);
	if (at != std::string::npos)
		s.replace(at, what.size(), with);
}

std::string ReadFirstLine(const char* path)
{
	std::ifstream in(path);
	std::string line;
	std::getline(in, line);
	return line;
}
} // namespace

CLinkRequest::CLinkRequest(LinkRequestSettings settings, LinkRequestPlatform platform)
    : m_settings(std::move(settings)), m_platform(std::move(platform))
{
	// Runs on the constructing thread, so libcurl is set up before this object's worker makes a
	// transfer handle.
	curl_global_init(CURL_GLOBAL_DEFAULT);
}

CLinkRequest::~CLinkRequest()
{
	// The cancel mark goes up before the join, so a libcurl transfer can end early; a custom fetch
	// is not given the mark and is waited for. The join itself is required: the worker writes
	// through a raw pointer into m_exchange, and destroying a joinable std::thread ends the
	// program.
	if (m_exchange)
		m_exchange->cancel = true;
	if (m_worker.joinable())
		m_worker.join();
}

void CLinkRequest::Log(const std::string& line) const
{
	if (m_platform.log)
		m_platform.log(line);
}

std::string CLinkRequest::BuildAddress() const
{
	// Works on a copy, so the settings keep their spaces: "Model A 10" is sent as "Model_A_10".
	std::string device = m_settings.device;
	for (char& c : device)
		if (c == ' ')
			c = '_';
	// Each value is escaped so that none can add to or change the query.
	std::string query = kTemplate;
	ReplaceFirst(query, "FROMGAME", UrlEscape(m_settings.productCode));
	ReplaceFirst(query, "TOGAME", UrlEscape(m_settings.productCode));
	ReplaceFirst(query, "VERSION", UrlEscape(m_settings.version));
	ReplaceFirst(query, "LANG", UrlEscape(m_settings.language));
	ReplaceFirst(query, "COUNTRY", UrlEscape(m_settings.country));
	ReplaceFirst(query, "DEVICE", UrlEscape(device));
	ReplaceFirst(query, "FIRMWARE", UrlEscape(m_settings.firmware));
	ReplaceFirst(query, "UDIDPHONE", UrlEscape(m_settings.udid));
	return m_settings.serviceBase + query;
}

bool CLinkRequest::startTwitter()
{
	Log("Button Pressed!");
	s_bTwitterOK = true;
	// A thread stays joinable after its function returns, until Update joins it. An answer that is
	// finished but not yet handled therefore also counts as running and is not overwritten.
	if (m_worker.joinable())
		return true; // one request at a time: the running one answers
	m_address = BuildAddress();
	if (m_platform.showActivityIndicator)
		m_platform.showActivityIndicator(true);
	Log("request link:" + m_address);
	m_exchange = std::make_unique<Exchange>();
	// The thread gets its own copies of the address, settings and callback. The Exchange is passed
	// as a raw pointer and must stay in m_exchange until the join.
	if (m_platform.fetch)
		m_worker = std::thread(RunFetch, m_exchange.get(), m_address, m_platform.fetch);
	else
		m_worker = std::thread(Run, m_exchange.get(), m_address, m_settings);
	return true;
}

void CLinkRequest::RunFetch(Exchange* ex, std::string address,
                            std::function<bool(const std::string&, std::string&, std::string&)> fetch)
{
	ex->ok = fetch(address, ex->body, ex->error);
	// Stored last: Update reads ok, body and error only after it sees done, so this store is what
	// publishes them to the main thread.
	ex->done = true;
}

void CLinkRequest::Run(Exchange* ex, std::string address, LinkRequestSettings settings)
{
	CURL* curl = curl_easy_init();
	if (!curl)
	{
		ex->error = "cannot create a transfer";
		// The early exit must set done too, or Update would never join the worker and later starts
		// would be taken for a running request.
		ex->done = true;
		return;
	}
	CCurlBodySink sink(ex->body, settings.maxAnswerBytes, ex->cancel);
	// libcurl writes into this array during the transfer, so it has to outlive the handle.
	char errorText[CURL_ERROR_SIZE] = {};
	SetUpCurlTransfer(curl, address, settings.connectTimeoutMs, settings.totalTimeoutMs);
	curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
	curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
	sink.Attach(curl);
	curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
	struct curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
	headers = curl_slist_append(headers, "Pragma: no-cache");
	curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
	const CURLcode rc = curl_easy_perform(curl);
	ex->ok = rc == CURLE_OK;
	// The buffer stays empty when libcurl has no detail to give; the general text for the code is
	// used then.
	if (!ex->ok)
		ex->error = errorText[0] ? errorText : curl_easy_strerror(rc);
	// libcurl keeps a pointer to the list and does not copy it, so it is freed only after the
	// transfer.
	curl_slist_free_all(headers);
	curl_easy_cleanup(curl);
	ex->done = true;
}

// Ends a request without a page. The indicator is hidden before the alert goes up, and an empty
// callback is skipped.
void CLinkRequest::Fail()
{
	s_bTwitterOK = false;
	if (m_platform.showActivityIndicator)
		m_platform.showActivityIndicator(false);
	if (m_platform.showAlert)
	{
		std::wstring message, button;
		GetErrorTexts(m_language, message, button);
		m_platform.showAlert(message, button);
	}
}

void CLinkRequest::Update()
{
	if (!m_exchange || !m_exchange->done)
		return;
	// done is the worker's last step, so this join waits only briefly.
	m_worker.join();
	// With the thread joined and the Exchange moved out, a new startTwitter can begin even from
	// one of the callbacks below.
	std::unique_ptr<Exchange> ex = std::move(m_exchange);
	if (!ex->ok)
	{
		Log("Connection failed! Error - " + ex->error + " " + m_address);
		Fail();
		return;
	}
	Log("Succeeded! Received " + std::to_string(ex->body.size()) + " bytes of data");
	Log("Opening URL " + ex->body);
	const LinkAnswer answer = ParseLinkAnswer(ex->body);
	if (answer.kind == LinkAnswer::Sorry)
	{
		Fail();
		std::printf("URL Error: location not found.\n");
		return;
	}
	// An invalid answer, a missing opener and an opener that reports failure all end in the same
	// alert.
	if (answer.kind != LinkAnswer::Open || !m_platform.openUrl || !m_platform.openUrl(answer.url))
	{
		Fail();
		return;
	}
	// The desktop stays in the game while the browser opens: the menu may go on.
	s_bTwitterOK = false;
	if (m_platform.showActivityIndicator)
		m_platform.showActivityIndicator(false);
}

void CLinkRequest::GetErrorTexts(int language, std::wstring& message, std::wstring& button)
{
	static const wchar_t* const kMessages[6][2] = {
	    {L"Cannot connect to server. No network found. Please try again later.", L"OK"},
	    {L"Impossible de se connecter au serveur. Aucun r\u00e9seau trouv\u00e9. Veuillez r\u00e9essayer "
	     L"plus "
	     L"tard.",
	     L"OK"},
	    {L"Impossibile connettersi al server. Rete non trovata. Si prega di riprovare pi\u00f9 tardi.",
	     L"OK"},
	    {L"Verbindung zum Server konnte nicht hergestellt werden. Kein Netzwerk gefunden. Versuche es "
	     L"bitte sp\u00e4ter noch einmal.",
	     L"OK"},
	    {L"No se puede conectar con el servidor. No se encuentra ninguna red de conexi\u00f3n. Por favor, "
	     L"int\u00e9ntalo m\u00e1s tarde.",
	     L"Acep."},
	    {L"\u30b5\u30fc\u30d0\u30fc\u306b\u63a5\u7d9a\u3067\u304d\u307e\u305b\u3093\u3002\u30cd\u30c3\u30c8"
	     L"\u30ef"
	     L"\u30fc\u30af\u304c\u898b\u3064\u304b\u308a\u307e\u305b\u3093\u3002\u306e\u3061\u307b\u3069\u3082"
	     L"\u3046"
	     L"\u4e00\u5ea6\u304a\u8a66\u3057\u304f\u3060\u3055\u3044\u3002",
	     L"Ok"},
	};
	// An id outside the table, such as -1 or 6, gets the English row.
	if (language < 0 || language > 5)
		language = 0;
	message = kMessages[language][0];
	button = kMessages[language][1];
}

LinkRequestSettings CLinkRequest::MachineSettings()
{
	LinkRequestSettings s;
	// Country from the locale name, e.g. "de_AT.UTF-8" gives "AT".
	std::string locale;
	// The first variable that is set and not empty wins, in the order POSIX gives these names for
	// messages.
	for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
		if (const char* v = std::getenv(var); v && *v)
		{
			locale = v;
			break;
		}
	const size_t us = locale.find('_');
	if (us != std::string::npos)
		s.country = locale.substr(us + 1, 2);
	// A locale without a two-character country, such as "C", ends up as US.
	if (s.country.size() != 2)
		s.country = "US";

	utsname u{};
	if (uname(&u) == 0)
	{
		s.firmware = u.release;
		s.device = u.machine;
	}
	const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
	// The product name replaces the hardware name from uname, which stays when the file is missing
	// or empty.
	if (!product.empty())
		s.device = product;

	// The machine id must not leave the machine as it is: send a digest of it made for this game.
	const std::string machineId = ReadFirstLine("/etc/machine-id");
	// The same machine id gives the same digest on each run; without the id file the prefix alone
	// is hashed.
	uint64_t h = 1469598103934665603ull;
	for (char c : "quillmoth-link:" + machineId)
	{
		// The cast keeps a negative char from being sign-extended into the upper bits.
		h ^= uint8_t(c);
		h *= 1099511628211ull;
	}
	// Sixteen zero-padded hex digits and the terminator.
	char hex[17];
	std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
	s.udid = hex;
	return s;
}

bool CLinkRequest::OpenWithDesktop(const std::string& url)
{
	// Tested here as well because callers can reach this function directly. An address that must
	// start with http also cannot be taken for an option by the program.
	if (!IsOpenableWebAddress(url))
		return false;
	char program[] = "xdg-open";
	// argv needs writable characters, hence the copy.
	std::string arg = url;
	char* argv[] = {program, arg.data(), nullptr};
	pid_t pid = 0;
	if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
		return false;
	// xdg-open hands the address to the browser and returns; reap it off the main thread.
	std::thread(
	    [pid]
	    {
		    int status = 0;
		    waitpid(pid, &status, 0);
	    })
	    .detach();
	return true;
}
