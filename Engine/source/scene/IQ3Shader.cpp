/*
 * Turns the words of shader script values into keyword indices, floats, blend settings and texture
 * lists. The parsers share one convention: pos is a character offset, and a successful read moves
 * it past the word and the one separator behind it, so calls can be chained along a line. After
 * the last word pos can therefore be one past the length, which each parser takes as nothing left.
 */
#include "scene/IQ3Shader.h"

#include "core/fast_atof.h"
#include "io/IFileSystem.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>

namespace zov::scene::quake3
{
// Returns the index of the keyword at pos, or -2 with pos unchanged. The word must end at a space
// or at the end of the string, so "gl_src_alpha" is not found at the start of "gl_src_alpha_sat".
s16 isEqual(const core::stringc& string, u32& pos, const c8* const list[], u32 listSize)
{
	const c8* in = string.c_str();
	const u32 length = string.size();
	if (pos > length)
		return -2;
	for (u32 i = 0; i < listSize; ++i)
	{
		const u32 len = static_cast<u32>(std::strlen(list[i]));
		// Has to come first: it guarantees that pos + len is at most the terminator's position,
		// which the next test reads.
		if (length < pos + len)
			continue;
		if (in[pos + len] != 0 && in[pos + len] != ' ')
			continue;
		if (std::strncmp(in + pos, list[i], len) != 0)
			continue;
		// In "gl_one gl_zero" pos goes from 0 to 7 and then to 15, one past the length of 14.
		pos += len + 1;
		return static_cast<s16>(i);
	}
	return -2;
}

f32 getAsFloat(const core::stringc& string, u32& pos)
{
	const c8* in = string.c_str();
	const u32 length = string.size();
	if (pos >= length)
	{
		++pos;
		return 0.f;
	}
	u32 i = pos;
	const bool negative = in[i] == '-';
	if (negative)
		++i;
	const auto isDigit = [&](u32 k) { return k < length && in[k] >= '0' && in[k] <= '9'; };
	f64 value = 0;
	while (isDigit(i))
		value = value * 10 + (in[i++] - '0');
	if (i < length && in[i] == '.')
	{
		++i;
		f64 fraction = 0;
		u32 digits = 0;
		while (isDigit(i))
		{
			fraction = fraction * 10 + (in[i++] - '0');
			++digits;
		}
		// The table covers fifteen fraction digits; longer ones scale exactly.
		value += fraction * (digits < 16 ? static_cast<f64>(core::fast_atof_table[digits])
		                                 : std::pow(10.0, -f64(digits)));
		if (i < length && in[i] == 'e')
		{
			++i;
			const bool negativeExponent = i < length && in[i] == '-';
			if (negativeExponent)
				++i;
			s32 exponent = 0;
			while (isDigit(i))
			{
				// Past this the result is 0 or infinite anyway.
				if (exponent < 10000)
					exponent = exponent * 10 + (in[i] - '0');
				++i;
			}
			value *= std::pow(10.0, negativeExponent ? -exponent : exponent);
		}
	}
	// Steps over one separator, whatever it is: for "1.5 2" the scan stops at 3 and pos becomes 4.
	pos = i + 1;
	return static_cast<f32>(negative ? -value : value);
}

bool isDisabled(const core::stringc& string)
{
	static const c8* const words[] = {"none", "disable"};
	u32 pos = 0;
	return isEqual(string, pos, words, 2) >= 0;
}

// The order is part of the logic: getBlendFunc switches on these positions and packs them into the
// material parameter. Entries 0 to 10 are blend factors, the rest are words that stand alone.
const c8* const BlendFuncWords[16] = {"gl_zero",
                                      "gl_one",
                                      "gl_dst_color",
                                      "gl_one_minus_dst_color",
                                      "gl_src_color",
                                      "gl_one_minus_src_color",
                                      "gl_src_alpha",
                                      "gl_one_minus_src_alpha",
                                      "gl_dst_alpha",
                                      "gl_one_minus_dst_alpha",
                                      "gl_src_alpha_sat",
                                      "add",
                                      "filter",
                                      "blend",
                                      "ge128",
                                      "gt0"};

// An empty string or an unknown first word leaves blendfunc as it was.
void getBlendFunc(const core::stringc& string, SBlendFunc& blendfunc)
{
	if (string.size() == 0)
		return;
	u32 pos = 0;
	const s32 srcFact = isEqual(string, pos, BlendFuncWords, 16);
	if (srcFact < 0)
		return;
	const s32 dstFact = isEqual(string, pos, BlendFuncWords, 16);
	constexpr u32 SOLID = 0, TRANS_ADD = 13, ALPHACH = 14, ALPHACH_REF = 15, ONETEXTURE_BLEND = 24;
	switch (srcFact)
	{
	case 1:
		if (dstFact == 0)
		{
			blendfunc.type = SOLID;
			return;
		}
		if (dstFact == 1)
		{
			blendfunc.type = TRANS_ADD;
			return;
		}
		// Other destinations go on to the general packing at the end.
		break;
	case 6:
		if (dstFact == 7)
		{
			blendfunc.type = ALPHACH;
			blendfunc.param = 1.f / 255.f;
			return;
		}
		break;
	case 11:
		blendfunc.type = TRANS_ADD;
		return;
	case 12:
		blendfunc.type = ONETEXTURE_BLEND;
		// The same packing as at the end, for source 2 (gl_dst_color) and destination 0 (gl_zero).
		blendfunc.param = static_cast<f32>((4 << 16) | (2 << 8) | 0);
		return;
	case 13:
		blendfunc.type = ALPHACH;
		blendfunc.param = 1.f / 255.f;
		return;
	case 14:
		blendfunc.type = ALPHACH_REF;
		blendfunc.param = 0.5f;
		return;
	case 15:
		blendfunc.type = ALPHACH_REF;
		blendfunc.param = 1.f / 255.f;
		return;
	default:
		break;
	}
	blendfunc.type = ONETEXTURE_BLEND;
	// "gl_dst_color gl_src_color" has source 2 and destination 4, which gives 262144 + 512 + 4 =
	// 262660, small enough for a float to hold exactly.
	blendfunc.param = static_cast<f32>((4 << 16) | (srcFact << 8) | dstFact);
}

// Refuses names that begin with a slash, a backslash or a drive letter and colon, and names with a
// ".." component: "a/../b" is refused, "a..b" is accepted.
bool isSafeRelativePath(const core::stringc& name)
{
	const c8* s = name.c_str();
	const u32 n = name.size();
	if (n == 0)
		return true;
	if (s[0] == '/' || s[0] == '\\' || (n > 1 && s[1] == ':'))
		return false;
	// ".." as a whole path component.
	u32 start = 0;
	// Runs up to n itself so that the last component, which has no slash behind it, is checked
	// too.
	for (u32 i = 0; i <= n; ++i)
	{
		if (i == n || s[i] == '/' || s[i] == '\\')
		{
			if (i - start == 2 && s[start] == '.' && s[start + 1] == '.')
				return false;
			start = i + 1;
		}
	}
	return true;
}

// Replaces the list with one entry per space-separated word. A word without a texture gets a null
// entry, so positions in the list still match the words.
void getTextures(core::array<video::ITexture*>& textures, const core::stringc& name, u32& pos,
                 io::IFileSystem* fileSystem, video::IVideoDriver* driver)
{
	static const c8* const extensions[] = {".jpg", ".tga"};
	textures.clear();
	const u32 length = name.size();
	// A position past the end reads as an empty remainder.
	if (pos > length)
		pos = length;
	bool more = true;
	while (more)
	{
		u32 end = pos;
		while (end < length && name[end] != ' ')
			++end;
		more = end < length;
		core::stringc word = name.subString(pos, static_cast<s32>(end - pos));
		pos = end + 1;

		// The written extension is dropped and both known ones are tried in turn, so "wall.tga"
		// loads wall.jpg if that exists and gives a texture.
		const s32 dot = word.findLast('.');
		if (dot >= 0)
			word = word.subString(0, dot);
		video::ITexture* texture = nullptr;
		if (word.size() && fileSystem && driver && isSafeRelativePath(word))
			for (const c8* ext : extensions)
			{
				const core::stringc file = word + ext;
				if (fileSystem->existFile(file) && (texture = driver->getTexture(file)) != nullptr)
					break;
			}
		textures.push_back(texture);
	}
}
} // namespace zov::scene::quake3
