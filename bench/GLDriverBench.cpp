// A 2D frame of 2,000 textured, alpha-blended sprite quads over 10 textures on
// llvmpipe: frames per second and GL draw calls per frame through the engine's
// GL ES 1.1 driver, side by side with a hand-written GL ES 1.1 loop on the same
// context (the limit: client arrays, one draw per texture, state set once) and
// with SDL2's own batching 2D renderer drawing the same sprites with the same
// textures into a window of the same size (SDL's offscreen video driver). Each
// frame ends by reading one pixel back, so all measure finished rendering.
// Also the CPU time per appended quad.
//
// Filtering: the 64-pixel textures are drawn at 32 pixels. The engine's textures
// carry mip-maps and sample GL_LINEAR_MIPMAP_NEAREST by default ("mipmap" cases);
// SDL samples its single level with GL_LINEAR. The "linear" cases set the
// engine's textures (and the raw loop's) to GL_LINEAR on level 0, like SDL, so
// each comparison is like with like: driver/mipmap against raw/mipmap, and
// driver/linear against raw/linear and SDL.
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "SpriteFrame.h"
#include "zov.h"

#include <GLES/gl.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace zov;
using namespace zov::bench;

namespace
{
// The engine's driver on a headless context, set up as the game sets it:
// a 320 x 480 target drawn in landscape (orientation 3).
struct ZovScene
{
	test::HeadlessGLContext context{ScreenHeight, ScreenWidth};
	video::IVideoDriver* driver = nullptr;
	video::ITexture* textures[TextureCount] = {};

	ZovScene()
	{
		if (!context.valid())
			return;
		setProcessBufferHeapSize(0x40000);
		SZovCreationParameters params;
		params.WindowSize = core::dimension2d<s32>(ScreenHeight, ScreenWidth);
		driver = video::createOpenGLES1Driver(params, nullptr, nullptr);
		if (!driver)
			return;
		driver->setOrthoOrientation(video::EOO_270);
		driver->setOrientation3D(video::EOO_270);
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

	~ZovScene()
	{
		if (driver)
			driver->drop();
	}

	void appendSprites()
	{
		const core::rect<s32> source(0, 0, TextureSize, TextureSize);
		for (const Sprite& s : sprites())
			driver->draw2DImage(textures[s.texture],
			                    core::rect<s32>(s.x, s.y, s.x + SpriteSize, s.y + SpriteSize), source,
			                    nullptr, nullptr, true);
	}

	void frame()
	{
		driver->beginScene();
		driver->clearBuffers(video::ECBF_COLOR);
		driver->beginScene2D();
		appendSprites();
		driver->endScene2D();
		driver->endScene();
		std::uint8_t rgba[4];
		glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		benchmark::DoNotOptimize(rgba[0]);
	}
};

// Filtering of a case: mip-mapped as the engine's textures default to, or linear on level 0 as SDL samples.
enum EFiltering
{
	EF_MIPMAP,
	EF_LINEAR
};

void BM_ZovGLDriverFrame(benchmark::State& state, EFiltering filtering)
{
	ZovScene scene;
	if (!scene.driver)
	{
		state.SkipWithError("no GL ES 1.1 context");
		return;
	}
	if (filtering == EF_LINEAR)
		for (video::ITexture* t : scene.textures)
			t->setMinFilter(1);
	scene.frame();
	u32 drawCalls = 0;
	for (auto _ : state)
	{
		video::getGLCallCounts().reset();
		scene.frame();
		drawCalls = video::getGLCallCounts().DrawCalls;
	}
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
	state.counters["gl_draws_per_frame"] = drawCalls;
	state.counters["texture_changes"] = TextureCount;
}
BENCHMARK_CAPTURE(BM_ZovGLDriverFrame, mipmap, EF_MIPMAP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ZovGLDriverFrame, linear, EF_LINEAR)->Unit(benchmark::kMillisecond)->UseRealTime();

// The limit on this rasteriser: the same sprites hand-drawn through GL ES 1.1 on
// the same context, in the same landscape projection, with the same textures,
// filtering and blending. State is set once; each frame fills one client array
// of quads (as any sprite renderer must) and makes one draw per texture.
struct RawGLScene
{
	test::HeadlessGLContext context{ScreenHeight, ScreenWidth};
	GLuint textures[TextureCount] = {};
	std::vector<GLshort> positions;
	std::vector<GLfloat> texCoords;
	std::vector<GLushort> indices;
	u32 firstQuad[TextureCount + 1] = {};

