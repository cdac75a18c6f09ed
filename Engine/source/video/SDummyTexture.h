/*
 * Answers the whole ITexture interface with fixed, empty values, so that only the name given to
 * the constructor means anything. A lookup can then compare it with real textures without touching
 * the driver.
 */
#pragma once

// Name-only texture: the search key of the texture manager's binary search.
#include "video/ITexture.h"

namespace zov::video
{
struct SDummyTexture : public ITexture
{
	explicit SDummyTexture(const char* name) : ITexture(name) {}

	// There are no pixels behind the key, hence the null.
	void* lock(bool) override { return nullptr; }
	void unlock() override {}
	const core::dimension2d<s32>& getOriginalSize() const override { return Size; }
	const core::dimension2d<s32>& getSize() const override { return Size; }
	E_DRIVER_KIND getDriverType() const override { return EDK_NULL; }
	ECOLOR_FORMAT getColorFormat() const override { return static_cast<ECOLOR_FORMAT>(0); }
	u32 getPitch() const override { return 0; }
	void regenerateMipMapLevels() override {}

	core::dimension2d<s32> Size;
};
} // namespace zov::video
