/*
 * Builds typed values byte by byte, lowest byte first, so the stored form does not depend on the
 * host's byte order. The typed reads start from a zeroed buffer and ignore the count Read returns,
 * which is why a short read still gives a defined value.
 */
#include "Common/CStream.h"

#include <cstdint>
#include <cstring>

unsigned char CStream::ReadUChar()
{
	unsigned char b = 0;
	Read(&b, 1);
	return b;
}

short CStream::ReadShort()
{
	unsigned char b[2] = {};
	Read(b, 2);
	// Bytes FE FF join to 0xFFFE, which becomes -2 as a short.
	return static_cast<short>(uint16_t(b[0] | (b[1] << 8)));
}

int CStream::ReadInt()
{
	unsigned char b[4] = {};
	Read(b, 4);
	// Each byte is widened before its shift, because 0x80 << 24 does not fit a signed int.
	return static_cast<int>(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
	                        (uint32_t(b[3]) << 24));
}

float CStream::ReadFloat()
{
	const uint32_t bits = static_cast<uint32_t>(ReadInt());
	float f;
	// Copies the bit pattern, where a cast would convert the number: 0x3F800000 gives 1.0.
	std::memcpy(&f, &bits, sizeof f);
	return f;
}

void CStream::WriteUChar(unsigned char v)
{
	Write(&v, 1);
}

void CStream::WriteShort(short v)
{
	const uint16_t u = static_cast<uint16_t>(v);
	unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
	Write(b, 2);
}

void CStream::WriteShort(short* v)
{
	// Dereferenced without a check, so v must point to a value.
	WriteShort(*v);
}

void CStream::WriteInt(int v)
{
	const uint32_t u = static_cast<uint32_t>(v);
	unsigned char b[4] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>((u >> 8) & 0xFF),
	                      static_cast<unsigned char>((u >> 16) & 0xFF), static_cast<unsigned char>(u >> 24)};
	Write(b, 4);
}
