#pragma once
// One HTTP GET on a worker thread of its own that owns the result. The main
// thread polls Done() and then reads the result; destroying a running
// transfer asks it to stop and never waits: the thread is joined later by
// ReapFinished() or JoinAll().
#include <atomic>
#include <memory>
#include <string>

struct QPMHttpOptions
{
	long connectTimeoutMs = 10000;
	long totalTimeoutMs = 60000;
	size_t maxBody = 524288;
	// The catalog's requests are HTTP/1.0 with its From and User-Agent lines.
	bool catalogHeaders = true;
	// A form body: the request is a POST of it.
	bool post = false;
	std::string postBody;
};

struct QPMHttpResult
{
	bool complete = false; // a whole 2xx answer within the limits
	long status = 0;
	std::string body;
	std::string error;
};

class QPMHttpTransfer
{
public:
	QPMHttpTransfer(const std::string& url, const QPMHttpOptions& options);
	~QPMHttpTransfer();
	QPMHttpTransfer(const QPMHttpTransfer&) = delete;
	QPMHttpTransfer& operator=(const QPMHttpTransfer&) = delete;

	bool Done() const;
	// Valid once Done() is true.
	const QPMHttpResult& Result() const;
	void Cancel();

	// Joins the threads of destroyed transfers that have ended.
	static void ReapFinished();
	// Joins every thread of destroyed transfers (at shut-down).
	static void JoinAll();
	// Waits until no transfer runs or ms pass; true when none runs. Tests
	// use it to step frames at the pace of the network.
	static bool WaitIdle(int ms);
	// http and https only, printable, at most 255 bytes.
	static bool IsFetchable(const std::string& url);

	// The worker's state, shared by the transfer and its thread.
	struct Shared;

private:
	std::shared_ptr<Shared> m_shared;
};
