/*
 * Hooks the sink into a curl handle through two static callbacks that get the object back from
 * their user pointer, so the sink must stay at its address until the transfer ends.
 */
#include "Common/CurlBodySink.h"

void CCurlBodySink::Attach(CURL* curl)
{
	curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
	curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
	// Progress calls are off by default in curl, and cancelling depends on them.
	curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
	curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
}

std::size_t CCurlBodySink::OnData(char* data, std::size_t size, std::size_t count, void* user)
{
	auto* sink = static_cast<CCurlBodySink*>(user);
	const std::size_t n = size * count;
	// A body of exactly m_limit bytes passes; a chunk that would exceed it is dropped whole.
	if (sink->m_body.size() + n > sink->m_limit)
		return 0; // oversized: curl fails the transfer
	sink->m_body.append(data, n);
	return n;
}

int CCurlBodySink::OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
	// A non-zero answer makes curl abort the transfer.
	return static_cast<CCurlBodySink*>(user)->m_cancel.load() ? 1 : 0;
}
