/*
 * Works out animation values, triangle hits, address checks and MD5 digests from the arguments
 * alone, keeping no state between calls.
 */
#include "QPM_Lite/QPMUtils.h"

#include "QPM_Lite/QPMFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <openssl/evp.h>
#include <vector>

float lineal(float t, float d, float a, float b)
{
	// d has to be above zero, since it is both the clamp's upper bound and the divisor.
	t = std::clamp(t, 0.0f, d);
	return (b - a) * t / d + a;
}

float parabolic(float t, float d, float a, float b)
{
	if (t < 0)
		t = 0;
	if (t >= d)
		return b;
	// Fast at first, then slowing: a 0, b 100, d 10 and t 5 give 75. A zero d has already returned
	// b.
	return a + (b - a) * t * (t - 2 * d) / (-d * d);
}

float blendDif(float a, float b)
{
	const float r = (a - b) / 3.0f;
	// A NaN would pass through clamp unchanged.
	if (std::isnan(r))
		return 100.0f;
	return std::clamp(r, -100.0f, 100.0f);
}

float Triangle_Area(float x1, float y1, float x2, float y2, float x3, float y3)
{
	return std::fabs((x1 - x3) * (y2 - y3) - (y1 - y3) * (x2 - x3)) * 0.5f;
}

bool pointInTriangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy)
{
	const float a1 = Triangle_Area(px, py, ax, ay, cx, cy);
	const float a2 = Triangle_Area(px, py, bx, by, cx, cy);
	const float a3 = Triangle_Area(px, py, ax, ay, bx, by);
	const float a = Triangle_Area(ax, ay, bx, by, cx, cy);
	// Inside, the three partial areas add up to the whole; outside, they exceed it. The factor 10
	// allows an excess just under 0.1 for rounding: 50.05 against 50 gives 0.5 and passes.
	return (a1 + (a2 + a3)) * 10 + a * -10 < 1;
}

namespace
{
bool IsSpecial(unsigned char c)
{
	return std::strchr("()<>@,;:\\\"[]", c) != nullptr && c != 0;
}
bool IsAtom(unsigned char c)
{
	return c >= 0x21 && c <= 0x7E && !IsSpecial(c);
}
} // namespace

int spc_email_isvalid(const char* address)
{
	if (!address)
		return 0;
	const unsigned char* c = reinterpret_cast<const unsigned char*>(address);
	const unsigned char* start = c;
	// Local part.
	for (; *c; ++c)
	{
		if (*c == '"' && (c == start || c[-1] == '.' || c[-1] == '"'))
		{
			while (*++c)
			{
				if (*c == '"')
					break;
				// Steps onto the escaped character, so an escaped quote does not end the quoted
				// part; a backslash at the very end meets the terminator and is refused below.
				if (*c == '\\' && *++c == ' ')
					continue;
				if (*c < 0x20 || *c > 0x7E)
					return 0;
			}
			if (!*c++)
				return 0;
			if (*c == '@')
				break;
			if (*c != '.')
				return 0;
			continue;
		}
		if (*c == '@')
			break;
		if (!IsAtom(*c))
			return 0;
	}
	if (c == start || *c != '@' || c[-1] == '.')
		return 0;
	// Domain.
	const unsigned char* domain = ++c;
	if (!*domain)
		return 0;
	int dots = 0;
	for (; *c; ++c)
	{
		if (*c == '.')
		{
			if (c == domain || c[-1] == '.')
				return 0;
			++dots;
		}
		else if (!IsAtom(*c))
			return 0;
	}
	return dots >= 1 ? 1 : 0;
}

std::string MD5Hex(const void* data, size_t size)
{
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
	std::string hex;
	char two[3];
	for (unsigned int i = 0; i < length; ++i)
	{
		std::snprintf(two, sizeof two, "%02X", digest[i]);
		hex += two;
	}
	return hex;
}

bool MD5Matches(const std::string& path, const std::string& expected)
{
	std::vector<uint8_t> bytes;
	// A shorter digest could never match, so the file is not even read.
	if (expected.size() < 32 || !QPMFiles::ReadWhole(path, bytes))
		return false;
	return MD5Hex(bytes.data(), bytes.size()) == expected.substr(0, 32);
}
