#pragma once

// A video driver that does nothing but keep a few named textures, so texture
// attributes can look textures up by name. Names are compared lower-cased,
// as the driver's texture manager stores them.
#include "FakeTexture.h"
#include "RecordingVideoDriver.h"
#include "zov.h"

#include <vector>

namespace zov::test
{
class AttributeTestDriver : public RecordingVideoDriver
{
public:
	~AttributeTestDriver() override
	{
		for (FakeTexture* texture : Textures)
			texture->drop();
	}

	// The driver keeps the texture; callers take no reference.
	FakeTexture* addFakeTexture(const char* name)
	{
		Textures.push_back(new FakeTexture(name));
		return Textures.back();
	}

	video::ITexture* getTexture(const c8* filename) override
	{
		++Lookups;
		core::stringc name(filename);
		name.make_lower();
		for (FakeTexture* texture : Textures)
			if (texture->getName() == name)
				return texture;
		return nullptr;
	}
	video::ITexture* getTexture(const core::stringc& filename) override
	{
		return getTexture(filename.c_str());
	}
	using RecordingVideoDriver::getTexture;

	std::vector<FakeTexture*> Textures;
	int Lookups = 0;
};
} // namespace zov::test
