// One GUI frame on llvmpipe at 480 x 320 through the engine's GL ES 1.1
// driver, drawn by the environment's drawAll: 200 buttons and 200 static-text
// lines of 40 glyphs, and a form of 200 mixed widgets; milliseconds per frame
// and GL draw calls per frame. Each frame ends by reading one pixel back, so
// it measures finished rendering.
//
// Beside each, the floor: the frame's batches, recorded once through a compile
// block, replayed by a hand-written GL ES 1.1 loop on the same context. "Floor"
// draws each recorded batch with one glDrawElements and only the state that
// changes between batches (texture on or off, texture binding);
// "TextureKeptFloor" draws the same batches but leaves texturing on for the
// untextured ones (their pixels come out wrong: it only prices the texture
// switches); "RasterFloor" draws the frame's quads grouped by texture, one
// call per texture (and one for the untextured ones), which is about what
// llvmpipe's rasterisation of those quads costs alone.
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "zov.h"

#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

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

// One finished frame; answers its draw calls.
inline u32 renderGuiFrame(video::IVideoDriver* driver, gui::IGUIEnvironment* env,
                          const test::HeadlessGLContext& context)
{
	driver->beginScene();
	driver->clearBuffers(video::ECBF_ALL);
	driver->beginScene2D();
	env->drawAll();
	driver->endScene2D();
	driver->endScene();
	benchmark::DoNotOptimize(context.pixel(1, 1));
	// The driver counts the calls of the frame that endScene finished.
	return driver->getDrawCallCount() + driver->getDrawCall2DCount();
}

// The timed frames and the untimed first one, apart so that a profiler can
// single out the timed ones.
[[gnu::noinline]] u32 drawGuiFrame(video::IVideoDriver* driver, gui::IGUIEnvironment* env,
                                   const test::HeadlessGLContext& context)
{
	return renderGuiFrame(driver, env, context);
}

