/*
 * Compares and orders materials through a 32-bit hash that is rebuilt only when needed. Changes
 * are noted in DirtyBits, and updateHashValue() renews just the affected parts of the hash before
 * a comparison. Only when two hashes are equal do operator!= and sortsBefore() look at the fields
 * themselves. Bit 0 of the hash word is not hash but the stored EMF_COLOR_MATERIAL flag, so each
 * update has to preserve it.
 */
#include "video/SMaterial.h"

#include <cstdint>
#include <cstring>

namespace zov::video
{
namespace
{
// The material hash: seed 1973, times 13 plus each byte, 32-bit wrap-around.
constexpr u32 HASH_SEED = 1973;

inline u32 hashByte(u32 a, u8 byte)
{
	// From the seed, a byte of 1 gives 1973 * 13 + 1 = 25650.
	return a * 13u + byte;
}

// Little-endian bytes of a word, least significant first.
inline u32 hashWord(u32 a, u32 word)
{
	for (u32 i = 0; i < 4; ++i)
		a = hashByte(a, static_cast<u8>(word >> (8 * i)));
	return a;
}

inline u32 hashFloat(u32 a, f32 value)
{
	u32 bits;
	std::memcpy(&bits, &value, sizeof(bits));
	return hashWord(a, bits);
}

// Colours as their stored bytes: red, green, blue, alpha.
inline u32 hashColor(u32 a, SColor c)
{
	a = hashByte(a, c.R);
	a = hashByte(a, c.G);
	a = hashByte(a, c.B);
	return hashByte(a, c.A);
}

// Every byte of the pointer value, least significant first.
inline u32 hashPointer(u32 a, const void* p)
{
	std::uintptr_t value = reinterpret_cast<std::uintptr_t>(p);
	for (u32 i = 0; i < sizeof(value); ++i)
	{
		a = hashByte(a, static_cast<u8>(value & 0xFF));
		value >>= 8;
	}
	return a;
}

// The bytes of a material from its flags word on, as laid out in the record:
// flags, depth word, ambient, emissive, specular, shininess, the thickness
// float, the four parameters and diffuse.
constexpr std::size_t STATE_BYTES = 48;

// Five words, six floats and the diffuse word make 20 + 24 + 4 = 48 bytes. Diffuse must stay last,
// because sortsBefore() leaves it out by comparing 4 bytes fewer.
void stateBytes(const SMaterial& m, u8 (&out)[STATE_BYTES])
{
	u8* p = out;
	auto put = [&p](const void* value, std::size_t size)
	{
		std::memcpy(p, value, size);
		p += size;
	};
	const u32 flags = m.getFlags();
	const u32 depth = m.getZBufferFuncWord();
	const SColor ambient = m.getAmbientColor();
	const SColor emissive = m.getEmissiveColor();
	const SColor specular = m.getSpecularColor();
	const SColor diffuse = m.getDiffuseColor();
	const f32 floats[] = {m.getShininess(), m.getThickness(), m.getParam1(),
	                      m.getParam2(),    m.getParam3(),    m.getParam4()};
	put(&flags, 4);
	put(&depth, 4);
	put(&ambient, 4);
	put(&emissive, 4);
	put(&specular, 4);
	put(floats, sizeof(floats));
	put(&diffuse, 4);
}
} // namespace

SMaterial& SMaterial::operator=(const SMaterial& other)
{
	// The hash and DirtyBits are copied together, so a copy of an outdated hash still knows which
	// parts to rebuild.
	HashValue = other.HashValue;
	MaterialType = other.MaterialType;
	for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
		TextureLayer[i] = other.TextureLayer[i];
	Flags = other.Flags;
	ZBufferFunc = other.ZBufferFunc;
	AmbientColor = other.AmbientColor;
	EmissiveColor = other.EmissiveColor;
	SpecularColor = other.SpecularColor;
	Shininess = other.Shininess;
	Thickness = other.Thickness;
	for (u32 i = 0; i < 4; ++i)
		Param[i] = other.Param[i];
	DiffuseColor = other.DiffuseColor;
	DirtyBits = other.DirtyBits;
	return *this;
}

void SMaterial::setFlag(E_MATERIAL_FLAG flag, bool value)
{
	const u32 bit = static_cast<u32>(flag);
	if (bit == EMF_COLOR_MATERIAL)
	{
		if (((HashValue & 1u) != 0) != value)
		{
			if (value)
				HashValue |= 1u;
			else
				HashValue &= ~1u;
			checkIfDiffuseIsBatchable();
		}
		return;
	}

	if (((Flags & bit) != 0) == value)
		return;
	// The low five flag bits belong to the type-and-flags part of the hash, the others to the
	// state part; marking the wrong one would leave the hash outdated.
	DirtyBits |= (bit & 0x1Fu) ? EMDB_TYPE_AND_FLAGS : EMDB_STATE;
	if (value)
		Flags |= bit;
	else
		Flags &= ~bit;
	if (bit == EMF_LIGHTING)
		checkIfDiffuseIsBatchable();
}

bool SMaterial::getFlag(E_MATERIAL_FLAG flag) const
{
	if (flag == EMF_COLOR_MATERIAL)
		return (HashValue & 1u) != 0;
	return (Flags & static_cast<u32>(flag)) != 0;
}

// Derives COLOR_MATERIAL_BIT, which is set when lighting is off, when EMF_COLOR_MATERIAL is on or
// when diffuse equals ambient. It must run again whenever one of these inputs changes.
void SMaterial::checkIfDiffuseIsBatchable()
{
	const bool on = (Flags & EMF_LIGHTING) == 0 || (HashValue & 1u) != 0 || DiffuseColor == AmbientColor;
	if (on != ((Flags & COLOR_MATERIAL_BIT) != 0))
		DirtyBits |= EMDB_TYPE_AND_FLAGS;
	if (on)
		Flags |= COLOR_MATERIAL_BIT;
	else
		Flags &= ~COLOR_MATERIAL_BIT;
}

// Layout of the word: type in bits 29 to 31, flags in 24 to 27, textures in 12 to 23, state in 1
// to 11. Each step clears and refills only its own field.
void SMaterial::updateHashValue() const
{
	if ((DirtyBits & EMDB_HASH_MASK) == 0)
		return;

	if (DirtyBits & EMDB_TYPE_AND_FLAGS)
	{
		const u32 flagBits = (Flags >> 1) & 0xFu;
		// The type is negated modulo 8: type 0 gives 0, 1 gives 7 and 2 gives 6. Types that differ
		// by 8 share a value, so equal hashes do not prove equal types.
		const u32 typeBits = (0u - static_cast<u32>(MaterialType)) & 7u;
		HashValue = (HashValue & 0x00FFFFFFu) | (flagBits << 24) | (typeBits << 29);
	}

	if (DirtyBits & EMDB_TEXTURES)
	{
		u32 a = HASH_SEED;
		for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
			a = hashPointer(a, TextureLayer[i].getTexture());
		// Takes bits 8 to 19 of the sum: 0x12345678 yields 0x456, stored as 0x456000.
		HashValue = (HashValue & ~0x00FFF000u) | (((a >> 8) & 0xFFFu) << 12);
	}

	if (DirtyBits & EMDB_STATE)
	{
		// The low five flags are masked out as they have their own field. The diffuse colour is
		// not hashed at all, so materials differing only there rely on the field comparison.
		u32 a = hashWord(HASH_SEED, Flags & ~0x1Fu);
		a = hashWord(a, ZBufferFunc);
		a = hashColor(a, AmbientColor);
		a = hashColor(a, EmissiveColor);
		a = hashColor(a, SpecularColor);
		a = hashFloat(a, Shininess);
		a = hashFloat(a, Thickness);
		for (u32 i = 0; i < 4; ++i)
			a = hashFloat(a, Param[i]);
		HashValue = (HashValue & ~0xFFEu) | ((a >> 8) & 0xFFEu);
	}

	DirtyBits &= ~static_cast<u32>(EMDB_HASH_MASK);
}

bool SMaterial::operator!=(const SMaterial& b) const
{
	updateHashValue();
	b.updateHashValue();
	// Different hashes settle it; equal ones may be a collision, so every field is checked below.
	if (HashValue != b.HashValue)
		return true;
	if (MaterialType != b.MaterialType || AmbientColor != b.AmbientColor || DiffuseColor != b.DiffuseColor ||
	    EmissiveColor != b.EmissiveColor || SpecularColor != b.SpecularColor)
		return true;
	if (Shininess != b.Shininess || Thickness != b.Thickness || Flags != b.Flags ||
	    ZBufferFunc != b.ZBufferFunc)
		return true;
	for (u32 i = 0; i < 4; ++i)
		if (Param[i] != b.Param[i])
			return true;
	for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
		if (TextureLayer[i] != b.TextureLayer[i])
			return true;
	return false;
}

bool SMaterial::sortsBefore(const SMaterial& b) const
{
	updateHashValue();
	b.updateHashValue();
	// The type sits in the top bits, so this order groups materials by type first, then flags,
	// then textures.
	if (HashValue != b.HashValue)
		return HashValue < b.HashValue;

	const s32 key = static_cast<s32>((Flags & 0x1Fu) | (static_cast<u32>(MaterialType) << 4));
	const s32 otherKey = static_cast<s32>((b.Flags & 0x1Fu) | (static_cast<u32>(b.MaterialType) << 4));
	if (key != otherKey)
		return key < otherKey;

	// Only a smaller texture decides here; otherwise the state bytes do.
	for (u32 i = 0; i < MATERIAL_MAX_TEXTURES; ++i)
	{
		const auto ta = reinterpret_cast<std::intptr_t>(getTexture(i));
		const auto tb = reinterpret_cast<std::intptr_t>(b.getTexture(i));
		if (ta < tb)
			return true;
	}

	u8 bytesA[STATE_BYTES];
	u8 bytesB[STATE_BYTES];
	stateBytes(*this, bytesA);
	stateBytes(b, bytesB);
	// A material whose diffuse colour batches leaves the diffuse word out.
	const std::size_t length = (Flags & COLOR_MATERIAL_BIT) ? STATE_BYTES - 4 : STATE_BYTES;
	// This is a byte order, not a numeric one: on a little-endian machine the word 256 sorts
	// before 1, because its first byte is 0.
	return std::memcmp(bytesA, bytesB, length) < 0;
}
} // namespace zov::video
