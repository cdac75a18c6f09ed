#pragma once

// Fonts over real files: a GL ES device (headless context) whose file system
// reads a fresh temporary folder, glyph and symbol banks packed by the celpack library and
// their PNG images written there.
#include "BankFixture.h"
#include "Game/Root.h"
#include "HeadlessGLContext.h"
#include "ScopedTempDir.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fontfixture
{

using bankfixture::WritePng;

// Glyphs: A 20 wide, B 10 wide and 50 high, ? 8 wide, space 6, H 30 high; one
// glyph ("W") sized by its collision rectangle; "A" twice (the later wins).
inline const char* kGlyphs = R"(image glyphs.png
module m20 0 0 0 20 30
module m10 0 20 0 10 50
module m8 0 30 0 8 30
module m6 0 40 0 6 30
frame - "?"
  piece m8 0 0
frame - "A"
  piece m10 0 0
frame - "A"
  piece m20 0 0
frame - "B"
  piece m10 0 0
frame - " "
  piece m6 0 0
frame - "H"
  piece m20 0 0
frame - "W"
  piece m20 0 0
  rect 0 0 12 35
)";

// Inline symbols: frames 0 to 5 (E D X A Y B), each 24 x 60.
inline const char* kSymbols = R"(image botton.png
module s 0 0 0 24 60
frame f0
  piece s 0 0
frame f1
  piece s 0 0
frame f2
  piece s 0 0
frame f3
  piece s 0 0
frame f4
  piece s 0 0
frame f5
  piece s 0 0
)";

class FontTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(m_context.valid()) << m_context.error();
		m_oldDir = std::filesystem::current_path();
		std::filesystem::current_path(m_dir.path());
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_OGLES1;
		p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
		m_device = zov::createDeviceEx(p);
		ASSERT_NE(m_device, nullptr);
		Root::GetSingletonPtr()->SetDevice(m_device);
		Root::GetSingletonPtr()->SetVideoDriver(m_device->getVideoDriver());
		AddBank("data/2d/font_m.celpack", kGlyphs, "data/2d/glyphs.png");
		AddBank("data/2d/botton.celpack", kSymbols, "data/2d/botton.png");
	}
	void TearDown() override
	{
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		Root::DeleteSingleton();
		if (m_device)
			m_device->drop();
		std::filesystem::current_path(m_oldDir);
	}

	void AddBank(const char* file, const char* manifest, const char* image)
	{
		const std::vector<uint8_t> bytes = bankfixture::Pack(manifest);
		std::filesystem::create_directories(std::filesystem::path(file).parent_path());
		std::ofstream(file, std::ios::binary)
		    .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
		if (image)
			WritePng(image, 256, 128);
	}

	zov::test::HeadlessGLContext m_context{320, 480};
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
	zov::ZovDevice* m_device = nullptr;
};

} // namespace fontfixture
