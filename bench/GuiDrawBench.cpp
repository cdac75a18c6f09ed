// One GUI frame on llvmpipe at 480 x 320 through the engine's GL ES 1.1
// driver, drawn by the environment's drawAll: 200 buttons and 200 static-text
// lines of 40 glyphs, and a form of 200 mixed widgets; milliseconds per frame
// and GL draw calls per frame. Each frame ends by reading one pixel back, so
// it measures finished rendering.
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "zov.h"

#include <benchmark/benchmark.h>

using namespace zov;

namespace
{
constexpr s32 ScreenWidth = 480;
constexpr s32 ScreenHeight = 320;

void buttonsAndTexts(gui::IGUIEnvironment* env)
{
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
}

void drawFrames(benchmark::State& state, void (*fill)(gui::IGUIEnvironment*))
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

	fill(env);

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
// A menu bar over 199 widgets in a 20 x 10 grid of 24 x 30 cells, cycling through the kinds
// a tool form holds.
void mixedForm(gui::IGUIEnvironment* env)
{
	env->addMenu()->addItem(L"File", -1, true, true);
	for (s32 i = 0; i < 199; ++i)
	{
		const s32 x = (i % 20) * 24;
		const s32 y = 17 + (i / 20) * 30;
		const core::rect<s32> r(x, y, x + 23, y + 28);
		switch (i % 8)
		{
		case 0:
			env->addButton(r, nullptr, i, L"OK");
			break;
		case 1:
			env->addStaticText(L"Label", r);
			break;
		case 2:
			env->addScrollBar(false, r);
			break;
		case 3:
		{
			gui::IGUIListBox* l = env->addListBox(r);
			l->addItem(L"one");
			l->addItem(L"two");
			l->setSelected(1);
			break;
		}
		case 4:
		{
			gui::IGUIComboBox* c = env->addComboBox(r);
			c->addItem(L"choice");
			break;
		}
		case 5:
		{
			gui::IGUITable* t = env->addTable(r);
			t->addColumn(L"A");
			t->addRow(0);
			t->setCellText(0, 0, L"cell");
			break;
		}
		case 6:
			env->addTabControl(r)->addTab(L"T");
			break;
		default:
			env->addScrollBar(true, r);
			break;
		}
	}
}

void BM_GuiDrawAll(benchmark::State& state)
{
	drawFrames(state, &buttonsAndTexts);
}

void BM_GuiDrawAllMixed(benchmark::State& state)
{
	drawFrames(state, &mixedForm);
}

BENCHMARK(BM_GuiDrawAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllMixed)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
