/*
 * Checks how textures are found, loaded, listed and released through the null driver. A request is
 * first answered from the list by lower-cased name; failing that, the file is read, turned into a
 * texture by the driver and listed. The list holds its own reference, so a texture got by name is
 * not the caller's to drop. Tests that ask by path use real files in a temporary folder, the
 * others use memory files or fake textures, and the driver's counters tell a list hit from a fresh
 * load.
 */
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "NullDriverTestHelpers.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace zov;
using zov::test::FakeTexture;
using zov::test::TestDriver;

namespace
{
// Encodes a picture of one pixel. The string is built from iterators because PNG data contains
// zero bytes, at which a C string would end.
std::string pngBytes(u8 red)
{
	test::PngImage fixture;
	fixture.rows = {red, 2, 3};
	const test::Bytes png = test::encodePng(fixture);
	return std::string(png.begin(), png.end());
}

// A driver over the disk file system, working in a fresh folder.
struct DiskFixture
{
	DiskFixture()
	{
		fs->changeWorkingDirectoryTo(dir.path().c_str());
		driver = new TestDriver(fs);
	}
	~DiskFixture()
	{
		// The driver was given the file system, so it goes first. The folder is the first member
		// and is destroyed after this body, so it outlasts both.
		driver->drop();
		fs->drop();
	}
	test::ScopedTempDir dir;
	io::CFileSystem* fs = new io::CFileSystem();
	TestDriver* driver = nullptr;
};

// Each name is followed by a space, so a texture with an empty name shows up as a lone space.
std::string listedNames(video::IVideoDriver& driver)
{
	std::string names;
	for (u32 i = 0; i < driver.getTextureCount(); ++i)
		names += std::string(driver.getTextureByIndex(i)->getName().c_str()) + " ";
	return names;
}
} // namespace

TEST(TextureManager, TextureIsLoadedOnceAndFoundByItsLowerCasedName)
{
	test::RecordingLogger logger;
	DiskFixture f;
	f.dir.write("Data/Hero.PNG", pngBytes(200));
	// With full paths off, the name comes from the path as requested; otherwise it would include
	// the temporary folder.
	f.driver->setTextureFullPathMode(false);

	video::ITexture* first = f.driver->getTexture("Data/Hero.PNG");
	ASSERT_NE(first, nullptr);
	EXPECT_TRUE(first->getName() == "data/hero.png");
	// The single reference belongs to the driver's list, so the test must not drop it.
	EXPECT_EQ(first->getReferenceCount(), 1);
	EXPECT_EQ(first->getSize(), core::dimension2d<s32>(1, 1));

	// No file "data/hero.png" exists: the second request is answered by name.
	EXPECT_EQ(f.driver->getTexture(core::stringc("data/hero.png")), first);
	EXPECT_EQ(f.driver->findTexture("DATA/HERO.png"), first);
	EXPECT_EQ(f.driver->TexturesCreated, 1);
	EXPECT_EQ(f.driver->getTextureCount(), 1u);
	EXPECT_EQ(logger.count(ELL_WARNING) + logger.count(ELL_ERROR), 0u);
}

TEST(TextureManager, FullPathModeNamesTexturesByAbsolutePath)
{
	DiskFixture f;
	f.dir.write("tex.png", pngBytes(10));
	video::ITexture* texture = f.driver->getTexture("tex.png");
	ASSERT_NE(texture, nullptr);
	// Built through the same file system as the driver uses, then lower-cased as texture names
	// are.
	core::stringc expected = f.fs->getAbsolutePath("tex.png");
	expected.make_lower();
	EXPECT_TRUE(texture->getName() == expected);
	EXPECT_EQ(f.driver->getTexture("tex.png"), texture);
	EXPECT_EQ(f.driver->TexturesCreated, 1);
}

