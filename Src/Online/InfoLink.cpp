/*
 * Holds one link request and a queue of alerts for the whole game, both made on first use. Start
 * creates the request when there is none, and Update drives it. When the request fails, its
 * platform calls PostAlert, and TakeAlert hands the text out later.
 */
#include "Online/InfoLink.h"

#include "Common/DebugLog.h"
#include "Common/LangMgr.h"
#include "Online/LinkRequest.h"

#include <deque>
#include <utility>

namespace
{
struct Alert
{
	std::wstring message;
	std::wstring button;
};

std::unique_ptr<CLinkRequest>& request()
{
	static std::unique_ptr<CLinkRequest> r;
	return r;
}

std::deque<Alert>& alerts()
{
	static std::deque<Alert> a;
	return a;
}

} // namespace

LinkRequestPlatform InfoLink::MakePlatform()
{
	LinkRequestPlatform platform;
	// The menu draws its own loading animation while the request runs.
	platform.showActivityIndicator = [](bool) {};
	platform.showAlert = [](const std::wstring& message, const std::wstring& button)
	{ InfoLink::PostAlert(message, button); };
	platform.openUrl = [](const std::string& url) { return CLinkRequest::OpenWithDesktop(url); };
	platform.log = [](const std::string& line) { debug_printf("%s\n", line.c_str()); };
	return platform;
}

bool InfoLink::Start()
{
	// A request put in place through SetRequest is kept, with its own settings and platform.
	if (!request())
		request() = std::make_unique<CLinkRequest>(CLinkRequest::MachineSettings(), MakePlatform());
	// Set on each start, so a failure alert follows a language changed since the request was made.
	request()->m_language = static_cast<int>(LangMgr::GetLangId());
	return request()->startTwitter();
}

void InfoLink::Update()
{
	if (request())
		request()->Update();
}

bool InfoLink::TakeAlert(std::wstring& message, std::wstring& button)
{
	// With nothing waiting, message and button keep their old contents.
	if (alerts().empty())
		return false;
	message = alerts().front().message;
	button = alerts().front().button;
	alerts().pop_front();
	return true;
}

void InfoLink::PostAlert(const std::wstring& message, const std::wstring& button)
{
	alerts().push_back({message, button});
}

void InfoLink::Shutdown()
{
	// Destroying the request joins its worker, so this can block until a running exchange ends.
	request().reset();
	alerts().clear();
}

void InfoLink::SetRequest(std::unique_ptr<CLinkRequest> r)
{
	request() = std::move(r);
}

CLinkRequest* InfoLink::GetRequest()
{
	return request().get();
}
