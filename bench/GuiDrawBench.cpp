// One GUI frame on llvmpipe: 200 buttons and 200 static-text lines of 40
// glyphs drawn by the environment's drawAll at 480 x 320 through the engine's
// GL ES 1.1 driver; milliseconds per frame and GL draw calls per frame. Each
// frame ends by reading one pixel back, so it measures finished rendering.
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "zov.h"

#include <benchmark/benchmark.h>

using namespace zov;

namespace
{
constexpr s32 ScreenWidth = 480;
constexpr s32 ScreenHeight = 320;

void BM_GuiDrawAll(benchmark::State& state)
{
	test::HeadlessGLContext context(ScreenWidth, ScreenHeight);
	if (!context.valid())
	{
		state.SkipWithError(context.error().c_str());
		return;
	}
	SZovCreationParameters p;
	p.DriverKind = video::EDK_OGLES1;
	p.WindowSize = core::dimension2d<s32>(ScreenWidth, ScreenHeight);
	ZovDevice* device = createDeviceEx(p);
	if (!device)
	{
		state.SkipWithError("no device");
		return;
	}
	video::IVideoDriver* driver = device->getVideoDriver();
	gui::IGUIEnvironment* env = device->getGUIEnvironment();

	for (s32 i = 0; i < 200; ++i)
	{
		const s32 x = (i % 10) * 48;
		const s32 y = (i / 10) * 16;
		env->addButton(core::rect<s32>(x, y, x + 46, y + 14), nullptr, i, L"Button");
	}
	const wchar_t* line = L"The quick brown fox jumps over a lazy dog";
	for (s32 i = 0; i < 200; ++i)
	{
		const s32 y = (i % 32) * 10;
		const s32 x = (i / 32) * 80;
		env->addStaticText(line, core::rect<s32>(x, y, x + 300, y + 10), false, false, nullptr, 1000 + i);
	}

	u32 calls = 0;
	u32 frames = 0;
	for (auto _ : state)
	{
		driver->beginScene();
		driver->clearBuffers(video::ECBF_ALL);
		driver->beginScene2D();
		env->drawAll();
		driver->endScene2D();
		driver->endScene();
		// The driver counts the calls of the frame that endScene finished.
		calls += driver->getDrawCallCount() + driver->getDrawCall2DCount();
		benchmark::DoNotOptimize(context.pixel(1, 1));
		++frames;
	}
	state.counters["draw_calls_per_frame"] = frames ? static_cast<double>(calls) / frames : 0.0;
	device->drop();
}
BENCHMARK(BM_GuiDrawAll)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