[[gnu::noinline]] void warmUpGuiFrame(video::IVideoDriver* driver, gui::IGUIEnvironment* env,
                                      const test::HeadlessGLContext& context)
{
	renderGuiFrame(driver, env, context);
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

	// A first frame compiles llvmpipe's shaders; it is not timed.
	warmUpGuiFrame(driver, env, context);
	u32 calls = 0;
	u32 frames = 0;
	for (auto _ : state)
	{
		calls += drawGuiFrame(driver, env, context);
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

// Keeps the batch copies a compile block hands over, in drawing order.
class BatchRecorder : public video::ICompiledBatchList
{
public:
	~BatchRecorder() override
	{
		for (scene::CBatchBuffer* b : Batches)
			if (b)
				b->drop();
	}
	s32 newSegment(s32) override
	{
		Batches.push_back(nullptr);
		return static_cast<s32>(Batches.size() - 1);
	}
	u32 addDraw(s32, u16, u16, u32, u32) override { return 0; }
	void storeBatch(s32 segment, scene::CBatchBuffer* batch) override
	{
		batch->grab();
		Batches[static_cast<u32>(segment)] = batch;
	}
	scene::IMeshBuffer* getBatch(s32 segment) override { return Batches[static_cast<u32>(segment)]; }
	bool wantsBatch(s32) override { return true; }
	void getDrawRange(s32, u32, u16*, u16*) override {}
	void setDrawSource(s32, u32, const scene::IMeshBuffer* const*) override {}

	std::vector<scene::CBatchBuffer*> Batches;
};

struct CompileData : video::IVideoDriver::ICompileData
{
};

// One recorded batch, interleaved as the driver lays out a textured batch:
// position, colour, texture coordinates (0, 0 when the batch has no texture).
struct ReplayVertex
{
	GLfloat X, Y, Z;
	GLubyte Rgba[4];
	GLfloat U, V;
};

struct ReplayBatch
{
	GLuint Texture = 0;
	std::vector<ReplayVertex> Vertices;
	std::vector<GLushort> Indices;
};

std::vector<ReplayBatch> convert(const BatchRecorder& recorder)
{
	std::vector<ReplayBatch> out;
	for (const scene::CBatchBuffer* b : recorder.Batches)
	{
		if (!b || !b->getIndexCount())
			continue;
		ReplayBatch r;
		const video::ITexture* t = b->getMaterial().getTexture(0);
		if (t)
			r.Texture = static_cast<const video::CCommonGLTexture*>(t)->getOpenGLTextureName();
		const auto* views = static_cast<const video::S3DVertexComponentArrays*>(b->getVertices());
		for (u32 i = 0; i < b->getVertexCount(); ++i)
		{
			ReplayVertex v{0.f, 0.f, 0.f, {255, 255, 255, 255}, 0.f, 0.f};
			std::memcpy(&v.X, static_cast<const u8*>(views->Position.Pointer) + i * views->Position.Stride,
			            3 * sizeof(GLfloat));
			if (views->Color.Pointer)
				std::memcpy(v.Rgba, static_cast<const u8*>(views->Color.Pointer) + i * views->Color.Stride,
				            4);
			if (views->TexCoord[0].Pointer)
				std::memcpy(
				    &v.U, static_cast<const u8*>(views->TexCoord[0].Pointer) + i * views->TexCoord[0].Stride,
				    2 * sizeof(GLfloat));
			r.Vertices.push_back(v);
		}
		r.Indices.assign(b->getIndices(), b->getIndices() + b->getIndexCount());
		out.push_back(std::move(r));
	}
	return out;
}

// The batches regrouped by texture, untextured ones first: the same quads
// with the fewest draws and state changes, ignoring their order.
std::vector<ReplayBatch> mergeByTexture(const std::vector<ReplayBatch>& batches)
{
	std::vector<ReplayBatch> groups;
	for (const ReplayBatch& b : batches)
	{
		ReplayBatch* group = nullptr;
		for (ReplayBatch& g : groups)
			if (g.Texture == b.Texture && g.Vertices.size() + b.Vertices.size() <= 0xFFFF)
				group = &g;
		if (!group)
		{
			groups.emplace_back();
			group = &groups.back();
			group->Texture = b.Texture;
		}
		const auto base = static_cast<GLushort>(group->Vertices.size());
		group->Vertices.insert(group->Vertices.end(), b.Vertices.begin(), b.Vertices.end());
		for (GLushort i : b.Indices)
			group->Indices.push_back(static_cast<GLushort>(base + i));
	}
	std::stable_sort(groups.begin(), groups.end(),
	                 [](const ReplayBatch& a, const ReplayBatch& b) { return a.Texture < b.Texture; });
	return groups;
}

// The 2D set-up of the engine's driver, once: pixel projection, blending,
// no depth; colour and position arrays on.
void setUpRawLoop()
{
	glViewport(0, 0, ScreenWidth, ScreenHeight);
	// The driver's 2D projection: pixels, top left at (0, 0), 3/8-pixel offset.
	const GLfloat w = static_cast<GLfloat>(ScreenWidth);
	const GLfloat h = static_cast<GLfloat>(ScreenHeight);
	const GLfloat projection[16] = {2.f / w, 0.f, 0.f, 0.f,  0.f, -2.f / h,         0.f,
	                                0.f,     0.f, 0.f, 0.5f, 0.f, -1.f + 0.75f / w, 1.f - 0.75f / h,
	                                0.5f,    1.f};
	glMatrixMode(GL_PROJECTION);
	glLoadMatrixf(projection);
	glMatrixMode(GL_MODELVIEW);
	glLoadIdentity();
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glDisable(GL_LIGHTING);
	glDepthMask(GL_FALSE);
	glEnable(GL_BLEND);
	glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
	// Whatever texture unit the driver left active, only unit 0 draws.
	for (GLenum unit = GL_TEXTURE3; unit > GL_TEXTURE0; --unit)
	{
		glActiveTexture(unit);
		glClientActiveTexture(unit);
		glDisable(GL_TEXTURE_2D);
		glDisableClientState(GL_TEXTURE_COORD_ARRAY);
	}
	glActiveTexture(GL_TEXTURE0);
	glClientActiveTexture(GL_TEXTURE0);
	glMatrixMode(GL_TEXTURE);
	glLoadIdentity();
	glMatrixMode(GL_MODELVIEW);
	glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
	glEnableClientState(GL_VERTEX_ARRAY);
	glEnableClientState(GL_COLOR_ARRAY);
	glDisableClientState(GL_NORMAL_ARRAY);
	glColor4ub(255, 255, 255, 255);
}

// How the raw loop draws the recorded batches.
enum class Replay
{
	SameBatches,
	TextureKept,
	ByTexture
};

void drawRaw(const std::vector<ReplayBatch>& batches, bool keepTexture)
{
	bool textured = false;
	GLuint bound = 0;
	glDisable(GL_TEXTURE_2D);
	glDisableClientState(GL_TEXTURE_COORD_ARRAY);
	for (const ReplayBatch& b : batches)
	{
		const bool wantTexture = b.Texture != 0 || (keepTexture && bound != 0);
		if (wantTexture != textured)
		{
			textured = wantTexture;
			if (textured)
			{
				glEnable(GL_TEXTURE_2D);
				glEnableClientState(GL_TEXTURE_COORD_ARRAY);
			}
			else
			{
				glDisable(GL_TEXTURE_2D);
				glDisableClientState(GL_TEXTURE_COORD_ARRAY);
			}
		}
		if (b.Texture && b.Texture != bound)
		{
			bound = b.Texture;
			glBindTexture(GL_TEXTURE_2D, bound);
		}
		const ReplayVertex* v = b.Vertices.data();
		glVertexPointer(3, GL_FLOAT, sizeof(ReplayVertex), &v->X);
		glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(ReplayVertex), v->Rgba);
		if (textured)
			glTexCoordPointer(2, GL_FLOAT, sizeof(ReplayVertex), &v->U);
		glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.Indices.size()), GL_UNSIGNED_SHORT,
		               b.Indices.data());
	}
}

