/*
 * Checks the null video driver, which draws nothing but still keeps tables, counters and image
 * readers working. Draw calls feed counters that are read after endScene, and endScene also ages
 * the links of hardware-mapped mesh buffers. Image files pass through the registered readers,
 * first by name and then by content. Tests that check messages create their recording logger
 * before the driver. The frame rate test replaces the shared time source and has to restore it,
 * since later tests run in the same process.
 */
#include "ImageFixtures.h"
#include "MemoryFiles.h"
#include "NullDriverTestHelpers.h"
#include "RecordingLogger.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zov;
using zov::test::TestDriver;

namespace
{
// The caller owns the returned driver and has to drop it.
video::IVideoDriver* newNullDriver()
{
	return video::createNullDriver(nullptr, core::dimension2d<s32>(480, 320));
}

// A triangle-list buffer drawn as another primitive type.
struct TypedMeshBuffer : scene::CMeshBuffer<video::S3DVertex>
{
	scene::E_PRIMITIVE_TYPE getPrimitiveType() const override { return Type; }
	scene::E_PRIMITIVE_TYPE Type = scene::EPT_TRIANGLES;
};

// Time in milliseconds. It sits outside the test so that fakeClock, a plain function without
// arguments, can read it.
u32 fakeNow = 0;
u32 fakeClock()
{
	return fakeNow;
}
} // namespace

TEST(NullDriver, FixedAnswersAndDefaults)
{
	video::IVideoDriver* driver = newNullDriver();
	EXPECT_EQ(driver->getDriverType(), video::EDK_NULL);
	EXPECT_STREQ(driver->getName(), L"Zov NullDevice");
	EXPECT_TRUE(driver->getVendorInfo() == "Not available on this driver.");
	EXPECT_EQ(driver->getColorFormat(), video::ECF_R5G6B5);
	EXPECT_EQ(driver->getScreenSize(), core::dimension2d<s32>(480, 320));
	EXPECT_EQ(driver->getCurrentRenderTargetSize(), core::dimension2d<s32>(480, 320));
	EXPECT_EQ(driver->getViewPort(), core::rect<s32>(0, 0, 480, 320));
	EXPECT_EQ(driver->getClearColor(), video::SColor(0));
	EXPECT_EQ(driver->getClearDepth(), 1.0f);
	EXPECT_EQ(driver->getMaximalPrimitiveCount(), 0xFFFFFFFFu);
	EXPECT_EQ(driver->getMaximalDynamicLightAmount(), 0u);
	EXPECT_TRUE(driver->getTransform(video::ETS_PROJECTION).isIdentity());
	// No frame has been drawn yet: this is the counter's starting value, not a measurement.
	EXPECT_EQ(driver->getFPS(), 60);
	EXPECT_EQ(driver->getGPUProgrammingServices(), nullptr);
	EXPECT_NE(driver->getMeshManipulator(), nullptr);
	EXPECT_EQ(driver->getExposedVideoData().Data[0], 0u);
	EXPECT_EQ(driver->addRenderTargetTexture(core::dimension2d<s32>(8, 8)), nullptr);
	EXPECT_EQ(driver->createScreenShot(), nullptr);
	EXPECT_EQ(driver->createBinding(), nullptr);
	EXPECT_FALSE(driver->setRenderTarget(nullptr));
	EXPECT_EQ(driver->getOrthoOrientation(), video::EOO_0);
	video::S3DVertexComponentArrays arrays{};
	EXPECT_EQ(driver->getProcessBuffer(0, 4, 1, video::EPBT_HEAP, arrays, nullptr, false), 8u);

	// No feature on the null driver, and disabling one changes no answer.
	for (u32 f = 0; f < 30; ++f)
		EXPECT_FALSE(driver->queryFeature(static_cast<video::E_VIDEO_DRIVER_FEATURE>(f)));
	driver->disableFeature(video::EVDF_RENDER_TARGET_TEXTURE, true);
	// 99 lies past the range queried above, so this also checks that such a number is tolerated.
	driver->disableFeature(static_cast<video::E_VIDEO_DRIVER_FEATURE>(99), true);
	EXPECT_FALSE(driver->queryFeature(video::EVDF_RENDER_TARGET_TEXTURE));

	// Options start at 0x12 and follow the depth-group rule.
	EXPECT_TRUE(driver->getOption(0x12));
	// Choosing one texture depth switches the other off, while the mipmap option, which is no
	// depth, stays on.
	driver->setOption(video::EDO_TEXTURE_16_BIT, true);
	EXPECT_FALSE(driver->getOption(video::EDO_TEXTURE_32_BIT));
	EXPECT_TRUE(driver->getOption(video::EDO_CREATE_MIPMAPS));
	driver->drop();
}

