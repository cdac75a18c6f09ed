#include "video/CColorConverter.h"

#include <cstring>

namespace zov::video
{
namespace
{
// Unaligned-safe loads and stores: callers pass pointers into file buffers.
inline u16 load16(const u8* p)
{
	u16 v;
	std::memcpy(&v, p, 2);
	return v;
}
inline u32 load32(const u8* p)
{
	u32 v;
	std::memcpy(&v, p, 4);
	return v;
}
inline void store16(u8* p, u16 v)
{
	std::memcpy(p, &v, 2);
}
inline void store32(u8* p, u32 v)
{
	std::memcpy(p, &v, 4);
}

// A 5-bit channel widened to 8 bits with its top three bits repeated below.
inline u32 widen5(u32 c)
{
	return (c << 3) | (c >> 2);
}

inline u16 a8r8g8b8ToOpaque1555(u32 c)
{
	return static_cast<u16>(0x8000 | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

inline u32 a1r5g5b5ToA8R8G8B8(u16 c)
{
	const u32 a = (c & 0x8000) ? 0xFF000000u : 0u;
	return a | (widen5((c >> 10) & 0x1F) << 16) | (widen5((c >> 5) & 0x1F) << 8) | widen5(c & 0x1F);
}

// Start of the first target row and the step between target rows.
template <typename T>
inline T* firstRow(T* out, s32 rowElements, s32 height, bool flip, s32& step)
{
	if (flip)
	{
		step = -rowElements;
		return out + static_cast<s64>(rowElements) * (height - 1);
	}
	step = rowElements;
	return out;
}
} // namespace

void CColorConverter::convert1BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, s32 linepad,
                                         bool flip)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	s32 step;
	u16* row = firstRow(out, width, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		s32 shift = 7;
		for (s32 x = 0; x < width; ++x)
		{
			row[x] = ((*in >> shift) & 1) ? 0xFFFF : 0x8000;
			if (--shift < 0)
			{
				shift = 7;
				++in;
			}
		}
		if (shift != 7)
			++in; // the next row starts on a whole byte
		in += linepad;
	}
}

void CColorConverter::convert4BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
                                         s32 linepad, bool flip)
{
	if (!in || !out || !palette || width <= 0 || height <= 0)
		return;
	s32 step;
	u16* row = firstRow(out, width, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		for (s32 x = 0; x < width; ++x)
		{
			const u32 index = (x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4);
			row[x] = a8r8g8b8ToOpaque1555(palette[index]);
		}
		in += (width + 1) / 2 + linepad;
	}
}

void CColorConverter::convert8BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
                                         s32 linepad, bool flip)
{
	if (!in || !out || !palette || width <= 0 || height <= 0)
		return;
	s32 step;
	u16* row = firstRow(out, width, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		for (s32 x = 0; x < width; ++x)
			row[x] = a8r8g8b8ToOpaque1555(palette[in[x]]);
		in += width + linepad;
	}
}

void CColorConverter::convert16BitTo16Bit(const u16* in, u16* out, s32 width, s32 height, s32 linepad,
                                          bool flip)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	s32 step;
	u16* row = firstRow(out, width, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		std::memcpy(row, in, static_cast<size_t>(width) * 2);
		in += width + linepad / 2;
	}
}

void CColorConverter::convert24BitTo24Bit(const u8* in, u8* out, s32 width, s32 height, s32 linepad,
                                          bool flip, bool bgr)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	const s32 rowBytes = width * 3;
	s32 step;
	u8* row = firstRow(out, rowBytes, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		if (bgr)
		{
			for (s32 x = 0; x < rowBytes; x += 3)
			{
				row[x] = in[x + 2];
				row[x + 1] = in[x + 1];
				row[x + 2] = in[x];
			}
		}
		else
		{
			std::memcpy(row, in, static_cast<size_t>(rowBytes));
		}
		in += rowBytes + linepad;
	}
}

void CColorConverter::convert32BitTo32Bit(const u32* in, u32* out, s32 width, s32 height, s32 linepad,
                                          bool flip)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	s32 step;
	u32* row = firstRow(out, width, height, flip, step);
	for (s32 y = 0; y < height; ++y, row += step)
	{
		std::memcpy(row, in, static_cast<size_t>(width) * 4);
		in += width + linepad;
	}
}

void CColorConverter::convert_A1R5G5B5toR8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 3)
	{
		const u16 c = load16(s);
		d[0] = static_cast<u8>((c >> 7) & 0xF8);
		d[1] = static_cast<u8>((c >> 2) & 0xF8);
		d[2] = static_cast<u8>((c << 3) & 0xF8);
	}
}

void CColorConverter::convert_A1R5G5B5toA8R8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 4)
		store32(d, a1r5g5b5ToA8R8G8B8(load16(s)));
}

void CColorConverter::convert_A1R5G5B5toA1R5G5B5(const void* in, s32 count, void* out)
{
	if (count > 0)
		std::memcpy(out, in, static_cast<size_t>(count) * 2);
}

void CColorConverter::convert_A1R5G5B5toR5G6B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 2)
	{
		const u16 c = load16(s);
		store16(d, static_cast<u16>(((c & 0x7FE0) << 1) | (c & 0x001F)));
	}
}

void CColorConverter::convert_A8R8G8B8toR8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 4, d += 3)
	{
		// memory order of an A8R8G8B8 word: blue, green, red, alpha
		d[0] = s[2];
		d[1] = s[1];
		d[2] = s[0];
	}
}

void CColorConverter::convert_A8R8G8B8toB8G8R8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 4, d += 3)
	{
		d[0] = s[0];
		d[1] = s[1];
		d[2] = s[2];
	}
}