inline void renderRawFrame(const std::vector<ReplayBatch>& batches, bool keepTexture,
                           const test::HeadlessGLContext& context)
{
	glClearColor(0.f, 0.f, 0.f, 1.f);
	glClear(GL_COLOR_BUFFER_BIT);
	drawRaw(batches, keepTexture);
	benchmark::DoNotOptimize(context.pixel(1, 1));
}

[[gnu::noinline]] void drawRawFrame(const std::vector<ReplayBatch>& batches, bool keepTexture,
                                    const test::HeadlessGLContext& context)
{
	renderRawFrame(batches, keepTexture, context);
}

[[gnu::noinline]] void warmUpRawFrame(const std::vector<ReplayBatch>& batches, bool keepTexture,
                                      const test::HeadlessGLContext& context)
{
	renderRawFrame(batches, keepTexture, context);
}

// Records one GUI frame's batches, then times the raw loop drawing them; with
// the way `replay` says.
void drawFloor(benchmark::State& state, void (*fill)(gui::IGUIEnvironment*), Replay replay)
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

	BatchRecorder recorder;
	CompileData data;
	data.BatchList = &recorder;
	data.VertexBytes = 0x8000;
	data.IndexBytes = 4096;
	driver->beginScene();
	driver->beginScene2D();
	driver->beginCompile(&data);
	env->drawAll();
	driver->endCompile();
	driver->endScene2D();
	driver->endScene();

	std::vector<ReplayBatch> batches = convert(recorder);
	u32 quads = 0;
	for (const ReplayBatch& b : batches)
		quads += static_cast<u32>(b.Indices.size() / 6);
	if (replay == Replay::ByTexture)
		batches = mergeByTexture(batches);
	const bool keepTexture = replay == Replay::TextureKept;

	setUpRawLoop();
	warmUpRawFrame(batches, keepTexture, context);
	for (auto _ : state)
		drawRawFrame(batches, keepTexture, context);
	state.counters["draw_calls_per_frame"] = static_cast<double>(batches.size());
	state.counters["quads_per_frame"] = quads;
	device->drop();
}

void BM_GuiDrawAll(benchmark::State& state)
{
	drawFrames(state, &buttonsAndTexts);
}

void BM_GuiDrawAllMixed(benchmark::State& state)
{
	drawFrames(state, &mixedForm);
}

void BM_GuiDrawAllFloor(benchmark::State& state)
{
	drawFloor(state, &buttonsAndTexts, Replay::SameBatches);
}

void BM_GuiDrawAllMixedFloor(benchmark::State& state)
{
	drawFloor(state, &mixedForm, Replay::SameBatches);
}

void BM_GuiDrawAllTextureKeptFloor(benchmark::State& state)
{
	drawFloor(state, &buttonsAndTexts, Replay::TextureKept);
}

void BM_GuiDrawAllMixedTextureKeptFloor(benchmark::State& state)
{
	drawFloor(state, &mixedForm, Replay::TextureKept);
}

void BM_GuiDrawAllRasterFloor(benchmark::State& state)
{
	drawFloor(state, &buttonsAndTexts, Replay::ByTexture);
}

void BM_GuiDrawAllMixedRasterFloor(benchmark::State& state)
{
	drawFloor(state, &mixedForm, Replay::ByTexture);
}

BENCHMARK(BM_GuiDrawAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllMixed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllMixedFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllTextureKeptFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllMixedTextureKeptFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllRasterFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GuiDrawAllMixedRasterFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
