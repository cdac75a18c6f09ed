/*
 * Converts images and runs of pixels between packed colour formats. The image converters walk
 * rows, with padding between source rows and an optional bottom-up target, while the run
 * converters take a plain count of pixels and can also be reached through a table indexed by
 * source and target format. Both groups rest on small templates that are handed the per-row or
 * per-pixel step as a function, and no state is kept between calls. Packed words are loaded in the
 * machine's byte order, and the code counts on little-endian memory where words and single bytes
 * meet.
 */
#include "video/CColorConverter.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zov::video
{
namespace
{
// Unaligned-safe loads and stores: callers pass pointers into file buffers.
template <typename T>
inline T load(const u8* p)
{
	T v;
	std::memcpy(&v, p, sizeof(T));
	return v;
}
template <typename T>
inline void store(u8* p, T v)
{
	std::memcpy(p, &v, sizeof(T));
}

// A 5-bit channel widened to 8 bits with its top three bits repeated below.
inline u32 widenChannel5(u32 c)
{
	// 31 becomes 248 | 7 = 255 and 16 becomes 128 | 4 = 132, so full intensity stays full and zero
	// stays zero.
	return (c << 3) | (c >> 2);
}

inline u16 a8r8g8b8ToOpaque1555(u32 c)
{
	// Keeps the top five bits of each channel and ignores the source alpha: 0x00FF8040 gives
	// 0xFE08.
	return static_cast<u16>(0x8000 | ((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F));
}

inline u32 a1r5g5b5ToA8R8G8B8(u16 c)
{
	const u32 a = (c & 0x8000) ? 0xFF000000u : 0u;
	return a | (widenChannel5((c >> 10) & 0x1F) << 16) | (widenChannel5((c >> 5) & 0x1F) << 8) |
	       widenChannel5(c & 0x1F);
}

// Exchanges the first and third byte of `count` 3-byte pixels; `in` may equal `out`.
// Eight pixels at a time as three little-endian 64-bit words: taken as one 24-byte
// number X, byte i of the result is byte i + 2 of X where i % 3 == 0, byte i where
// i % 3 == 1 and byte i - 2 where i % 3 == 2.
void swapFirstAndThird(const u8* in, u8* out, s32 count)
{
	// The masks change roles from word to word because 8 is not a multiple of 3. A picks the bytes
	// with i % 3 == 0 in the first word, those with i % 3 == 2 in the second and those with i % 3
	// == 1 in the third.
	constexpr u64 A = 0x00FF0000FF0000FFull; // bytes 0, 3, 6
	constexpr u64 B = 0xFF0000FF0000FF00ull; // bytes 1, 4, 7
	constexpr u64 C = 0x0000FF0000FF0000ull; // bytes 2, 5
	s32 i = 0;
#if defined(__SSE2__)
	// The same moves on sixteen pixels in three 128-bit words.
	const __m128i p0 = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
	const __m128i p1 = _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0);
	const __m128i p2 = _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0);
	for (; i + 16 <= count; i += 16, in += 48, out += 48)
	{
		// All three words are loaded before the first store, which is what lets the target be the
		// source buffer.
		const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
		const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
		const __m128i w2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
		// Bytes that cross a word boundary come from the neighbour: down0 takes its last two bytes
		// from the start of w1, and up1 its first two from the end of w0.
		const __m128i down0 = _mm_or_si128(_mm_srli_si128(w0, 2), _mm_slli_si128(w1, 14));
		const __m128i down1 = _mm_or_si128(_mm_srli_si128(w1, 2), _mm_slli_si128(w2, 14));
		const __m128i down2 = _mm_srli_si128(w2, 2);
		const __m128i up0 = _mm_slli_si128(w0, 2);
		const __m128i up1 = _mm_or_si128(_mm_slli_si128(w1, 2), _mm_srli_si128(w0, 14));
		const __m128i up2 = _mm_or_si128(_mm_slli_si128(w2, 2), _mm_srli_si128(w1, 14));
		const auto pick = [](__m128i a, __m128i ma, __m128i b, __m128i mb, __m128i c, __m128i mc) {
			return _mm_or_si128(_mm_or_si128(_mm_and_si128(a, ma), _mm_and_si128(b, mb)),
			                    _mm_and_si128(c, mc));
		};
		_mm_storeu_si128(reinterpret_cast<__m128i*>(out), pick(down0, p0, w0, p1, up0, p2));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), pick(down1, p2, w1, p0, up1, p1));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(out + 32), pick(down2, p1, w2, p2, up2, p0));
	}