void CColorConverter::convert_A8R8G8B8toA8R8G8B8(const void* in, s32 count, void* out)
{
	if (count > 0)
		std::memcpy(out, in, static_cast<size_t>(count) * 4);
}

void CColorConverter::convert_A8R8G8B8toA1R5G5B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 4, d += 2)
	{
		const u32 c = load32(s);
		const u16 a = (c >> 24) >= 128 ? 0x8000 : 0;
		store16(d, static_cast<u16>(a | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F)));
	}
}

void CColorConverter::convert_A8R8G8B8toR5G6B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 4, d += 2)
	{
		const u32 c = load32(s);
		store16(d, static_cast<u16>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F)));
	}
}

void CColorConverter::convert_A8R8G8B8toR8G8B8A8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 4, d += 4)
	{
		const u32 c = load32(s);
		store32(d, (c << 8) | (c >> 24));
	}
}

void CColorConverter::convert_R8G8B8toR8G8B8(const void* in, s32 count, void* out)
{
	if (count > 0)
		std::memcpy(out, in, static_cast<size_t>(count) * 3);
}

void CColorConverter::convert_R8G8B8toA8R8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 3, d += 4)
		store32(d, 0xFF000000u | (static_cast<u32>(s[0]) << 16) | (static_cast<u32>(s[1]) << 8) | s[2]);
}

void CColorConverter::convert_R8G8B8toA1R5G5B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 3, d += 2)
		store16(d, static_cast<u16>(0x8000 | ((s[0] >> 3) << 10) | ((s[1] >> 3) << 5) | (s[2] >> 3)));
}

void CColorConverter::convert_R8G8B8toR5G6B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 3, d += 2)
		store16(d, static_cast<u16>(((s[0] >> 3) << 11) | ((s[1] >> 2) << 5) | (s[2] >> 3)));
}

void CColorConverter::convert_R5G6B5toR5G6B5(const void* in, s32 count, void* out)
{
	if (count > 0)
		std::memcpy(out, in, static_cast<size_t>(count) * 2);
}

void CColorConverter::convert_R5G6B5toR8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 3)
	{
		const u16 c = load16(s);
		d[0] = static_cast<u8>((c >> 8) & 0xF8);
		d[1] = static_cast<u8>((c >> 3) & 0xFC);
		d[2] = static_cast<u8>((c << 3) & 0xF8);
	}
}

void CColorConverter::convert_R5G6B5toA8R8G8B8(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 4)
	{
		const u32 c = load16(s);
		store32(d, 0xFF000000u | ((c & 0xF800) << 8) | ((c & 0x07E0) << 5) | ((c & 0x001F) << 3));
	}
}

void CColorConverter::convert_R5G6B5toA1R5G5B5(const void* in, s32 count, void* out)
{
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += 2, d += 2)
	{
		const u16 c = load16(s);
		store16(d, static_cast<u16>(0x8000 | ((c & 0xFFC0) >> 1) | (c & 0x001F)));
	}
}

void CColorConverter::convert_viaFormat(const void* in, ECOLOR_FORMAT inFormat, s32 count, void* out,
                                        ECOLOR_FORMAT outFormat)
{
	if (!in || !out || count <= 0)
		return;
	switch (inFormat)
	{
	case ECF_A1R5G5B5:
		switch (outFormat)
		{
		case ECF_A1R5G5B5:
			convert_A1R5G5B5toA1R5G5B5(in, count, out);
			break;
		case ECF_R5G6B5:
			convert_A1R5G5B5toR5G6B5(in, count, out);
			break;
		case ECF_R8G8B8:
			convert_A1R5G5B5toR8G8B8(in, count, out);
			break;
		case ECF_A8R8G8B8:
			convert_A1R5G5B5toA8R8G8B8(in, count, out);
			break;
		default:
			break;
		}
		break;
	case ECF_R5G6B5:
		switch (outFormat)
		{
		case ECF_A1R5G5B5:
			convert_R5G6B5toA1R5G5B5(in, count, out);
			break;
		case ECF_R5G6B5:
			convert_R5G6B5toR5G6B5(in, count, out);
			break;
		case ECF_R8G8B8:
			convert_R5G6B5toR8G8B8(in, count, out);
			break;
		case ECF_A8R8G8B8:
			convert_R5G6B5toA8R8G8B8(in, count, out);
			break;
		default:
			break;
		}
		break;
	case ECF_R8G8B8:
		switch (outFormat)
		{
		case ECF_A1R5G5B5:
			convert_R8G8B8toA1R5G5B5(in, count, out);
			break;
		case ECF_R5G6B5:
			convert_R8G8B8toR5G6B5(in, count, out);
			break;
		case ECF_R8G8B8:
			convert_R8G8B8toR8G8B8(in, count, out);
			break;
		case ECF_A8R8G8B8:
			convert_R8G8B8toA8R8G8B8(in, count, out);
			break;
		default:
			break;
		}
		break;
	case ECF_A8R8G8B8:
		switch (outFormat)
		{
		case ECF_A1R5G5B5:
			convert_A8R8G8B8toA1R5G5B5(in, count, out);
			break;
		case ECF_R5G6B5:
			convert_A8R8G8B8toR5G6B5(in, count, out);
			break;
		case ECF_R8G8B8:
			convert_A8R8G8B8toR8G8B8(in, count, out);
			break;
		case ECF_A8R8G8B8:
			convert_A8R8G8B8toA8R8G8B8(in, count, out);
			break;
		case ECF_R8G8B8A8:
			convert_A8R8G8B8toR8G8B8A8(in, count, out);
			break;
		default:
			break;
		}
		break;
	default:
		break;
	}
}
} // namespace zov::video
