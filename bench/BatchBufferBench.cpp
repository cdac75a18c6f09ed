// The 2D hot path: sprite quads appended to the dynamic batch, one frame's
// worth per iteration, with and without a world transform to bake in.
#include "zov.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace zov;

// The layout the driver uses for its quads: x, y, z, u, v, colour.
struct QuadVertex
{
	f32 x, y, z, u, v;
	video::SColor colour;
};

constexpr u16 QuadIndices[6] = {2, 3, 0, 0, 3, 1};
constexpr int QuadsPerFrame = 1000;

void appendFrame(benchmark::State& state, bool useStrip)
{
	scene::CBatchBuffer* batch = new scene::CBatchBuffer(static_cast<video::IVideoDriver*>(nullptr));
	batch->commitMaterialChanges(0x15);
	std::vector<u32> vertexMemory(QuadsPerFrame * 4 * 24 / 4);
	std::vector<u16> indexMemory(QuadsPerFrame * 6);
	batch->setVertexBuffer(vertexMemory.data(), static_cast<u32>(vertexMemory.size() * 4), false, false);
	batch->setIndexBuffer(indexMemory.data(), static_cast<u32>(indexMemory.size() * 2), false, false);

	QuadVertex quad[4] = {{16, 16, 0, 1, 1, video::SColor(0xFFFFFFFF)},
	                      {16, 0, 0, 1, 0, video::SColor(0xFFFFFFFF)},
	                      {0, 16, 0, 0, 1, video::SColor(0xFFFFFFFF)},
	                      {0, 0, 0, 0, 0, video::SColor(0xFFFFFFFF)}};
	video::S3DVertexComponentArrays views;
	views.Position = {video::ECT_FLOAT, &quad[0].x, sizeof(QuadVertex)};
	views.TexCoord[0].Type = video::ECT_FLOAT;
	views.TexCoord[0].Pointer = &quad[0].u;
	views.TexCoord[0].Stride = sizeof(QuadVertex);
	views.Color = {video::ECT_UNSIGNED_BYTE, &quad[0].colour, sizeof(QuadVertex)};
	const u16 strip[4] = {2, 3, 0, 1};

	for (auto _ : state)
	{
		batch->reset();
		for (int i = 0; i < QuadsPerFrame; ++i)
		{
			if (useStrip)
				batch->append(strip, 0, 2, scene::EPT_TRIANGLE_STRIP);
			else
				batch->append(QuadIndices, 0, 2, scene::EPT_TRIANGLES);
			batch->append(views, 0, 4);
		}
		benchmark::DoNotOptimize(batch->getIndices());
	}
	state.SetItemsProcessed(state.iterations() * QuadsPerFrame);
	batch->drop();
}
} // namespace

static void BM_BatchQuadList(benchmark::State& state)
{
	appendFrame(state, false);
}
BENCHMARK(BM_BatchQuadList);

static void BM_BatchQuadStrip(benchmark::State& state)
{
	appendFrame(state, true);
}
BENCHMARK(BM_BatchQuadStrip);
