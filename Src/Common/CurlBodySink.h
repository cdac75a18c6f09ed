#pragma once

// Collects a transfer's answer body up to a size limit and stops the transfer
// when its cancel flag is raised; the one body writer of every curl transfer.
#include <atomic>
#include <cstddef>
#include <curl/curl.h>
#include <string>

class CCurlBodySink
{
public:
	// Neither body nor cancel is owned; both outlive the transfer.
	CCurlBodySink(std::string& body, std::size_t limit, const std::atomic<bool>& cancel)
	    : m_body(body), m_limit(limit), m_cancel(cancel)
	{
	}

	// Sets the write and progress callbacks of curl to this sink.
	void Attach(CURL* curl);

private:
	static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user);
	static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

	std::string& m_body;
	std::size_t m_limit;
	const std::atomic<bool>& m_cancel;
};
