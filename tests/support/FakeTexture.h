/*
 * A texture with no pixels behind it: it answers fixed values and holds just a name and a size.
 */
#pragma once

// Minimal texture for tests that only need names, sampler state and references.
#include "zov.h"

namespace zov::test
{
class FakeTexture : public video::ITexture
{
public:
	explicit FakeTexture(const char* name = "fake") : ITexture(name) {}

	// Null whatever the mode, so code that writes texels can't use this texture.
	void* lock(bool) override { return nullptr; }
	void unlock() override {}
	const core::dimension2d<s32>& getOriginalSize() const override { return Size; }
	const core::dimension2d<s32>& getSize() const override { return Size; }
	video::E_DRIVER_KIND getDriverType() const override { return video::EDK_NULL; }
	video::ECOLOR_FORMAT getColorFormat() const override { return video::ECF_A8R8G8B8; }
	u32 getPitch() const override { return 0; }
	void regenerateMipMapLevels() override {}

	// Public and returned as both sizes, so a test can change them together.
	core::dimension2d<s32> Size{4, 4};
};
} // namespace zov::test