TEST(NullDriver, BuiltInRenderersAndTheRendererTable)
{
	video::IVideoDriver* driver = newNullDriver();
	ASSERT_EQ(driver->getMaterialRendererCount(), 27u);
	for (u32 i = 0; i < 27; ++i)
	{
		EXPECT_STREQ(driver->getMaterialRendererName(i), video::sBuiltInMaterialTypeNames[i]);
		EXPECT_EQ(driver->getMaterialRenderer(i)->getVertexAttributeMask(), 0u);
	}
	// Valid indices are 0 to 26, so 27 is one past the end and both lookups answer null.
	EXPECT_EQ(driver->getMaterialRenderer(27), nullptr);
	EXPECT_EQ(driver->getMaterialRendererName(27), nullptr);
	// A null renderer takes no slot: the next one added still gets index 27.
	EXPECT_EQ(driver->addMaterialRenderer(nullptr), -1);

	// Past the built-in types a renderer added without a name gets the empty name.
	video::IMaterialRenderer* extra = new video::CNullMaterialRenderer();
	EXPECT_EQ(driver->addMaterialRenderer(extra), 27);
	// One reference from new, one from the table.
	EXPECT_EQ(extra->getReferenceCount(), 2);
	EXPECT_STREQ(driver->getMaterialRendererName(27), "");
	// The same renderer may fill several slots, and each slot holds its own reference, which makes
	// three now.
	EXPECT_EQ(driver->addMaterialRenderer(extra, "mine"), 28);
	EXPECT_STREQ(driver->getMaterialRendererName(28), "mine");

	// Built-in names stay; later ones can be renamed (null gives the empty name).
	driver->setMaterialRendererName(26, "other");
	EXPECT_STREQ(driver->getMaterialRendererName(26), "2d_alpha");
	driver->setMaterialRendererName(28, nullptr);
	EXPECT_STREQ(driver->getMaterialRendererName(28), "");
	driver->setMaterialRendererName(27, "renamed");
	EXPECT_STREQ(driver->getMaterialRendererName(27), "renamed");
	// With 29 entries, 29 and -1 are both out of range. They are ignored and do not grow the
	// table.
	driver->setMaterialRendererName(29, "none");
	driver->setMaterialRendererName(-1, "none");
	EXPECT_EQ(driver->getMaterialRendererCount(), 29u);

	// Destroying the driver releases the references of both slots, taking the count from 3 to 1.
	driver->drop();
	EXPECT_EQ(extra->getReferenceCount(), 1);
	extra->drop();
}

TEST(NullDriver, RendererAddedEarlyTakesTheBuiltInNameOfItsIndex)
{
	TestDriver driver;
	video::IMaterialRenderer* r = new video::CNullMaterialRenderer();
	for (int i = 0; i < 3; ++i)
		driver.addMaterialRenderer(r);
	// This call also gives up the caller's reference: 1 from new, plus 4 slots, minus 1 leaves 4.
	EXPECT_EQ(driver.addAndDropMaterialRenderer(r), 3);
	EXPECT_STREQ(driver.getMaterialRendererName(3), "lightmap");
	EXPECT_EQ(r->getReferenceCount(), 4);
	// The table held the last references, so r is gone after this and must not be used.
	driver.deleteMaterialRenders();
	EXPECT_EQ(driver.getMaterialRendererCount(), 0u);
}

