#pragma once
// Bounds-checked little-endian reading of a byte span: every catalog file is
// read through it, so a short or lying file fails instead of overrunning.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

class QPMByteReader
{
public:
	explicit QPMByteReader(std::span<const uint8_t> bytes, size_t pos = 0) : m_bytes(bytes), m_pos(pos)
	{
		if (pos > bytes.size())
			m_ok = false;
	}

	bool Ok() const { return m_ok; }
	size_t Pos() const { return m_pos; }
	size_t Left() const { return m_ok ? m_bytes.size() - m_pos : 0; }
	bool Seek(size_t pos)
	{
		if (!m_ok || pos > m_bytes.size())
			return m_ok = false;
		m_pos = pos;
		return true;
	}

	// Each read gives 0 or empty once the reader has failed.
	uint8_t U8()
	{
		const uint8_t* p = Take(1);
		return p ? *p : 0;
	}
	int16_t I16()
	{
		const uint8_t* p = Take(2);
		return p ? int16_t(uint16_t(p[0] | p[1] << 8)) : 0;
	}
	uint16_t U16() { return uint16_t(I16()); }
	int32_t I32()
	{
		const uint8_t* p = Take(4);
		return p ? int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24)
		         : 0;
	}
	std::span<const uint8_t> Bytes(size_t n)
	{
		const uint8_t* p = Take(n);
		return p ? std::span<const uint8_t>(p, n) : std::span<const uint8_t>();
	}
	std::string Text(size_t n)
	{
		const auto b = Bytes(n);
		return std::string(b.begin(), b.end());
	}
	bool Skip(size_t n) { return Take(n) != nullptr || n == 0; }

private:
	const uint8_t* Take(size_t n)
	{
		if (!m_ok || n > m_bytes.size() - m_pos)
		{
			m_ok = false;
			return nullptr;
		}
		const uint8_t* p = m_bytes.data() + m_pos;
		m_pos += n;
		return p;
	}

	std::span<const uint8_t> m_bytes;
	size_t m_pos = 0;
	bool m_ok = true;
};
