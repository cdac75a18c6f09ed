// A 2D frame of 2,000 alpha-blended sprite quads over 10 textures on llvmpipe,
// drawn the game's way (Graphics UI pass, quads appended to the first text
// layer in cache mode 1, one draw per texture run) beside the same quads drawn
// straight through the engine's GL ES driver (draw2DImage into its dynamic
// batch). Both use the same device on a 320 x 480 headless target turned to
// landscape, and end each frame by reading one pixel back. Counters: fps,
// CPU time per quad, and for the game path its fps as a share of the
// driver-only fps measured just before (the batching overhead; at least 0.8
// is the goal).
#include "3D/Graphics.h"
#include "3D/RenderFX.h"
#include "3D/VKMaterialRenderers.h"
#include "3D/VKTextSceneNode.h"
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "SpriteFrame.h"
#include "zov.h"

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

using namespace zov;
using namespace zov::bench;

namespace
{
// Landscape screen pixels to drawing space: 1280 x 720 shown 2.25 times smaller,
// 100 cut off on each side.
constexpr f32 DesignScale = 2.25f;
constexpr f32 DesignMargin = 100.f;

double g_driverFps = 0.0;

// The device on a headless context as the game sets it up: landscape
// orientation 3, the game's material renderers, Graphics and its first text layer.
struct Scene
{
	test::HeadlessGLContext context{ScreenHeight, ScreenWidth};
	ZovDevice* device = nullptr;
	video::IVideoDriver* driver = nullptr;
	Graphics* graphics = nullptr;
	VKTextSceneNode* layer = nullptr;
	video::ITexture* textures[TextureCount] = {};

	Scene()
	{
		if (!context.valid())
			return;
		SZovCreationParameters params;
		params.DriverKind = video::EDK_OGLES1;
		params.WindowSize = core::dimension2d<s32>(ScreenHeight, ScreenWidth);
		device = createDeviceEx(params);
		if (!device)
			return;
		driver = device->getVideoDriver();
		driver->setOrthoOrientation(video::EOO_270);
		driver->setOrientation3D(video::EOO_270);
		InitVideoDriver(driver);
		graphics = new Graphics(device, driver);
		scene::ISceneManager* smgr = device->getSceneManager();
		layer = new VKTextSceneNode(smgr->getRootSceneNode(), smgr, -1, core::vector3df(0, 0, 330));
		layer->drop();
		layer->ChangeCacheMode(VKTextSceneNode::CACHE_MODE_IMMEDIATE);
		graphics->SetPassLayer(layer);
		for (u32 t = 0; t < TextureCount; ++t)
		{
			std::vector<u32> pixels = texturePixels(t);
			video::IImage* image = driver->createImageFromData(
			    video::ECF_A8R8G8B8, core::dimension2d<s32>(TextureSize, TextureSize), pixels.data(), false,
			    false);
			const char name[] = {'t', static_cast<char>('0' + t), 0};
			textures[t] = driver->addTexture(name, image);
			image->drop();
		}
	}

	~Scene()
	{
		delete graphics;
		if (device)
			device->drop();
	}

	bool ready() const { return graphics != nullptr; }

	void finish()
	{
		driver->endScene();
		std::uint8_t rgba[4];
		glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		benchmark::DoNotOptimize(rgba[0]);
	}

	void graphicsFrame()
	{
		driver->beginScene();
		driver->clearBuffers(video::ECBF_COLOR);
		graphics->StartUIRender();
		const f32 size = SpriteSize * DesignScale;
		for (const Sprite& s : sprites())
		{
			const f32 l = DesignMargin + static_cast<f32>(s.x) * DesignScale;
			const f32 t = static_cast<f32>(s.y) * DesignScale;
			const video::SColor c(0xFFFFFFFF);
			video::S3DVertex v[4] = {{l, t, 0, 0, 0, 1, c, 0, 0},
			                         {l + size, t, 0, 0, 0, 1, c, 1, 0},
			                         {l + size, t + size, 0, 0, 0, 1, c, 1, 1},
			                         {l, t + size, 0, 0, 0, 1, c, 0, 1}};
			graphics->RenderQuadPerspective(v, textures[s.texture], &g_rfx, false);
		}
		graphics->EndUIRender();
		layer->ClearMeshBuffers();
		finish();
	}

	void driverFrame()
	{
		driver->beginScene();
		driver->clearBuffers(video::ECBF_COLOR);
		driver->beginScene2D();
		const core::rect<s32> source(0, 0, TextureSize, TextureSize);
		for (const Sprite& s : sprites())
			driver->draw2DImage(textures[s.texture],
			                    core::rect<s32>(s.x, s.y, s.x + SpriteSize, s.y + SpriteSize), source,
			                    nullptr, nullptr, true);
		driver->endScene2D();
		finish();
	}
};

// Frames per second of the timed loop (0 when skipped).
template <bool GamePath>
double runFrames(benchmark::State& state)
{
	Scene scene;
	if (!scene.ready())
	{
		state.SkipWithError("no GL ES 1.1 context");
		return 0.0;
	}
	const auto frame = [&scene]
	{
		if constexpr (GamePath)
			scene.graphicsFrame();
		else
			scene.driverFrame();
	};
	frame();
	double cpu = 0.0;
	u32 drawCalls = 0;
	const auto loopStart = std::chrono::steady_clock::now();
	for (auto _ : state)
	{
		video::getGLCallCounts().reset();
		const double start = threadCpuSeconds();
		frame();
		cpu += threadCpuSeconds() - start;
		drawCalls = video::getGLCallCounts().DrawCalls;
	}
	const double iterations = static_cast<double>(state.iterations());
	state.counters["fps"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
	state.counters["cpu_ns_per_quad"] = cpu * 1e9 / (iterations * SpriteCount);
	state.counters["gl_draws_per_frame"] = drawCalls;
	const double seconds =
	    std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
	return seconds > 0.0 ? iterations / seconds : 0.0;
}

void BM_DriverFrame(benchmark::State& state)
{
	g_driverFps = runFrames<false>(state);
}
BENCHMARK(BM_DriverFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GraphicsFrame(benchmark::State& state)
{
	const double fps = runFrames<true>(state);
	if (fps > 0.0 && g_driverFps > 0.0)
	{
		const double ratio = fps / g_driverFps;
		state.counters["fps_vs_driver"] = ratio;
		std::fprintf(stderr, "game path / driver-only frames per second: %.2f (goal: at least 0.80)\n",
		             ratio);
	}
}
BENCHMARK(BM_GraphicsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
