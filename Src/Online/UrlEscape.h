#pragma once
// Percent-encodes a value for a URL query, so that no value can add to or
// change the query it is put in.
#include <string>

std::string UrlEscape(const std::string& value);