#endif
	// With SSE2 at most 15 pixels are left here, so this runs at most once; without it, this loop
	// carries the bulk of the row.
	for (; i + 8 <= count; i += 8, in += 24, out += 24)
	{
		const u64 w0 = load<u64>(in);
		const u64 w1 = load<u64>(in + 8);
		const u64 w2 = load<u64>(in + 16);
		const u64 down0 = (w0 >> 16) | (w1 << 48);
		const u64 down1 = (w1 >> 16) | (w2 << 48);
		const u64 down2 = w2 >> 16;
		const u64 up0 = w0 << 16;
		const u64 up1 = (w1 << 16) | (w0 >> 48);
		const u64 up2 = (w2 << 16) | (w1 >> 48);
		store<u64>(out, (down0 & A) | (w0 & B) | (up0 & C));
		store<u64>(out + 8, (down1 & B) | (w1 & C) | (up1 & A));
		store<u64>(out + 16, (down2 & C) | (w2 & A) | (up2 & B));
	}
	for (; i < count; ++i, in += 3, out += 3)
	{
		// Both outer bytes are saved before any write, since out[0] may be the same byte as in[0].
		const u8 first = in[0];
		const u8 third = in[2];
		out[0] = third;
		out[1] = in[1];
		out[2] = first;
	}
}

// Calls `row` with each of `height` target rows of `rowElements` elements, bottom-up with `flip`.
template <typename T, typename Row>
inline void eachTargetRow(T* out, s32 rowElements, s32 height, bool flip, Row row)
{
	// With flip, 3 rows of 4 elements are visited at offsets 8, 4 and 0, while the callback goes
	// on reading its source from the top down.
	s64 step = rowElements;
	if (flip)
	{
		out += static_cast<s64>(rowElements) * (height - 1);
		step = -step;
	}
	for (s32 y = 0; y < height; ++y, out += step)
		row(out);
}

// Runs `pixel` over `count` pixels of InBytes source and OutBytes target bytes.
template <size_t InBytes, size_t OutBytes, typename Pixel>
inline void eachPixel(const void* in, s32 count, void* out, Pixel pixel)
{
	// A count of zero or less does nothing. Where target pixels are wider than source pixels the
	// two buffers must be separate, as the first output would cover input not yet read.
	const u8* s = static_cast<const u8*>(in);
	u8* d = static_cast<u8*>(out);
	for (s32 i = 0; i < count; ++i, s += InBytes, d += OutBytes)
		pixel(s, d);
}

// One packed word in, one packed word out.
template <typename In, typename Out, typename Map>
inline void mapWords(const void* in, s32 count, void* out, Map map)
{
	eachPixel<sizeof(In), sizeof(Out)>(in, count, out,
	                                   [&](const u8* s, u8* d) { store<Out>(d, map(load<In>(s))); });
}

// 16-bit words to the bytes red, green, blue: each channel's bits moved to the top of
// its byte, blue being the lowest five bits of the word.
void sixteenBitToR8G8B8(const void* in, s32 count, void* out, int redShift, int greenShift, u8 greenMask)
{
	// The freed low bits stay zero instead of being filled as in widenChannel5, so a full five-bit
	// channel gives 0xF8 and not 0xFF.
	eachPixel<2, 3>(in, count, out,
	                [=](const u8* s, u8* d)
	                {
		                const u16 c = load<u16>(s);
		                d[0] = static_cast<u8>((c >> redShift) & 0xF8);
		                d[1] = static_cast<u8>((c >> greenShift) & greenMask);
		                d[2] = static_cast<u8>((c << 3) & 0xF8);
	                });
}

// A8R8G8B8 words (in memory blue, green, red, alpha) as three bytes starting with
// byte `First` of each word: 2 gives red, green, blue; 0 keeps blue, green, red.
template <int First>
void withoutAlpha(const void* in, s32 count, void* out)
{
	// The target must not be the source buffer: with First at 2, writing d[0] would replace s[0]
	// before d[2] is taken from it.
	eachPixel<4, 3>(in, count, out,
	                [](const u8* s, u8* d)
	                {
		                d[0] = s[First];
		                d[1] = s[1];
		                d[2] = s[2 - First];
	                });
}