TEST(TextureManager, MissingAndUnreadableFiles)
{
	test::RecordingLogger logger;
	DiskFixture f;
	f.driver->setTextureFullPathMode(false);

	EXPECT_EQ(f.driver->getTexture("none.png"), nullptr);
	EXPECT_TRUE(logger.contains("Could not open file of texture: none.png", ELL_WARNING));

	f.dir.write("broken.png", "not a picture");
	EXPECT_EQ(f.driver->getTexture("broken.png"), nullptr);
	EXPECT_TRUE(logger.contains("Could not load texture: broken.png", ELL_ERROR));

	// A file that begins with "BTEX" goes to the native path, even when it is no valid texture.
	f.dir.write("fake.png", "BTEX" + pngBytes(1));
	EXPECT_EQ(f.driver->getTexture("fake.png"), nullptr);
	// The test driver's native loader returns null, so the counter is what shows that this path
	// was taken.
	EXPECT_EQ(f.driver->NativeRequests, 1);
	EXPECT_TRUE(logger.contains("Could not load texture: fake.png", ELL_ERROR));

	// Shorter than four bytes: read as an image.
	f.dir.write("tiny.png", "BT");
	EXPECT_EQ(f.driver->getTexture("tiny.png"), nullptr);
	EXPECT_EQ(f.driver->NativeRequests, 1);
	EXPECT_EQ(f.driver->getTextureCount(), 0u);
	// The cast picks the path overload, since a bare null would also fit the one that takes an
	// open file.
	EXPECT_EQ(f.driver->getTexture(static_cast<const char*>(nullptr)), nullptr);
}

TEST(TextureManager, TexturesFromOpenFiles)
{
	test::RecordingLogger logger;
	TestDriver driver;
	test::MemoryReadFile file("Sprites/Coin.png", pngBytes(7));
	// Loading must not depend on where the caller left the read position.
	file.seek(5);
	video::ITexture* texture = driver.getTexture(&file);
	ASSERT_NE(texture, nullptr);
	EXPECT_TRUE(texture->getName() == "sprites/coin.png");

	// The content is no picture, so getting the texture back proves that the name alone answered
	// the request.
	test::MemoryReadFile again("sprites/COIN.png", "whatever");
	EXPECT_EQ(driver.getTexture(&again), texture);
	EXPECT_EQ(driver.TexturesCreated, 1);

	test::MemoryReadFile bad("bad.png", "junk");
	EXPECT_EQ(driver.getTexture(&bad), nullptr);
	// For an open file this failure is a warning, while a request by path logs the same text as an
	// error.
	EXPECT_TRUE(logger.contains("Could not load texture: bad.png", ELL_WARNING));
	EXPECT_EQ(driver.getTexture(static_cast<io::IReadFile*>(nullptr)), nullptr);

	// Made without being listed: the caller owns it.
	test::MemoryReadFile loose("loose.png", pngBytes(9));
	video::CTextureManager manager(&driver);
	// The name passed in wins over the file's own and is lower-cased like the others.
	video::ITexture* own = manager.loadTextureFromFile(&loose, "Named.png", false);
	ASSERT_NE(own, nullptr);
	EXPECT_TRUE(own->getName() == "named.png");
	EXPECT_EQ(manager.getTextureCount(), 0u);
	own->drop();
}