TEST(NullDriver, DynamicLightsAreCopied)
{
	TestDriver driver;
	video::SLight light;
	light.Radius = 7.f;
	driver.addDynamicLight(light);
	// Changing the original after adding it must not reach the stored light.
	light.Radius = 9.f;
	EXPECT_EQ(driver.getDynamicLight(0)->Radius, 7.f);
	EXPECT_EQ(driver.getDynamicLight(1), nullptr);

	// A light taken from the list itself survives the list growing.
	for (int i = 0; i < 5; ++i)
		driver.addDynamicLight(*driver.getDynamicLight(0));
	EXPECT_EQ(driver.getDynamicLightCount(), 6u);
	// Each added light was copied from element 0, so the last one still has 7 if the source was
	// read before its storage moved.
	EXPECT_EQ(driver.getDynamicLight(5)->Radius, 7.f);

	driver.deleteAllDynamicLights();
	EXPECT_EQ(driver.getDynamicLightCount(), 0u);
	EXPECT_EQ(driver.getDynamicLight(0), nullptr);
}

TEST(NullDriver, FramesFeedTheFrameRateCounter)
{
	// Installed before the driver is built, so that any time the driver reads comes from fakeNow,
	// still 0 here.
	os::Timer::setRealTimeSource(&fakeClock);
	TestDriver driver;

	// What one frame draws and what the driver reports after it. The averages change only once
	// enough time has passed: 1000 ms is too short, 1600 ms is enough. At 3600 the window began at
	// 2000, so 5 primitives over 1600 ms give 3.125, rounded up to 4, and one frame gives 0.625,
	// rounded up to 1. At 3700 both averages stay, although nothing was drawn.
	struct Frame
	{
		u32 now;
		std::vector<u32> draws; // primitives of each draw
		s32 fps;
		u32 lastFrame, perSecond, total;
	};
	// Averages are ceilings of single-precision products: 60 primitives over
	// 2000 ms come out a hair above 30 per second, so 31.
	const Frame frames[] = {
	    {0, {4, 6}, 60, 10, 0, 10}, {1000, {20}, 60, 20, 0, 30}, {2000, {10, 10, 10}, 2, 30, 31, 60},
	    {3600, {5}, 1, 5, 4, 65},   {3700, {}, 1, 0, 4, 65},
	};
	for (const Frame& f : frames)
	{
		fakeNow = f.now;
		EXPECT_TRUE(driver.beginScene());
		for (u32 p : f.draws)
			driver.drawVertexPrimitiveList(nullptr, nullptr, 0, 0, p, video::EVT_STANDARD,
			                               scene::EPT_TRIANGLES, video::EIT_16BIT, nullptr);
		EXPECT_TRUE(driver.endScene());
		EXPECT_EQ(driver.getFPS(), f.fps) << f.now;
		EXPECT_EQ(driver.getPrimitiveCountDrawn(0), f.lastFrame) << f.now;
		EXPECT_EQ(driver.getPrimitiveCountDrawn(1), f.perSecond) << f.now;
		EXPECT_EQ(driver.getPrimitiveCountDrawn(2), f.total) << f.now;
		// A selector without a meaning of its own, such as 7, is answered with the running total,
		// like 2.
		EXPECT_EQ(driver.getPrimitiveCountDrawn(7), f.total) << f.now;
		// The draw calls start from zero in each frame, so the last frame, which draws nothing,
		// reports 0.
		EXPECT_EQ(driver.getDrawCallCount(), f.draws.size()) << f.now;
		EXPECT_EQ(driver.getDrawCall2DCount(), 0u);
		EXPECT_EQ(driver.getTextureBindingCount(), 0u);
	}
	// The source is shared by the whole process. Only EXPECT is used above, so a failed check does
	// not skip this reset.
	os::Timer::setRealTimeSource(nullptr);
}

