#pragma once

// A named texture with its sampler state. The driver creates textures and the
// texture manager owns them by name; the sampler setters only mark what changed
// and the GL layer applies it when it next binds the texture.
#include "IReferenceCounted.h"
#include "core/dimension2d.h"
#include "core/rect.h"
#include "core/zovString.h"
#include "video/EColorFormat.h"
#include "video/EDriverTypes.h"

namespace zov::video
{
// Wrap modes of a texture direction.
enum E_TEXTURE_CLAMP
{
	ETC_REPEAT = 0,
	ETC_CLAMP,
	ETC_CLAMP_TO_EDGE,
	ETC_CLAMP_TO_BORDER,
	ETC_MIRROR
};

class ITexture : public virtual IReferenceCounted
{
public:
	// Bits of the state flags word.
	enum E_STATE_FLAG : u32
	{
		ETSF_MIN_FILTER_DIRTY = 0x1,
		ETSF_MAG_FILTER_DIRTY = 0x2,
		ETSF_WRAP_S_DIRTY = 0x4,
		ETSF_WRAP_T_DIRTY = 0x8,
		ETSF_ANISOTROPY_DIRTY = 0x10,
		ETSF_LOD_BIAS_DIRTY = 0x20,
		// Every sampler dirty bit (the low eight bits).
		ETSF_DIRTY_MASK = 0xFF,
		ETSF_HAS_MIPMAPS = 0x100,
		ETSF_RENDER_TARGET = 0x200
	};

	// The name is stored with 'A' to 'Z' lower-cased; null gives the empty name.
	explicit ITexture(const char* name) : Name(name) { Name.make_lower(); }

	// Pixel pointer of a copy of the texture in memory.
	virtual void* lock(bool readOnly = false) = 0;
	virtual void unlock() = 0;
	// Size of the image the texture was made from.
	virtual const core::dimension2d<s32>& getOriginalSize() const = 0;
	virtual const core::dimension2d<s32>& getSize() const = 0;
	virtual E_DRIVER_KIND getDriverType() const = 0;
	virtual ECOLOR_FORMAT getColorFormat() const = 0;
	// Bytes per row of the pixels in memory (0 when none are held).
	virtual u32 getPitch() const = 0;
	virtual void regenerateMipMapLevels() = 0;
	virtual void copyPixelsFromColorBuffer(const core::rect<s32>& area) { (void)area; }

	~ITexture() override = default;

	const core::stringc& getName() const { return Name; }
	// Replaces the name as given (no case folding; null gives the empty name).
	void setName(const char* name) { Name = name; }

	// Filters are indices 0-5 into the GL layer's filter map
	// (nearest, linear, then the four mip-map filters).
	u8 getMinFilter() const { return MinFilter; }
	u8 getMagFilter() const { return MagFilter; }
	void setMinFilter(u8 filter) { change(MinFilter, filter, ETSF_MIN_FILTER_DIRTY); }
	void setMagFilter(u8 filter) { change(MagFilter, filter, ETSF_MAG_FILTER_DIRTY); }

	// Wrap modes are E_TEXTURE_CLAMP values.
	u8 getWrapS() const { return WrapS; }
	u8 getWrapT() const { return WrapT; }
	void setWrapS(u8 mode) { change(WrapS, mode, ETSF_WRAP_S_DIRTY); }
	void setWrapT(u8 mode) { change(WrapT, mode, ETSF_WRAP_T_DIRTY); }
	// Both directions.
	void setWrap(E_TEXTURE_CLAMP mode)
	{
		setWrapS(static_cast<u8>(mode));
		setWrapT(static_cast<u8>(mode));
	}

	f32 getAnisotropy() const { return Anisotropy; }
	void setAnisotropy(f32 anisotropy) { change(Anisotropy, anisotropy, ETSF_ANISOTROPY_DIRTY); }
	f32 getLODBias() const { return LODBias; }
	void setLODBias(f32 bias) { change(LODBias, bias, ETSF_LOD_BIAS_DIRTY); }

	// The dirty bits and the two state bits together.
	u32 getStateFlags() const { return StateFlags; }
	void setStateFlags(u32 flags) { StateFlags = flags; }

	bool hasMipMaps() const { return (StateFlags & ETSF_HAS_MIPMAPS) != 0; }
	bool isRenderTarget() const { return (StateFlags & ETSF_RENDER_TARGET) != 0; }
	void setIsRenderTarget(bool value) { setStateFlag(ETSF_RENDER_TARGET, value); }

protected:
	void setHasMipMaps(bool value) { setStateFlag(ETSF_HAS_MIPMAPS, value); }

	void setStateFlag(u32 bit, bool value)
	{
		if (value)
			StateFlags |= bit;
		else
			StateFlags &= ~bit;
	}

private:
	template <typename V>
	void change(V& field, V value, u32 dirtyBit)
	{
		if (field == value)
			return;
		field = value;
		StateFlags |= dirtyBit;
	}

	core::stringc Name;
	u8 MinFilter = 1;
	u8 MagFilter = 1;
	u8 WrapS = ETC_REPEAT;
	u8 WrapT = ETC_REPEAT;
	f32 Anisotropy = 1.f;
	f32 LODBias = 0.f;
	u32 StateFlags = ETSF_DIRTY_MASK;
};
} // namespace zov::video