TEST(TextureManager, ListStaysSortedByName)
{
	TestDriver driver;
	FakeTexture* b = new FakeTexture("b");
	FakeTexture* a = new FakeTexture("a");
	FakeTexture* ab = new FakeTexture("ab");
	for (FakeTexture* t : {b, a, ab})
	{
		driver.addTexture(static_cast<video::ITexture*>(t));
		// One reference is the creator's and one the list's. After the drop below, the list alone
		// keeps these pointers valid.
		EXPECT_EQ(t->getReferenceCount(), 2);
		t->drop();
	}
	driver.addTexture(static_cast<video::ITexture*>(nullptr));
	EXPECT_EQ(listedNames(driver), "a ab b ");
	EXPECT_EQ(driver.getTextureByIndex(3), nullptr);

	// Renamed: found under the new name only; capitals make it unfindable.
	driver.renameTexture(ab, "c");
	// Renaming sorts the list again: "ab" stood between the others, and as "c" it moves to the
	// end.
	EXPECT_EQ(listedNames(driver), "a b c ");
	EXPECT_EQ(driver.findTexture("c"), ab);
	EXPECT_EQ(driver.findTexture("ab"), nullptr);
	driver.renameTexture(ab, "Zed");
	// The rename stores the capital as given, but a lookup lowers its argument, so both calls
	// search for "zed" and miss "Zed".
	EXPECT_EQ(driver.findTexture("Zed"), nullptr);
	EXPECT_EQ(driver.findTexture("zed"), nullptr);
	// A null name is stored as an empty one, which sorts first, and a lookup with null finds it.
	driver.renameTexture(ab, nullptr);
	EXPECT_EQ(driver.findTexture(nullptr), ab);

	// Removing an unlisted texture changes nothing; a listed one keeps the others in order.
	FakeTexture stranger("a");
	// This texture shares the name "a" with a listed one, so the unchanged count shows that
	// removal goes by pointer, not by name.
	driver.removeTexture(&stranger);
	driver.removeTexture(nullptr);
	EXPECT_EQ(driver.getTextureCount(), 3u);
	// The extra reference keeps the texture alive through its removal, so that the count can still
	// be read; the 1 that remains is the test's own.
	a->grab();
	driver.removeTexture(a);
	EXPECT_EQ(a->getReferenceCount(), 1);
	a->drop();
	EXPECT_EQ(listedNames(driver), " b ");

	// Drops the list's references, the last ones to the two remaining textures, so their pointers
	// must not be used from here on.
	driver.removeAllTextures();
	EXPECT_EQ(driver.getTextureCount(), 0u);
	EXPECT_EQ(driver.findTexture("b"), nullptr);
}

TEST(TextureManager, TexturesFromImagesAndSizes)
{
	test::RecordingLogger logger;
	TestDriver driver;
	video::IImage* image = new video::CImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(2, 3));
	video::ITexture* fromImage = driver.addTexture("FromImage", image);
	ASSERT_NE(fromImage, nullptr);
	EXPECT_EQ(fromImage->getReferenceCount(), 1);
	EXPECT_EQ(driver.findTexture("fromimage"), fromImage);
	EXPECT_EQ(driver.addTexture(nullptr, image), nullptr);
	EXPECT_EQ(driver.addTexture("x", static_cast<video::IImage*>(nullptr)), nullptr);
	// The driver copied the pixels into its texture, so the image is no longer needed.
	image->drop();

	video::ITexture* blank = driver.addTexture(core::dimension2d<s32>(4, 4), "Blank", video::ECF_A1R5G5B5);
	ASSERT_NE(blank, nullptr);
	EXPECT_EQ(blank->getSize(), core::dimension2d<s32>(4, 4));
	EXPECT_EQ(driver.addTexture(core::dimension2d<s32>(4, 4), nullptr), nullptr);
	EXPECT_EQ(driver.addTexture(core::dimension2d<s32>(-4, 4), "negative"), nullptr);
	// 2^20 by 2^20 is 2^40 texels, more than a 32-bit size can count.
	EXPECT_EQ(driver.addTexture(core::dimension2d<s32>(1 << 20, 1 << 20), "huge"), nullptr);
	// Only the two successful calls left an entry; the refused ones added nothing.
	EXPECT_EQ(driver.getTextureCount(), 2u);

	// The null driver itself makes no textures.
	video::IVideoDriver* plain = video::createNullDriver(nullptr, core::dimension2d<s32>(8, 8));
	// The same kind of request succeeds on TestDriver, which overrides the texture-making call.
	EXPECT_EQ(plain->addTexture(core::dimension2d<s32>(4, 4), "none"), nullptr);
	EXPECT_EQ(plain->getTextureCount(), 0u);
	plain->drop();
}
