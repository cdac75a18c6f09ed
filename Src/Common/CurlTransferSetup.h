#pragma once

// The limits every outgoing transfer shares: http(s) only, also on redirects,
// at most five redirects, no signals from curl's resolver, and both timeouts.
#include <curl/curl.h>
#include <string>

void SetUpCurlTransfer(CURL* curl, const std::string& url, long connectTimeoutMs, long totalTimeoutMs);
