#pragma once

// Render state of one draw. The first word is a lazily updated 32-bit hash,
// the sort and comparison key of the driver and its dynamic batch: setters mark
// the part of the hash they make stale (dirty bits) and readers call
// updateHashValue() first.
//
// Hash word: bit 0 the EMF_COLOR_MATERIAL flag; bits 1-11 state hash (dirty
// bit 2); bits 12-23 texture hash (dirty bit 1); bits 24-27 flag bits 1-4, bit
// 28 zero and bits 29-31 (8 - type mod 8) mod 8 (dirty bit 0). The diffuse
// colour lies outside the hash and has dirty bit 3 of its own.
#include "video/EMaterialFlags.h"
#include "video/EMaterialTypes.h"
#include "video/SColor.h"
#include "video/SMaterialLayer.h"

namespace zov::video
{
constexpr u32 MATERIAL_MAX_TEXTURES = 4;

class SMaterial
{
public:
	// Bits of the dirty word.
	enum E_DIRTY_BIT : u32
	{
		// Type or flag bits 0-4 changed: hash bits 24-31.
		EMDB_TYPE_AND_FLAGS = 0x1,
		// A texture changed: hash bits 12-23.
		EMDB_TEXTURES = 0x2,
		// Flag bits 5 and up, depth function, colours, shininess, thickness or
		// a parameter changed: hash bits 1-11.
		EMDB_STATE = 0x4,
		// The diffuse colour changed; not part of the hash.
		EMDB_DIFFUSE = 0x8,
		EMDB_HASH_MASK = 0x7
	};

	// Bit 0x4 of the flags word: vertex colours give ambient and diffuse.
	static constexpr u32 COLOR_MATERIAL_BIT = 0x4;

	SMaterial() = default;
	SMaterial(const SMaterial& other) { *this = other; }
	~SMaterial() = default;

	// Copies everything, the hash and the dirty word included.
	SMaterial& operator=(const SMaterial& other);

	// Updates both hashes; equal hashes still differ when any field does.
	bool operator!=(const SMaterial& other) const;
	bool operator==(const SMaterial& other) const { return !(*this != other); }

	// Draw order of two different materials, so that draws sharing state sit
	// together: by hash word, then type and low flags, then textures, then
	// the state bytes (the diffuse word only when it does not batch).
	bool sortsBefore(const SMaterial& other) const;

	// Refreshes the parts of the hash whose dirty bits are set.
	void updateHashValue() const;

	// The hash word as it stands (call updateHashValue() first).
	u32 getHashValue() const { return HashValue; }
	u32 getDirtyBits() const { return DirtyBits; }

	// One flag value at a time (the GL layer also passes its unnamed bits
	// 0x40, 0x800 and 0x1000 this way).
	void setFlag(E_MATERIAL_FLAG flag, bool value);
	bool getFlag(E_MATERIAL_FLAG flag) const;
	u32 getFlags() const { return Flags; }

	// Re-derives the colour-material bit: on when lighting is off, or
	// EMF_COLOR_MATERIAL is on, or the diffuse colour equals the ambient one.
	void checkIfDiffuseIsBatchable();

	E_MATERIAL_TYPE getMaterialType() const { return MaterialType; }
	void setMaterialType(E_MATERIAL_TYPE type)
	{
		if (MaterialType == type)
			return;
		MaterialType = type;
		DirtyBits |= EMDB_TYPE_AND_FLAGS;
	}

	SColor getAmbientColor() const { return AmbientColor; }
	void setAmbientColor(SColor color)
	{
		if (AmbientColor == color)
			return;
		DirtyBits |= EMDB_STATE;
		AmbientColor = color;
		checkIfDiffuseIsBatchable();
	}

	SColor getDiffuseColor() const { return DiffuseColor; }
	void setDiffuseColor(SColor color)
	{
		if (DiffuseColor == color)
			return;
		DirtyBits |= EMDB_DIFFUSE;
		DiffuseColor = color;
		checkIfDiffuseIsBatchable();
	}

	SColor getEmissiveColor() const { return EmissiveColor; }
	void setEmissiveColor(SColor color) { changeState(EmissiveColor, color); }
	SColor getSpecularColor() const { return SpecularColor; }
	void setSpecularColor(SColor color) { changeState(SpecularColor, color); }

	f32 getShininess() const { return Shininess; }
	void setShininess(f32 value) { changeState(Shininess, value); }
	// Line width and point size.
	f32 getThickness() const { return Thickness; }
	void setThickness(f32 value) { changeState(Thickness, value); }

	// Parameters of the material renderers.
	f32 getParam1() const { return Param[0]; }
	void setParam1(f32 value) { changeState(Param[0], value); }
	f32 getParam2() const { return Param[1]; }
	void setParam2(f32 value) { changeState(Param[1], value); }
	f32 getParam3() const { return Param[2]; }
	void setParam3(f32 value) { changeState(Param[2], value); }
	f32 getParam4() const { return Param[3]; }
	void setParam4(f32 value) { changeState(Param[3], value); }

	// Depth comparison, 0-7 (index into the driver's depth function table).
	u32 getZBufferFunc() const { return ZBufferFunc & 7u; }
	// Sets the low 3 bits of the depth word, keeping the others.
	void setZBufferFunc(u32 func) { changeState(ZBufferFunc, (ZBufferFunc & ~7u) | (func & 7u)); }
	u32 getZBufferFuncWord() const { return ZBufferFunc; }

	// Layers 0 to 3; null texture / layer for higher indices.
	ITexture* getTexture(u32 layer) const
	{
		return layer < MATERIAL_MAX_TEXTURES ? TextureLayer[layer].getTexture() : nullptr;
	}
	// Grabs the new texture and drops the old one; ignored above layer 3.
	void setTexture(u32 layer, ITexture* texture)
	{
		if (layer >= MATERIAL_MAX_TEXTURES || TextureLayer[layer].getTexture() == texture)
			return;
		DirtyBits |= EMDB_TEXTURES;
		TextureLayer[layer].setTexture(texture);
	}
	const SMaterialLayer& getTextureLayer(u32 layer) const { return TextureLayer[layer]; }
	const core::matrix4* getTextureMatrix(u32 layer) const
	{
		return layer < MATERIAL_MAX_TEXTURES ? TextureLayer[layer].getTextureMatrix() : nullptr;
	}
	// The hash does not cover texture matrices: the layer comparison does.
	void setTextureMatrix(u32 layer, const core::matrix4& matrix)
	{
		if (layer < MATERIAL_MAX_TEXTURES)
			TextureLayer[layer].setTextureMatrix(matrix);
	}

private:
	template <typename V>
	void changeState(V& field, V value)
	{
		if (field == value)
			return;
		field = value;
		DirtyBits |= EMDB_STATE;
	}

	mutable u32 HashValue = 1;
	E_MATERIAL_TYPE MaterialType = EMT_SOLID;
	SMaterialLayer TextureLayer[MATERIAL_MAX_TEXTURES];
	u32 Flags = 0x387;
	// Hashed state bytes, in this order: ZBufferFunc through Param[3].
	u32 ZBufferFunc = 3;
	SColor AmbientColor = SColor(0xFFFFFFFF);
	SColor EmissiveColor = SColor(0);
	SColor SpecularColor = SColor(0xFFFFFFFF);
	f32 Shininess = 0.f;
	f32 Thickness = 1.f;
	f32 Param[4] = {0.f, 0.f, 0.f, 0.f};
	SColor DiffuseColor = SColor(0xFFFFFFFF);
	mutable u32 DirtyBits = 0xFC;
};
} // namespace zov::video
