#pragma once

// What the image reader tests share: reading built bytes through one reader,
// and the checks every reader must pass on files it refuses.
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "RecordingLogger.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace zov::test
{
template <typename Loader>
video::IImage* loadWith(const Bytes& bytes, const char* name)
{
	Loader loader;
	MemoryReadFile file(name, bytes);
	return loader.loadImage(&file);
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