	explicit RawGLScene(EFiltering filtering)
	{
		if (!context.valid())
			return;
		glViewport(0, 0, ScreenHeight, ScreenWidth);
		glMatrixMode(GL_PROJECTION);
		glLoadIdentity();
		// Landscape on the portrait target: x runs down the screen.
		glRotatef(-90.f, 0.f, 0.f, 1.f);
		glOrthof(0.f, static_cast<GLfloat>(ScreenWidth), static_cast<GLfloat>(ScreenHeight), 0.f, -1.f, 1.f);
		glMatrixMode(GL_MODELVIEW);
		glLoadIdentity();
		glDisable(GL_DEPTH_TEST);
		glDisable(GL_LIGHTING);
		glEnable(GL_TEXTURE_2D);
		glEnable(GL_BLEND);
		glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
		glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
		glColor4f(1.f, 1.f, 1.f, 1.f);
		glClearColor(0.f, 0.f, 0.f, 1.f);
		glEnableClientState(GL_VERTEX_ARRAY);
		glEnableClientState(GL_TEXTURE_COORD_ARRAY);

		glGenTextures(TextureCount, textures);
		for (u32 t = 0; t < TextureCount; ++t)
		{
			// A8R8G8B8 words to RGBA bytes.
			const std::vector<u32> argb = texturePixels(t);
			std::vector<u8> rgba(argb.size() * 4);
			for (std::size_t i = 0; i < argb.size(); ++i)
			{
				rgba[i * 4] = static_cast<u8>(argb[i] >> 16);
				rgba[i * 4 + 1] = static_cast<u8>(argb[i] >> 8);
				rgba[i * 4 + 2] = static_cast<u8>(argb[i]);
				rgba[i * 4 + 3] = static_cast<u8>(argb[i] >> 24);
			}
			glBindTexture(GL_TEXTURE_2D, textures[t]);
			glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, filtering == EF_MIPMAP ? GL_TRUE : GL_FALSE);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TextureSize, TextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
			             rgba.data());
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
			                filtering == EF_MIPMAP ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		}

		positions.resize(SpriteCount * 8);
		texCoords.resize(SpriteCount * 8);
		indices.resize(SpriteCount * 6);
		// Sprites come grouped by texture: note where each texture's quads begin.
		for (u32 i = 0; i < SpriteCount; ++i)
			firstQuad[sprites()[i].texture + 1] = i + 1;
		for (u32 t = 1; t <= TextureCount; ++t)
			firstQuad[t] = std::max(firstQuad[t], firstQuad[t - 1]);
	}

	~RawGLScene()
	{
		if (context.valid())
			glDeleteTextures(TextureCount, textures);
	}

	void fillQuads()
	{
		for (u32 i = 0; i < SpriteCount; ++i)
		{
			const Sprite& s = sprites()[i];
			const GLshort x0 = static_cast<GLshort>(s.x), y0 = static_cast<GLshort>(s.y);
			const GLshort x1 = static_cast<GLshort>(s.x + SpriteSize),
			              y1 = static_cast<GLshort>(s.y + SpriteSize);
			const GLshort p[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
			const GLfloat uv[8] = {0.f, 0.f, 1.f, 0.f, 1.f, 1.f, 0.f, 1.f};
			std::copy(p, p + 8, positions.begin() + i * 8);
			std::copy(uv, uv + 8, texCoords.begin() + i * 8);
			// Indices are relative to the texture's first quad, so each draw starts at vertex 0.
			const u32 local = (i - firstQuad[s.texture]) * 4;
			const GLushort q[6] = {GLushort(local), GLushort(local + 1), GLushort(local + 2),
			                       GLushort(local), GLushort(local + 2), GLushort(local + 3)};
			std::copy(q, q + 6, indices.begin() + i * 6);
		}
	}

	void frame()
	{
		fillQuads();
		glClear(GL_COLOR_BUFFER_BIT);
		for (u32 t = 0; t < TextureCount; ++t)
		{
			const u32 first = firstQuad[t];
			const u32 count = firstQuad[t + 1] - first;
			if (!count)
				continue;
			glBindTexture(GL_TEXTURE_2D, textures[t]);
			glVertexPointer(2, GL_SHORT, 0, positions.data() + first * 8);
			glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data() + first * 8);
			glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
			               indices.data() + first * 6);
		}
		std::uint8_t rgba[4];
		glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		benchmark::DoNotOptimize(rgba[0]);
	}
};