TEST(NullDriver, MeshBufferPrimitiveCountFollowsThePrimitiveType)
{
	// Expected counts for n indices: separate primitives divide (12 / 3 = 4 triangles, 12 / 4 = 3
	// quads), a line strip gives n - 1, triangle strips and fans n - 2, and a quad strip (n - 2) /
	// 2 = 5. Points, line loops and polygons count n. The last three cases have too few indices
	// for one primitive and must give 0; in unsigned arithmetic 0 - 1 would wrap to 4294967295.
	struct Case
	{
		scene::E_PRIMITIVE_TYPE type;
		u32 indices;
		u32 primitives;
	};
	const Case cases[] = {
	    {scene::EPT_POINTS, 12, 12},   {scene::EPT_LINE_STRIP, 12, 11},     {scene::EPT_LINE_LOOP, 12, 12},
	    {scene::EPT_LINES, 12, 6},     {scene::EPT_TRIANGLE_STRIP, 12, 10}, {scene::EPT_TRIANGLE_FAN, 12, 10},
	    {scene::EPT_TRIANGLES, 12, 4}, {scene::EPT_QUAD_STRIP, 12, 5},      {scene::EPT_QUADS, 12, 3},
	    {scene::EPT_POLYGON, 12, 12},  {scene::EPT_POINT_SPRITES, 12, 12},  {scene::EPT_TRIANGLE_STRIP, 2, 0},
	    {scene::EPT_LINE_STRIP, 0, 0}, {scene::EPT_QUAD_STRIP, 1, 0},
	};
	for (const Case& c : cases)
	{
		TestDriver driver;
		auto* mb = new TypedMeshBuffer();
		mb->Type = c.type;
		for (u32 i = 0; i < c.indices; ++i)
		{
			mb->Vertices.push_back(video::S3DVertex());
			mb->Indices.push_back(static_cast<u16>(i));
		}
		driver.beginScene();
		driver.drawMeshBuffer(mb);
		// Ignored: the draw call count below stays at 1.
		driver.drawMeshBuffer(nullptr);
		driver.endScene();
		EXPECT_EQ(driver.getPrimitiveCountDrawn(0), c.primitives) << c.type << " " << c.indices;
		// A buffer without indices still counts as a draw call, though it adds no primitives.
		EXPECT_EQ(driver.getDrawCallCount(), 1u);
		// These buffers have no mapping hint, so they take the ordinary path and get no hardware
		// link.
		EXPECT_EQ(driver.HardwareDraws, 0);
		mb->drop();
	}
}

TEST(NullDriver, HardwareBufferLinksAgeAndGoAfter20000UnusedFrames)
{
	TestDriver driver;
	// Two buffers in one block, so their map order is their address order.
	scene::CMeshBuffer<video::S3DVertex>* buffers = new scene::CMeshBuffer<video::S3DVertex>[2];
	scene::IMeshBuffer* older = &buffers[0];
	scene::IMeshBuffer* newer = &buffers[1];
	older->setHardwareMappingHint(scene::EHM_STATIC);
	// A hint for the indices alone is enough to get a link, as the two hardware draws below show.
	newer->setHardwareMappingHint(scene::EHM_STATIC, scene::EBT_INDEX);

	EXPECT_TRUE(driver.isHardwareBufferRecommend(older));
	EXPECT_FALSE(driver.isHardwareBufferRecommend(nullptr));
	driver.drawMeshBuffer(newer);
	driver.drawMeshBuffer(older);
	EXPECT_EQ(driver.HardwareDraws, 2);
	// Draws through a hardware link do not reach the ordinary draw call counter.
	EXPECT_EQ(driver.getDrawCallCount(), 0u);
	ASSERT_EQ(driver.hardwareBufferCount(), 2u);

	// The first link is one frame from its end; the second ages exactly once per frame.
	driver.linkOf(older)->LastUsed = 19999;
	// Takes the older link from 19999 to 20000, which is still kept; the next frame goes past the
	// limit and removes it.
	driver.endScene();
	EXPECT_EQ(driver.hardwareBufferCount(), 2u);
	driver.endScene();
	EXPECT_EQ(driver.linkOf(older), nullptr);
	ASSERT_NE(driver.linkOf(newer), nullptr);
	// Exactly 2 after two frames: removing the link before it in the map neither skipped this one
	// nor aged it twice.
	EXPECT_EQ(driver.linkOf(newer)->LastUsed, 2u);

	// Two frames have passed already, so these 19998 calls bring LastUsed from 2 to 20000, the
	// last age at which a link is kept.
	for (u32 frame = 2; frame < 20000; ++frame)
		driver.endScene();
	EXPECT_NE(driver.linkOf(newer), nullptr);
	driver.endScene();
	EXPECT_EQ(driver.linkOf(newer), nullptr);

	// Drawing makes a link again; removing a buffer's link or all links empties the map.
	driver.drawMeshBuffer(older);
	driver.drawMeshBuffer(newer);
	driver.removeHardwareBuffer(older);
	EXPECT_EQ(driver.hardwareBufferCount(), 1u);
	driver.removeAllHardwareBuffers();
	EXPECT_EQ(driver.hardwareBufferCount(), 0u);
	driver.drawMeshBuffer(older);
	delete[] buffers;
}

