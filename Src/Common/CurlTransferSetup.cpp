/*
 * Sets options on the caller's handle and starts nothing.
 */
#include "Common/CurlTransferSetup.h"

void SetUpCurlTransfer(CURL* curl, const std::string& url, long connectTimeoutMs, long totalTimeoutMs)
{
	// curl copies the string, so url need not outlive this call.
	curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
	curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
	curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
	curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
	curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
	// This limit includes the connect phase, so the connect limit matters only when it is the
	// smaller one.
	curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
}
