// The far backgrounds are painted scaled up, and a scaled piece's edge blends
// the image's pixels just outside it: each piece must have a clear border in
// its image (or the image's edge), or a line of its neighbour's colour shows
// across the screen where the piece begins.
#include "Utility/Celbank.h"
#include "io/CReadFile.h"
#include "video/CImageLoaderPng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
TEST(FarBackgroundArt, EveryPieceHasAClearBorderInItsImage)
{
	for (const char* name : {"lv_scrapton/far_bg", "lv_bungee/far_bg", "lv02/bg_space",
	                         "lv_underwater/far_bg", "lv03/far_bg", "lv_planet/far_bg"})
	{
		SCOPED_TRACE(name);
		const std::string bankPath = std::string(QM_DATA_DIR) + "/2d/" + name + ".celpack";
		std::ifstream in(bankPath, std::ios::binary);
		const std::vector<zov::u8> bytes{std::istreambuf_iterator<char>(in),
		                                 std::istreambuf_iterator<char>()};
		Celbank bank;
		ASSERT_TRUE(bank.LoadFromMemory(bankPath.c_str(), bytes.data(), bytes.size()));
		for (int m = 0; m < bank.GetNumberOfModules(); ++m)
		{
			const CelbankModule module = bank.GetModule(m);
			zov::io::IReadFile* file = zov::io::createReadFile(bank.GetTexNameById(module.image));
			ASSERT_NE(file, nullptr) << bank.GetTexNameById(module.image);
			zov::video::CImageLoaderPng loader;
			zov::video::IImage* image = loader.loadImage(file);
			file->drop();
			ASSERT_NE(image, nullptr);
			const int w = image->getDimension().Width, h = image->getDimension().Height;
			const int left = int(std::lround(module.leftU * w)), right = int(std::lround(module.rightU * w));
			const int top = int(std::lround(module.topV * h)), bottom = int(std::lround(module.bottomV * h));
			auto clear = [&](int x, int y)
			{ return x < 0 || y < 0 || x >= w || y >= h || image->getPixel(x, y).getAlpha() == 0; };
			int touching = 0;
			for (int x = left; x < right; ++x)
				touching += !clear(x, top - 1) + !clear(x, bottom);
			for (int y = top; y < bottom; ++y)
				touching += !clear(left - 1, y) + !clear(right, y);
			EXPECT_EQ(touching, 0) << "module " << m << " (" << left << "," << top << ")-(" << right << ","
			                       << bottom << ") borders on drawn pixels";
			image->drop();
		}
	}
}
} // namespace