// Rows of `width` words copied unchanged; source rows lie `width + padWords` words apart.
template <typename T>
void copyRows(const T* in, T* out, s32 width, s32 height, s32 padWords, bool flip)
{
	// Sizes of zero or less stop here because width is cast to size_t for the copy, where a
	// negative value would become huge.
	if (!in || !out || width <= 0 || height <= 0)
		return;
	eachTargetRow(out, width, height, flip,
	              [&](T* row)
	              {
		              std::memcpy(row, in, static_cast<size_t>(width) * sizeof(T));
		              in += width + padWords;
	              });
}

inline void copyPixels(const void* in, s32 count, void* out, size_t bytes)
{
	// The test also keeps a negative count from turning into an enormous byte size.
	if (count > 0)
		std::memcpy(out, in, static_cast<size_t>(count) * bytes);
}
} // namespace

void CColorConverter::convert1BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, s32 linepad,
                                         bool flip)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	eachTargetRow(out, width, height, flip,
	              [&](u16* row)
	              {
		              // Bits are used from the highest down. A set bit becomes white and a clear
		              // one opaque black.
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
		              // A width of 8 has already moved to the next byte and reset shift to 7, so
		              // nothing more is skipped. A width of 10 ends with shift at 5, and the rest
		              // of that byte must be passed over.
		              if (shift != 7)
			              ++in; // the next row starts on a whole byte
		              in += linepad;
	              });
}

void CColorConverter::convert4BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
                                         s32 linepad, bool flip)
{
	if (!in || !out || !palette || width <= 0 || height <= 0)
		return;
	eachTargetRow(out, width, height, flip,
	              [&](u16* row)
	              {
		              for (s32 x = 0; x < width; ++x)
		              {
			              // Even pixels sit in the high half of a byte. A row of 5 pixels takes 3
			              // bytes, hence the rounding up in the advance below. The palette must
			              // reach the highest index the data uses, at most 15.
			              const u32 index = (x & 1) ? (in[x >> 1] & 0x0F) : (in[x >> 1] >> 4);
			              row[x] = a8r8g8b8ToOpaque1555(palette[index]);
		              }
		              in += (width + 1) / 2 + linepad;
	              });
}

void CColorConverter::convert8BitTo16Bit(const u8* in, u16* out, s32 width, s32 height, const u32* palette,
                                         s32 linepad, bool flip)
{
	if (!in || !out || !palette || width <= 0 || height <= 0)
		return;
	eachTargetRow(out, width, height, flip,
	              [&](u16* row)
	              {
		              // The palette is not range-checked, so it must reach the highest index in
		              // the data, at most 255. Palette alpha is dropped.
		              for (s32 x = 0; x < width; ++x)
			              row[x] = a8r8g8b8ToOpaque1555(palette[in[x]]);
		              in += width + linepad;
	              });
}

void CColorConverter::convert16BitTo16Bit(const u16* in, u16* out, s32 width, s32 height, s32 linepad,
                                          bool flip)
{
	// linepad counts bytes while copyRows counts words: 6 bytes of padding become 3 words.
	copyRows(in, out, width, height, linepad / 2, flip);
}

void CColorConverter::convert24BitTo24Bit(const u8* in, u8* out, s32 width, s32 height, s32 linepad,
                                          bool flip, bool bgr)
{
	if (!in || !out || width <= 0 || height <= 0)
		return;
	// Rows are stepped in bytes, as one element is one byte here. Working in place is possible
	// only without flip: a flipped run writes the last row first and would destroy source rows
	// still to be read.
	const s32 rowBytes = width * 3;
	eachTargetRow(out, rowBytes, height, flip,
	              [&](u8* row)
	              {
		              if (bgr)
			              swapFirstAndThird(in, row, width);
		              else if (row != in)
			              std::memmove(row, in, static_cast<size_t>(rowBytes));
		              in += rowBytes + linepad;
	              });
}

