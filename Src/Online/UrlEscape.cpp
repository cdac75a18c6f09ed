/*
 * Copies libcurl's escaped text out before freeing it; failure gives an empty string.
 */
#include "Online/UrlEscape.h"

#include <curl/curl.h>

std::string UrlEscape(const std::string& value)
{
	std::string out;
	if (char* e = curl_easy_escape(nullptr, value.c_str(), int(value.size())))
	{
		out = e;
		curl_free(e);
	}
	return out;
}