TEST(NullDriver, OnResizeKeepsASmallerViewPort)
{
	TestDriver driver;
	// The view port has not been set by hand, so it follows the new size.
	driver.OnResize(core::dimension2d<s32>(320, 480));
	EXPECT_EQ(driver.getViewPort(), core::rect<s32>(0, 0, 320, 480));
	EXPECT_EQ(driver.getScreenSize(), core::dimension2d<s32>(320, 480));

	// Now smaller than the 320x480 screen, so the next resize changes the screen size but leaves
	// the view port alone.
	driver.setViewPort(core::rect<s32>(0, 0, 100, 100));
	driver.OnResize(core::dimension2d<s32>(640, 960));
	EXPECT_EQ(driver.getViewPort(), core::rect<s32>(0, 0, 100, 100));
	EXPECT_EQ(driver.getScreenSize(), core::dimension2d<s32>(640, 960));
}

namespace
{
// Reader that claims an extension or a leading byte and records every question.
struct RecordingLoader : video::IImageLoader
{
	RecordingLoader(char tag, const char* extension, char leadingByte, std::vector<std::string>* log)
	    : Tag(tag), Extension(extension), LeadingByte(leadingByte), Log(log)
	{
	}
	bool isALoadableFileExtension(const char* name) const override
	{
		Log->push_back(std::string("ext ") + Tag);
		// An exact, case-sensitive match on the end of the name.
		return std::string(name).ends_with(Extension);
	}
	bool isALoadableFileFormat(io::IReadFile* file) const override
	{
		Log->push_back(std::string("fmt ") + Tag);
		char c = 0;
		// An empty file yields no byte and is not claimed. Reading moves the file position, so the
		// driver has to rewind before loading.
		return file->read(&c, 1) == 1 && c == LeadingByte;
	}
	video::IImage* loadImage(io::IReadFile* file) const override
	{
		// The position is logged to show whether the driver rewound the file before handing it
		// over.
		Log->push_back(std::string("load ") + Tag + " at " + std::to_string(file->getPos()));
		return new video::CImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(1, 1));
	}
	char Tag;
	const char* Extension;
	char LeadingByte;
	// Borrowed, not owned. Readers share one log, so the order of questions between them can be
	// checked.
	std::vector<std::string>* Log;
};
} // namespace

TEST(NullDriver, ImageReadersAreAskedForExtensionsBeforeContent)
{
	TestDriver driver;
	std::vector<std::string> log;
	auto* byContent = new RecordingLoader('A', ".aaa", 'Q', &log);
	auto* byName = new RecordingLoader('B', ".bbb", 'Z', &log);
	driver.addExternalImageLoader(byContent);
	driver.addExternalImageLoader(byName);
	driver.addExternalImageLoader(nullptr);
	// The driver holds its own references, so the test can give up its own right away.
	byContent->drop();
	byName->drop();

	// The file's content says A, its name says B: the name wins.
	test::MemoryReadFile file("picture.bbb", "Q-data");
	// Moved off the start on purpose: "load B at 0" can only appear if the driver rewinds.
	file.seek(3);
	video::IImage* image = driver.createImageFromFile(&file);
	ASSERT_NE(image, nullptr);
	image->drop();
	EXPECT_EQ(log, (std::vector<std::string>{"ext A", "ext B", "load B at 0"}));

	// With no name claimed, content decides, after every name was asked.
	log.clear();
	test::MemoryReadFile other("picture.ccc", "Q-data");
	other.seek(2);
	image = driver.createImageFromFile(&other);
	ASSERT_NE(image, nullptr);
	image->drop();
	// There is no "fmt B": the search stops at the first reader that claims the content. Its check
	// consumed one byte, yet loading starts at 0 again.
	EXPECT_EQ(log, (std::vector<std::string>{"ext A", "ext B", "fmt A", "load A at 0"}));
	EXPECT_EQ(driver.createImageFromFile(static_cast<io::IReadFile*>(nullptr)), nullptr);
}

