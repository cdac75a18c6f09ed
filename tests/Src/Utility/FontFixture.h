#pragma once

// Fonts over real files: a GL ES device (headless context) whose file system
// reads a fresh temporary folder, glyph and symbol banks packed by the celpack library and
// their PNG images written there.
#include "../HeadlessGameTest.h"
#include "BankFixture.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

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

class FontTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		AddBank("data/2d/font_m.celpack", kGlyphs, "data/2d/glyphs.png");
		AddBank("data/2d/botton.celpack", kSymbols, "data/2d/botton.png");
	}
	void TearDown() override
	{
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		HeadlessGameTest::TearDown();
	}

	void AddBank(const char* file, const char* manifest, const char* image)
	{
		bankfixture::WriteBank(file, manifest);
		if (image)
			WritePng(image, 256, 128);
	}
};

} // namespace fontfixture
