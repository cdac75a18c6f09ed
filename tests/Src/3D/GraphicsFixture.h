#pragma once

// The game's 2D path on a headless GL ES 1.1 context as the game sets it up:
// a 320 x 480 target turned to landscape (orientation 3), the game material
// renderers, a Graphics service and a first text layer in cache mode 1.
#include "3D/Graphics.h"
#include "3D/RenderFX.h"
#include "3D/VKMaterialRenderers.h"
#include "3D/VKTextSceneNode.h"
#include "Game/Root.h"
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quill::test
{
class GraphicsPixelTest : public ::testing::Test
{
protected:
	static constexpr zov::s32 Width = 320;
	static constexpr zov::s32 Height = 480;

	void SetUp() override
	{
		ASSERT_TRUE(context.valid()) << context.error();
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_OGLES1;
		p.WindowSize = zov::core::dimension2d<zov::s32>(Width, Height);
		device = zov::createDeviceEx(p);
		ASSERT_NE(device, nullptr);
		driver = device->getVideoDriver();
		smgr = device->getSceneManager();
		ASSERT_TRUE(InitVideoDriver(driver));
		driver->setOrientation3D(zov::video::EOO_270);
		driver->setOrthoOrientation(zov::video::EOO_270);
		graphics = new Graphics(device, driver);
		layer = new VKTextSceneNode(smgr->getRootSceneNode(), smgr, -1, zov::core::vector3df(0, 0, 330));
		layer->drop();
		layer->ChangeCacheMode(VKTextSceneNode::CACHE_MODE_IMMEDIATE);
		graphics->SetPassLayer(layer);
	}
	void TearDown() override
	{
		delete graphics;
		if (device)
			device->drop();
	}

	// An image of one colour (A8R8G8B8).
	zov::video::ITexture* solid(const char* name, zov::u32 argb, zov::s32 size = 8)
	{
		zov::video::IImage* image =
		    driver->createImage(zov::video::ECF_A8R8G8B8, zov::core::dimension2d<zov::s32>(size, size));
		image->fill(zov::video::SColor(argb));
		zov::video::ITexture* texture = driver->addTexture(name, image);
		image->drop();
		return texture;
	}

	void beginFrame()
	{
		driver->beginScene();
		driver->setClearColor(zov::video::SColor(0xFF000000));
		driver->clearBuffers(zov::video::ECBF_ALL);
	}
	void endFrame()
	{
		layer->ClearMeshBuffers();
		driver->endScene();
	}

	// A quad over the rectangle in drawing coordinates (y down), vertices
	// clockwise from the top left as painting builds them.
	void quad(const zov::core::rect<float>& r, zov::video::ITexture* texture, zov::u32 argb = 0xFFFFFFFF,
	          bool depthTest = false)
	{
		const zov::video::SColor c(argb);
		const float l = r.UpperLeftCorner.X, t = r.UpperLeftCorner.Y;
		const float rr = r.LowerRightCorner.X, b = r.LowerRightCorner.Y;
		zov::video::S3DVertex v[4] = {{l, t, 0, 0, 0, 1, c, 0, 0},
		                              {rr, t, 0, 0, 0, 1, c, 1, 0},
		                              {rr, b, 0, 0, 0, 1, c, 1, 1},
		                              {l, b, 0, 0, 0, 1, c, 0, 1}};
		graphics->RenderQuadPerspective(v, texture, &g_rfx, depthTest);
	}

	// RGBA8 as 0xRRGGBBAA at the target pixel (x, y), rows from the top.
	zov::u32 pixel(zov::s32 x, zov::s32 y) const { return context.pixel(x, Height - 1 - y); }
	// The target pixel showing the point (lx, ly) of the 480 x 320 landscape
	// screen in orientation 3 (its top left lies at the target's top right).
	zov::u32 logical(zov::s32 lx, zov::s32 ly) const { return pixel(Width - 1 - ly, lx); }
	// The target pixel showing a point of the 1280 x 720 drawing space, which
	// the landscape screen shows scaled by 1 / 2.25 with 100 cut off each side.
	zov::u32 design(float x, float y) const
	{
		return logical(static_cast<zov::s32>((x - 100.f) / 2.25f), static_cast<zov::s32>(y / 2.25f));
	}

	zov::test::HeadlessGLContext context{Width, Height};
	zov::ZovDevice* device = nullptr;
	zov::video::IVideoDriver* driver = nullptr;
	zov::scene::ISceneManager* smgr = nullptr;
	Graphics* graphics = nullptr;
	VKTextSceneNode* layer = nullptr;
};
// The same target as the game's services reach it: Root holds the device, the
// driver and the Graphics service, and the test runs in a fresh temporary
// folder (the current folder while it runs) for the files it writes.
class GraphicsGameTest : public GraphicsPixelTest
{
protected:
	void SetUp() override
	{
		GraphicsPixelTest::SetUp();
		if (HasFatalFailure())
			return;
		m_oldDir = std::filesystem::current_path();
		std::filesystem::current_path(m_dir.path());
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(device);
		root->SetVideoDriver(driver);
		root->SetGraphics(graphics);
	}
	// Subclasses free what they made first, then call this.
	void TearDown() override
	{
		Root::DeleteSingleton();
		if (!m_oldDir.empty())
			std::filesystem::current_path(m_oldDir);
		GraphicsPixelTest::TearDown();
	}

	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
};
} // namespace quill::test