TEST(NullDriver, ContentIsTriedWhenTheClaimedReaderFails)
{
	test::RecordingLogger logger;
	TestDriver driver;
	test::PngImage fixture;
	// One pixel as red, green and blue; it is expected back with full alpha.
	fixture.rows = {10, 20, 30};
	const test::Bytes png = test::encodePng(fixture);

	// Named like a bitmap but holding a PNG: the bitmap reader fails, the PNG reader takes it.
	test::MemoryReadFile file("looks.bmp", png);
	video::IImage* image = driver.createImageFromFile(&file);
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->getPixel(0, 0), video::SColor(255, 10, 20, 30));
	image->drop();

	// Neither the name nor the content suits a reader, so the result is null.
	test::MemoryReadFile junk("junk.dat", "not an image at all");
	EXPECT_EQ(driver.createImageFromFile(&junk), nullptr);
}

TEST(NullDriver, ImagesByNameAndWriting)
{
	test::RecordingLogger logger;
	test::ScopedTempDir dir;
	io::CFileSystem* fs = new io::CFileSystem();
	TestDriver driver(fs);
	// The driver keeps its own reference to the file system, which it needs for opening files by
	// name.
	fs->drop();

	test::BmpImage fixture;
	fixture.width = 1;
	fixture.height = 1;
	fixture.data = {1, 2, 3, 0};
	const test::Bytes bmp = test::buildBmp(fixture);
	const auto path = dir.write("in.bmp", std::string(bmp.begin(), bmp.end()));
	video::IImage* image = driver.createImageFromFile(path.c_str());
	ASSERT_NE(image, nullptr);

	EXPECT_EQ(driver.createImageFromFile((dir.path() / "missing.png").c_str()), nullptr);
	EXPECT_TRUE(logger.contains("Could not open file of image", ELL_WARNING));
	EXPECT_EQ(driver.createImageFromFile(static_cast<const char*>(nullptr)), nullptr);

	EXPECT_TRUE(driver.writeImageToFile(image, (dir.path() / "out.bmp").c_str()));
	EXPECT_TRUE(std::filesystem::exists(dir.path() / "out.bmp"));
	// The extension decides whether an image can be written: the same image that went out as .bmp
	// is refused as .xyz.
	EXPECT_FALSE(driver.writeImageToFile(image, (dir.path() / "out.xyz").c_str()));
	EXPECT_FALSE(driver.writeImageToFile(image, (dir.path() / "no-folder" / "out.bmp").c_str()));
	EXPECT_FALSE(driver.writeImageToFile(nullptr, (dir.path() / "x.bmp").c_str()));
	image->drop();
}

TEST(NullDriver, CreatesImagesAndRefusesImpossibleSizes)
{
	TestDriver driver;
	video::IImage* image = driver.createImage(video::ECF_A1R5G5B5, core::dimension2d<s32>(4, 2));
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->getColorFormat(), video::ECF_A1R5G5B5);
	// Full red with full alpha survives the 16-bit format exactly, so the conversion below can be
	// compared without tolerance.
	image->setPixel(1, 1, video::SColor(255, 255, 0, 0));

	video::IImage* converted = driver.createImage(video::ECF_A8R8G8B8, image);
	EXPECT_EQ(converted->getPixel(1, 1), video::SColor(255, 255, 0, 0));
	video::IImage* part =
	    driver.createImage(converted, core::position2d<s32>(1, 1), core::dimension2d<s32>(2, 1));
	// The part was cut out starting at (1, 1), so its first pixel is the red one.
	EXPECT_EQ(part->getPixel(0, 0), video::SColor(255, 255, 0, 0));
	// This array lives on the stack, so an image made from it must never free it.
	u32 pixels[2] = {0xFF00FF00, 0xFF0000FF};
	video::IImage* wrapped =
	    driver.createImageFromData(video::ECF_A8R8G8B8, core::dimension2d<s32>(2, 1), pixels, false, true);
	EXPECT_EQ(wrapped->getPixel(1, 0), video::SColor(0xFF0000FF));
	wrapped->drop();
	part->drop();
	converted->drop();
	image->drop();

	EXPECT_EQ(driver.createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(-1, 4)), nullptr);
	// 2^20 by 2^20 is 2^40 pixels. Multiplied in 32 bits this wraps to 0, so a size check has to
	// work with wider numbers.
	EXPECT_EQ(driver.createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(1 << 20, 1 << 20)), nullptr);
	// The size must be refused before any pixel is read, as the array holds only two.
	EXPECT_EQ(driver.createImageFromData(video::ECF_A8R8G8B8, core::dimension2d<s32>(4, -4), pixels),
	          nullptr);
}