void CColorConverter::convert32BitTo32Bit(const u32* in, u32* out, s32 width, s32 height, s32 linepad,
                                          bool flip)
{
	// The padding is handed on undivided, so linepad counts 32-bit words here and not bytes.
	copyRows(in, out, width, height, linepad, flip);
}

void CColorConverter::convert_A1R5G5B5toR8G8B8(const void* in, s32 count, void* out)
{
	// The shifts bring red from bits 10-14 and green from bits 5-9 to bits 3-7 of their bytes.
	sixteenBitToR8G8B8(in, count, out, 7, 2, 0xF8);
}

void CColorConverter::convert_A1R5G5B5toA8R8G8B8(const void* in, s32 count, void* out)
{
	mapWords<u16, u32>(in, count, out, a1r5g5b5ToA8R8G8B8);
}

void CColorConverter::convert_A1R5G5B5toA1R5G5B5(const void* in, s32 count, void* out)
{
	copyPixels(in, count, out, 2);
}

void CColorConverter::convert_A1R5G5B5toR5G6B5(const void* in, s32 count, void* out)
{
	// Moving red and green up by one pushes them over the alpha bit, which is masked off, and
	// leaves the new lowest green bit at 0: 0x7FFF becomes 0xFFDF.
	mapWords<u16, u16>(in, count, out,
	                   [](u16 c) { return static_cast<u16>(((c & 0x7FE0) << 1) | (c & 0x001F)); });
}

void CColorConverter::convert_A8R8G8B8toR8G8B8(const void* in, s32 count, void* out)
{
	withoutAlpha<2>(in, count, out);
}

void CColorConverter::convert_A8R8G8B8toB8G8R8(const void* in, s32 count, void* out)
{
	withoutAlpha<0>(in, count, out);
}

void CColorConverter::convert_A8R8G8B8toA8R8G8B8(const void* in, s32 count, void* out)
{
	copyPixels(in, count, out, 4);
}

void CColorConverter::convert_A8R8G8B8toA1R5G5B5(const void* in, s32 count, void* out)
{
	mapWords<u32, u16>(in, count, out,
	                   [](u32 c)
	                   {
		                   // The helper sets the top bit whatever the alpha, so that bit is masked
		                   // off below and replaced by this one. Alpha 127 gives a clear bit, 128
		                   // a set one.
		                   const u16 a = (c >> 24) >= 128 ? 0x8000 : 0;
		                   return static_cast<u16>(a | (a8r8g8b8ToOpaque1555(c) & 0x7FFF));
	                   });
}

void CColorConverter::convert_A8R8G8B8toR5G6B5(const void* in, s32 count, void* out)
{
	// Drops alpha and keeps the top 5, 6 and 5 bits: 0xFFFF8040 gives 0xFC08.
	mapWords<u32, u16>(
	    in, count, out,
	    [](u32 c)
	    { return static_cast<u16>(((c >> 8) & 0xF800) | ((c >> 5) & 0x07E0) | ((c >> 3) & 0x001F)); });
}

void CColorConverter::convert_A8R8G8B8toR8G8B8A8(const void* in, s32 count, void* out)
{
	// This is a rotation by one byte: 0x80112233 becomes 0x11223380, with alpha moved from the
	// highest byte to the lowest.
	mapWords<u32, u32>(in, count, out, [](u32 c) { return (c << 8) | (c >> 24); });
}

void CColorConverter::convert_R8G8B8toR8G8B8(const void* in, s32 count, void* out)
{
	copyPixels(in, count, out, 3);
}

void CColorConverter::convert_R8G8B8toA8R8G8B8(const void* in, s32 count, void* out)
{
	// The first byte is red and alpha is made opaque, so the bytes 0x11, 0x22, 0x33 become
	// 0xFF112233.
	eachPixel<3, 4>(in, count, out,
	                [](const u8* s, u8* d) {
		                store<u32>(d, 0xFF000000u | (static_cast<u32>(s[0]) << 16) |
		                                  (static_cast<u32>(s[1]) << 8) | s[2]);
	                });
}

void CColorConverter::convert_R8G8B8toA1R5G5B5(const void* in, s32 count, void* out)
{
	// Each channel is cut to its top five bits: red 255, green 128, blue 64 gives 0xFE08.
	eachPixel<3, 2>(
	    in, count, out,
	    [](const u8* s, u8* d) {
		    store<u16>(d, static_cast<u16>(0x8000 | ((s[0] >> 3) << 10) | ((s[1] >> 3) << 5) | (s[2] >> 3)));
	    });
}

