/*
 * Runs each HTTP request with curl on its own thread and passes the answer back through a Shared
 * block. The constructor starts Run, which fills the result and sets done last; the owner polls
 * done, then joins the thread before reading. A transfer destroyed while its worker runs hands its
 * Shared to the orphan list, where ReapFinished or JoinAll joins it. A counter of running workers,
 * apart from that list, lets WaitIdle sleep until it reaches zero.
 */
#include "QPM_Lite/QPMHttpTransfer.h"

#include "Common/CurlBodySink.h"
#include "Common/CurlTransferSetup.h"

#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>

// The worker holds only a raw pointer to this, so the transfer or the orphan list must own it
// until the thread is joined.
struct QPMHttpTransfer::Shared
{
	std::atomic<bool> done{false};
	std::atomic<bool> cancel{false};
	QPMHttpResult result;
	std::thread thread;
};

namespace
{
std::mutex s_reapMutex;
std::mutex s_runningMutex;
std::condition_variable s_runningChanged;
int s_running = 0;

void CountRunning(int delta)
{
	std::lock_guard lock(s_runningMutex);
	s_running += delta;
	s_runningChanged.notify_all();
}
// Transfers destroyed while running; their threads are joined by the
// latest at exit, so none outlives the process's statics.
struct OrphanList : std::list<std::shared_ptr<QPMHttpTransfer::Shared>>
{
	~OrphanList()
	{
		for (auto& s : *this)
			s->thread.join();
	}
};

OrphanList& Orphans()
{
	static OrphanList orphans;
	return orphans;
}

// Takes url and options by value: curl does not copy CURLOPT_POSTFIELDS, so postBody must live
// here until the transfer ends.
void Run(QPMHttpTransfer::Shared* s, std::string url, QPMHttpOptions options)
{
	QPMHttpResult& r = s->result;
	CURL* curl = curl_easy_init();
	if (!curl)
	{
		r.error = "cannot create a transfer";
		s->done = true;
		CountRunning(-1);
		return;
	}
	CCurlBodySink sink(r.body, options.maxBody, s->cancel);
	char errorText[CURL_ERROR_SIZE] = {};
	SetUpCurlTransfer(curl, url, options.connectTimeoutMs, options.totalTimeoutMs);
	// Refuses an answer whose announced length is too large; the sink has the same limit for
	// bodies that announce none.
	curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBody));
	sink.Attach(curl);
	curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
	if (options.post)
	{
		curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(options.postBody.size()));
		curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.postBody.c_str());
	}
	struct curl_slist* headers = nullptr;
	if (options.catalogHeaders)
	{
		curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
		curl_easy_setopt(curl, CURLOPT_USERAGENT, "QPMClient");
		headers = curl_slist_append(headers, "From: QPMClient!");
		curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
	}
	const CURLcode rc = curl_easy_perform(curl);
	curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
	// A 404 received whole has rc CURLE_OK but is not complete, and its error becomes "status
	// 404".
	r.complete = rc == CURLE_OK && r.status >= 200 && r.status <= 299;
	if (rc != CURLE_OK)
		r.error = errorText[0] ? errorText : curl_easy_strerror(rc);
	else if (!r.complete)
		r.error = "status " + std::to_string(r.status);
	curl_slist_free_all(headers);
	curl_easy_cleanup(curl);
	s->done = true;
	CountRunning(-1);
}
} // namespace

QPMHttpTransfer::QPMHttpTransfer(const std::string& url, const QPMHttpOptions& options)
    : m_shared(std::make_shared<Shared>())
{
	static std::once_flag init;
	std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
	if (!IsFetchable(url))
	{
		m_shared->result.error = "not an http(s) address";
		m_shared->done = true;
		return;
	}
	// Counted before the thread starts, so WaitIdle cannot see zero between the two steps.
	CountRunning(1);
	m_shared->thread = std::thread(Run, m_shared.get(), url, options);
}

QPMHttpTransfer::~QPMHttpTransfer()
{
	if (!m_shared->thread.joinable())
		return;
	if (m_shared->done)
	{
		m_shared->thread.join();
		return;
	}
	m_shared->cancel = true;
	// Moving the pointer keeps Shared alive for the worker, which still writes to it after the
	// transfer is gone.
	std::lock_guard lock(s_reapMutex);
	Orphans().push_back(std::move(m_shared));
}

bool QPMHttpTransfer::Done() const
{
	return m_shared->done;
}

const QPMHttpResult& QPMHttpTransfer::Result() const
{
	// The first read after the end joins the thread; later reads and the destructor then find
	// nothing to join.
	if (m_shared->thread.joinable() && m_shared->done)
		m_shared->thread.join();
	return m_shared->result;
}

void QPMHttpTransfer::Cancel()
{
	m_shared->cancel = true;
}

void QPMHttpTransfer::ReapFinished()
{
	std::lock_guard lock(s_reapMutex);
	auto& orphans = Orphans();
	for (auto it = orphans.begin(); it != orphans.end();)
		if ((*it)->done)
		{
			(*it)->thread.join();
			// Erasing may free the Shared, so the join comes first: destroying a joinable
			// std::thread ends the process.
			it = orphans.erase(it);
		}
		else
			++it;
}

void QPMHttpTransfer::JoinAll()
{
	std::lock_guard lock(s_reapMutex);
	for (auto& s : Orphans())
		s->thread.join();
	Orphans().clear();
}

bool QPMHttpTransfer::WaitIdle(int ms)
{
	std::unique_lock lock(s_runningMutex);
	return s_runningChanged.wait_for(lock, std::chrono::milliseconds(ms), [] { return s_running == 0; });
}

bool QPMHttpTransfer::IsFetchable(const std::string& url)
{
	if (url.size() > 255 || !(url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0))
		return false;
	// Bytes from 0x80 fail whether char is signed (negative, so below 0x20) or unsigned.
	for (char c : url)
		if (c <= 0x20 || c >= 0x7F)
			return false;
	return true;
}
