#pragma once

// What the image reader tests share: reading built bytes through one reader,
// and the checks every reader must pass on files it refuses.
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace zov::test
{
template <typename Loader>
video::IImage* loadWith(const Bytes& bytes, const char* name)
{
	Loader loader;
	MemoryReadFile file(name, bytes);
	return loader.loadImage(&file);
}

// `image` (dropped here) has `format` and `size` and begins with `pixels`, rows top
// first as getPixel's ARGB.
inline void expectImage(video::IImage* image, video::ECOLOR_FORMAT format, core::dimension2d<s32> size,
                        const std::vector<u32>& pixels)
{
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->getColorFormat(), format);
	EXPECT_EQ(image->getDimension(), size);
	if (image->getDimension() == size)
	{
		for (size_t i = 0; i < pixels.size(); ++i)
		{
			EXPECT_EQ(image->getPixel(i % size.Width, i / size.Width).color(), pixels[i]) << i;
		}
	}
	image->drop();
}

// A file a reader must refuse, and the error it must log for it.
struct RefusedImage
{
	const char* what;
	Bytes bytes;
	const char* message;
};

template <typename Loader>
void expectRefused(std::initializer_list<RefusedImage> cases, const char* name)
{
	for (const RefusedImage& c : cases)
	{
		SCOPED_TRACE(c.what);
		RecordingLogger logger;
		EXPECT_EQ(loadWith<Loader>(c.bytes, name), nullptr);
		EXPECT_TRUE(logger.contains(c.message, ELL_ERROR));
	}
}

// No file reads as no image; the create function hands over the only reference.
template <typename Loader>
void expectNullFileAndOneReference(video::IImageLoader* (*create)())
{
	Loader loader;
	EXPECT_EQ(loader.loadImage(nullptr), nullptr);
	video::IImageLoader* created = create();
	EXPECT_EQ(created->getReferenceCount(), 1);
	created->drop();
}
} // namespace zov::test