void CColorConverter::convert_R8G8B8toR5G6B5(const void* in, s32 count, void* out)
{
	eachPixel<3, 2>(
	    in, count, out,
	    [](const u8* s, u8* d)
	    { store<u16>(d, static_cast<u16>(((s[0] >> 3) << 11) | ((s[1] >> 2) << 5) | (s[2] >> 3))); });
}

void CColorConverter::convert_R5G6B5toR5G6B5(const void* in, s32 count, void* out)
{
	copyPixels(in, count, out, 2);
}

void CColorConverter::convert_R5G6B5toR8G8B8(const void* in, s32 count, void* out)
{
	// Green has six bits here, at 5-10, hence the shift of 3 and the wider mask.
	sixteenBitToR8G8B8(in, count, out, 8, 3, 0xFC);
}

void CColorConverter::convert_R5G6B5toA8R8G8B8(const void* in, s32 count, void* out)
{
	// The low bits are left at zero, so 0xFFFF becomes 0xFFF8FCF8, whereas the A1R5G5B5 converter
	// widens white to 0xFFFFFFFF.
	mapWords<u16, u32>(
	    in, count, out,
	    [](u32 c) { return 0xFF000000u | ((c & 0xF800) << 8) | ((c & 0x07E0) << 5) | ((c & 0x001F) << 3); });
}

void CColorConverter::convert_R5G6B5toA1R5G5B5(const void* in, s32 count, void* out)
{
	// The mask removes the lowest green bit before the shift; otherwise it would land on the top
	// bit of blue.
	mapWords<u16, u16>(in, count, out,
	                   [](u16 c) { return static_cast<u16>(0x8000 | ((c & 0xFFC0) >> 1) | (c & 0x001F)); });
}

namespace
{
using PixelRun = void (*)(const void*, s32, void*);

// Converters by source and target format (A1R5G5B5, R5G6B5, R8G8B8, A8R8G8B8, R8G8B8A8).
constexpr PixelRun Converters[4][5] = {
    {CColorConverter::convert_A1R5G5B5toA1R5G5B5, CColorConverter::convert_A1R5G5B5toR5G6B5,
     CColorConverter::convert_A1R5G5B5toR8G8B8, CColorConverter::convert_A1R5G5B5toA8R8G8B8, nullptr},
    {CColorConverter::convert_R5G6B5toA1R5G5B5, CColorConverter::convert_R5G6B5toR5G6B5,
     CColorConverter::convert_R5G6B5toR8G8B8, CColorConverter::convert_R5G6B5toA8R8G8B8, nullptr},
    {CColorConverter::convert_R8G8B8toA1R5G5B5, CColorConverter::convert_R8G8B8toR5G6B5,
     CColorConverter::convert_R8G8B8toR8G8B8, CColorConverter::convert_R8G8B8toA8R8G8B8, nullptr},
    {CColorConverter::convert_A8R8G8B8toA1R5G5B5, CColorConverter::convert_A8R8G8B8toR5G6B5,
     CColorConverter::convert_A8R8G8B8toR8G8B8, CColorConverter::convert_A8R8G8B8toA8R8G8B8,
     CColorConverter::convert_A8R8G8B8toR8G8B8A8},
};
} // namespace

void CColorConverter::convert_viaFormat(const void* in, ECOLOR_FORMAT inFormat, s32 count, void* out,
                                        ECOLOR_FORMAT outFormat)
{
	if (!in || !out || count <= 0)
		return;
	// The enum values serve directly as table indexes, so the first five ECOLOR_FORMAT values must
	// keep the order of the table's rows and columns. As u32, a negative value becomes large and
	// fails the range test.
	const auto from = static_cast<u32>(inFormat);
	const auto to = static_cast<u32>(outFormat);
	// A pair without a converter leaves the target untouched, and the caller gets no sign of it.
	// R8G8B8A8 is reachable only as a target, and only from A8R8G8B8.
	if (from < 4 && to < 5 && Converters[from][to])
		Converters[from][to](in, count, out);
}
} // namespace zov::video