TEST(NullDriver, ShaderMaterialsAreNotAvailable)
{
	test::RecordingLogger logger;
	test::ScopedTempDir dir;
	io::CFileSystem* fs = new io::CFileSystem();
	TestDriver driver(fs);
	fs->drop();
	const auto vs = dir.write("a.vsh", "vertex program");

	EXPECT_EQ(driver.addShaderMaterial("v", "p", nullptr, video::EMT_SOLID, 0), -1);
	EXPECT_TRUE(
	    logger.contains("Shader materials not implemented yet in this driver, sorry.", ELL_INFORMATION));
	// The file opens, so this -1 comes from the missing shader support and not from reading.
	EXPECT_EQ(driver.addShaderMaterialFromFiles(vs.c_str(), nullptr, nullptr, video::EMT_SOLID, 0), -1);
	EXPECT_EQ(driver.addShaderMaterialFromFiles((dir.path() / "none.vsh").c_str(), nullptr, nullptr,
	                                            video::EMT_SOLID, 0),
	          -1);
	EXPECT_TRUE(logger.contains("Could not open vertex shader program file", ELL_WARNING));
	EXPECT_EQ(driver.addHighLevelShaderMaterialFromFiles(vs.c_str(), "main", video::EVST_VS_1_1,
	                                                     (dir.path() / "none.psh").c_str(), "main",
	                                                     video::EPST_PS_1_1, nullptr, video::EMT_SOLID, 0),
	          -1);
	EXPECT_TRUE(logger.contains("Could not open pixel shader program file", ELL_WARNING));
	// A failed open ends the call before the shader step is reached. The logger keeps earlier
	// messages, so this check has to stand before the call that produces this one.
	EXPECT_FALSE(logger.contains("High level shader materials not available (yet) in this driver, sorry",
	                             ELL_INFORMATION));

	test::MemoryReadFile both("both.sh", "program text");
	// One file object supplies both programs, and the call still gets as far as the shader step.
	EXPECT_EQ(driver.addHighLevelShaderMaterialFromFiles(&both, "vs", video::EVST_VS_1_1, &both, "ps",
	                                                     video::EPST_PS_1_1, nullptr, video::EMT_SOLID, 0),
	          -1);
	EXPECT_TRUE(logger.contains("High level shader materials not available (yet) in this driver, sorry",
	                            ELL_INFORMATION));
}

TEST(NullDriver, MessagesOfTheGLLayerHelpers)
{
	test::RecordingLogger logger;
	TestDriver driver;
	driver.MaxPrimitives = 10;
	EXPECT_TRUE(driver.checkPrimitiveCount(10));
	// The limit is inclusive: 10 primitives pass and 11 are refused, with both numbers in the
	// message.
	EXPECT_FALSE(driver.checkPrimitiveCount(11));
	EXPECT_TRUE(
	    logger.contains("Could not draw triangles, too many primitives(11), maxium is 10.", ELL_ERROR));

	driver.printVersion();
	EXPECT_TRUE(logger.contains("Using renderer: Zov NullDevice", ELL_INFORMATION));

	// The old entry point still answers, with null like addRenderTargetTexture on this driver, and
	// logs a notice. The expected text must match the driver's spelling letter by letter.
	EXPECT_EQ(driver.createRenderTargetTexture(core::dimension2d<s32>(8, 8)), nullptr);
	EXPECT_TRUE(logger.contains("createRenderTargetTexture is deprecated, use addRenderTargetTexture istead",
	                            ELL_INFORMATION));
}
