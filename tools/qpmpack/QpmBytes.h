#pragma once
// A growing little-endian byte buffer: the writers of every catalog file
// format build their files with it.
#include <cstdint>
#include <string>
#include <vector>

class QpmBytes
{
public:
	QpmBytes& U8(uint8_t v)
	{
		m_bytes.push_back(v);
		return *this;
	}
	QpmBytes& U16(uint16_t v) { return U8(uint8_t(v)).U8(uint8_t(v >> 8)); }
	QpmBytes& I32(int32_t v)
	{
		const uint32_t u = uint32_t(v);
		return U16(uint16_t(u)).U16(uint16_t(u >> 16));
	}
	QpmBytes& Raw(const std::string& s)
	{
		m_bytes.insert(m_bytes.end(), s.begin(), s.end());
		return *this;
	}
	QpmBytes& Raw(const std::vector<uint8_t>& b)
	{
		m_bytes.insert(m_bytes.end(), b.begin(), b.end());
		return *this;
	}
	// Exactly n bytes: the text cut or padded with zeros.
	QpmBytes& Fixed(const std::string& s, size_t n)
	{
		for (size_t i = 0; i < n; ++i)
			U8(i < s.size() ? uint8_t(s[i]) : 0);
		return *this;
	}
	size_t Size() const { return m_bytes.size(); }
	const std::vector<uint8_t>& Bytes() const { return m_bytes; }
	std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
	std::vector<uint8_t> m_bytes;
};