void BM_RawGLES1Frame(benchmark::State& state, EFiltering filtering)
{
	RawGLScene scene(filtering);
	if (!scene.context.valid())
	{
		state.SkipWithError("no GL ES 1.1 context");
		return;
	}
	scene.frame();
	for (auto _ : state)
		scene.frame();
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
	state.counters["gl_draws_per_frame"] = TextureCount;
}
BENCHMARK_CAPTURE(BM_RawGLES1Frame, mipmap, EF_MIPMAP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawGLES1Frame, linear, EF_LINEAR)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU time of the appends alone: 300 draw2DImage calls of one texture (they
// fit the frame's batch, so nothing is drawn while the clock runs), timed
// with the thread's CPU clock; the flush at the end of the frame is not timed.
void BM_ZovAppendQuad(benchmark::State& state)
{
	constexpr u32 QuadsPerRun = 300;
	ZovScene scene;
	if (!scene.driver)
	{
		state.SkipWithError("no GL ES 1.1 context");
		return;
	}
	const core::rect<s32> source(0, 0, TextureSize, TextureSize);
	double total = 0.0;
	for (auto _ : state)
	{
		scene.driver->beginScene();
		scene.driver->beginScene2D();
		const double start = threadCpuSeconds();
		for (u32 i = 0; i < QuadsPerRun; ++i)
		{
			const Sprite& s = sprites()[i];
			scene.driver->draw2DImage(scene.textures[0],
			                          core::rect<s32>(s.x, s.y, s.x + SpriteSize, s.y + SpriteSize), source,
			                          nullptr, nullptr, true);
		}
		const double seconds = threadCpuSeconds() - start;
		total += seconds;
		state.SetIterationTime(seconds);
		scene.driver->endScene2D();
		scene.driver->endScene();
	}
	state.counters["ns_per_quad"] = total * 1e9 / (static_cast<double>(state.iterations()) * QuadsPerRun);
}
BENCHMARK(BM_ZovAppendQuad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// SDL2's 2D renderer with batching, on its GL backend (`backend` names it).
void BM_SDL2RendererFrame(benchmark::State& state, const char* backend)
{
	setenv("SDL_VIDEODRIVER", "offscreen", 1);
	SDL_SetHint(SDL_HINT_RENDER_DRIVER, backend);
	SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
	// Linear filtering, as the engine's textures have by default.
	SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
	if (SDL_Init(SDL_INIT_VIDEO) != 0)
	{
		state.SkipWithError(SDL_GetError());
		return;
	}
	SDL_Window* window = SDL_CreateWindow("bench", 0, 0, ScreenWidth, ScreenHeight, SDL_WINDOW_HIDDEN);
	SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
	SDL_RendererInfo info{};
	if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strcmp(info.name, backend) != 0)
	{
		state.SkipWithError("SDL renderer unavailable");
		if (renderer)
			SDL_DestroyRenderer(renderer);
		if (window)
			SDL_DestroyWindow(window);
		SDL_Quit();
		return;
	}
	SDL_Texture* textures[TextureCount];
	for (u32 t = 0; t < TextureCount; ++t)
	{
		std::vector<u32> pixels = texturePixels(t);
		textures[t] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
		                                TextureSize, TextureSize);
		SDL_UpdateTexture(textures[t], nullptr, pixels.data(), TextureSize * 4);
		SDL_SetTextureBlendMode(textures[t], SDL_BLENDMODE_BLEND);
	}
	const auto frame = [&]
	{
		SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
		SDL_RenderClear(renderer);
		for (const Sprite& s : sprites())
		{
			const SDL_Rect dest{s.x, s.y, SpriteSize, SpriteSize};
			SDL_RenderCopy(renderer, textures[s.texture], nullptr, &dest);
		}
		SDL_RenderFlush(renderer);
		u32 pixel = 0;
		const SDL_Rect one{0, 0, 1, 1};
		SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
		benchmark::DoNotOptimize(pixel);
		SDL_RenderPresent(renderer);
	};
	frame();
	for (auto _ : state)
		frame();
	state.counters["fps"] =
	    benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
	for (SDL_Texture* t : textures)
		SDL_DestroyTexture(t);
	SDL_DestroyRenderer(renderer);
	SDL_DestroyWindow(window);
	SDL_Quit();
}
BENCHMARK_CAPTURE(BM_SDL2RendererFrame, opengles2, "opengles2")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SDL2RendererFrame, opengl, "opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
