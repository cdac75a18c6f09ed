// One frame of a catalog cover tab on llvmpipe at 320 x 480 through the
// engine's GL ES 1.1 driver: 100 covers (256 x 256 pictures) easing toward a
// front cover that moves every 30 frames, painted back to front with their
// mirror images, then the BS cover screen's widgets and the tab bar over them
// (the GUI's own font: the bench has no data folder). Each frame ends by
// reading one pixel back, so it measures finished rendering. Goal: 4 ms or less.
#include "QPM_Lite/QPMCoverStrip.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMMatrix.h"
#include "QPM_Lite/QPMPages.h"
#include "QPM_Lite/QPMTexture.h"

#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "zov.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <png.h>
#include <vector>

using namespace zov;

namespace
{
std::vector<uint8_t> Png(int side, uint8_t shade)
{
	std::vector<uint8_t> out;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	png_set_write_fn(
	    png, &out,
	    [](png_structp p, png_bytep data, png_size_t size)
	    {
		    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
		    bytes->insert(bytes->end(), data, data + size);
	    },
	    nullptr);
	png_set_IHDR(png, info, png_uint_32(side), png_uint_32(side), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
	             PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	std::vector<png_byte> row(size_t(3 * side));
	for (int y = 0; y < side; ++y)
	{
		for (int x = 0; x < 3 * side; ++x)
			row[size_t(x)] = png_byte(shade ^ (x + y));
		png_write_row(png, row.data());
	}
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return out;
}

void BM_CatalogFrame(benchmark::State& state)
{
	constexpr int kCovers = 100;
	test::HeadlessGLContext context(320, 480);
	if (!context.valid())
	{
		state.SkipWithError(context.error().c_str());
		return;
	}
	SZovCreationParameters p;
	p.DriverKind = video::EDK_OGLES1;
	p.WindowSize = core::dimension2d<s32>(320, 480);
	ZovDevice* device = createDeviceEx(p);
	if (!device)
	{
		state.SkipWithError("no device");
		return;
	}
	video::IVideoDriver* driver = device->getVideoDriver();
	std::vector<std::unique_ptr<QPMTexture>> covers;
	for (int i = 0; i < kCovers; ++i)
		covers.push_back(std::make_unique<QPMTexture>(Png(256, uint8_t(i * 37)), driver));

	auto pages = std::make_unique<QPMPages>(driver, device->getFileSystem(), "", "");
	pages->InitTabs();
	pages->EnableTabs();
	pages->Show();
	QPMGame front;
	front.m_name = L"Front game";
	front.LoadScreenshots(Png(256, 99));
	pages->SetGame(&front);

	QPMCoverStrip strip;
	int current = kCovers / 2, frame = 0;
	strip.InitCoverStartPositions(kCovers, current);
	const QPMMatrix perspective = QPMMatrix::CatalogPerspective();
	const auto paint = [&](int i)
	{
		const QPMCoverStrip::Cover& c = strip.At(i);
		covers[size_t(i)]->paint(driver, perspective, c.x, c.y, 1, c.scale, c.angle, 0.8f + 0.2f * c.fade,
		                         c.fade, true);
	};
	const auto drawFrame = [&]
	{
		if (++frame % 30 == 0)
			current = (current + 7) % kCovers;
		strip.Ease(kCovers, current, false);
		driver->beginScene();
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		for (int i = 0; i < current; ++i)
			paint(i);
		for (int i = kCovers - 1; i > current; --i)
			paint(i);
		paint(current);
		pages->Draw(driver);
		driver->endScene();
		benchmark::DoNotOptimize(context.pixel(160, 240));
	};
	drawFrame(); // the first frame compiles llvmpipe's shaders
	for (auto _ : state)
		drawFrame();
	covers.clear();
	pages.reset();
	device->drop();
}
} // namespace

BENCHMARK(BM_CatalogFrame)->Unit(benchmark::kMillisecond);
