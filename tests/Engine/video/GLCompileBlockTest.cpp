/*
 * Checks what the driver does between beginCompile and endCompile: draws that can be batched go
 * into one shared batch and are reported to an ICompiledBatchList instead of reaching the screen.
 * RecordingList plays that receiver, keeping the segments, the draw ranges and the finished batch
 * so that the tests can read them back afterwards. The later tests call getProcessBuffer and
 * softTexGen directly, to pin down their result codes, the memory layout they give and who
 * releases the memory.
 */
#include "GLTextureFixture.h"
#include "RecordingLogger.h"

#include <string>
#include <vector>

using namespace zov;
using namespace zov::video;
using Result = CCommonGLDriver::E_PROCESS_BUFFER_RESULT;

namespace
{
// Keeps what a compile block hands over.
class RecordingList : public ICompiledBatchList
{
public:
	// Both ranges are half-open and count within the shared batch, not within the mesh that was
	// drawn.
	struct Draw
	{
		u16 First, End;
		u32 FirstIndex, EndIndex;
		const scene::IMeshBuffer* Source;
	};

	~RecordingList() override
	{
		for (scene::CBatchBuffer* b : Batches)
			if (b)
				b->drop();
	}
	s32 newSegment(s32 current) override
	{
		// Each compile block starts without a segment, which the driver passes as -1.
		EXPECT_EQ(current, -1);
		Segments.emplace_back();
		// Segments and Batches grow together so that one segment number indexes both. The null
		// stays until storeBatch replaces it.
		Batches.push_back(nullptr);
		return static_cast<s32>(Segments.size() - 1);
	}
	u32 addDraw(s32 segment, u16 first, u16 end, u32 firstIndex, u32 endIndex) override
	{
		Segments[segment].push_back({first, end, firstIndex, endIndex, nullptr});
		return static_cast<u32>(Segments[segment].size() - 1);
	}
	void storeBatch(s32 segment, scene::CBatchBuffer* batch) override
	{
		// The list takes its own reference, given back in the destructor, so the batch can still
		// be examined after endCompile.
		batch->grab();
		Batches[segment] = batch;
	}
	scene::IMeshBuffer* getBatch(s32 segment) override { return Batches[segment]; }
	bool wantsBatch(s32) override { return Wants; }
	void getDrawRange(s32 segment, u32 draw, u16* first, u16* end) override
	{
		*first = Segments[segment][draw].First;
		*end = Segments[segment][draw].End;
	}
	void setDrawSource(s32 segment, u32 draw, const scene::IMeshBuffer* const* source) override
	{
		// Only the mesh's address is kept, without a reference, so a mesh must not be dropped
		// while Source is still to be used.
		Segments[segment][draw].Source = *source;
	}

	std::vector<std::vector<Draw>> Segments;
	std::vector<scene::CBatchBuffer*> Batches;
	bool Wants = true;
};

struct CompileData : IVideoDriver::ICompileData
{
};

class GLCompileBlock : public zov::test::GLTextureTest
{
protected:
	// A red quad in clip space whose first corner is at (x, 0.5).
	scene::SMeshBuffer* quad(f32 x)
	{
		auto* mb = new scene::SMeshBuffer();
		const SColor red(255, 255, 0, 0);
		mb->Vertices.push_back(S3DVertex(x, 0.5f, 0, 0, 0, 1, red, 0, 0));
		mb->Vertices.push_back(S3DVertex(x + 0.1f, 0.5f, 0, 0, 0, 1, red, 0, 0));
		mb->Vertices.push_back(S3DVertex(x + 0.1f, 0.4f, 0, 0, 0, 1, red, 0, 0));
		mb->Vertices.push_back(S3DVertex(x, 0.4f, 0, 0, 0, 1, red, 0, 0));
		// Two triangles share the diagonal 0-2, so each quad adds four vertices and six indices to
		// a batch.
		for (u16 i : {0, 1, 2, 0, 2, 3})
			mb->Indices.push_back(i);
		return mb;
	}

	RecordingList list;
	CompileData data;
};
} // namespace

TEST_F(GLCompileBlock, BatchedDrawsAreRecordedInsteadOfDrawn)
{
	scene::SMeshBuffer* first = quad(-0.5f);
	scene::SMeshBuffer* second = quad(0.2f);
	data.BatchList = &list;
	data.VertexBytes = 0x10000;
	data.IndexBytes = 0x4000;

	begin3D();
	// Batching is off beforehand so that the block has to force it on by itself and leave it off
	// again at the end.
	driver->setOption(EDO_BATCHING, false);
	driver->beginCompile(&data);
	EXPECT_TRUE(ext->isCompiling());
	// Inside the block the dynamic batch has the size asked for in CompileData; after endCompile
	// it is back at 0x8000 bytes.
	EXPECT_EQ(ext->getDynamicBatch()->getVertexBufferSize(), 0x10000u);
	// Switching batching off has no effect while compiling, since the draws would otherwise not be
	// recorded.
	driver->setOption(EDO_BATCHING, false);
	EXPECT_TRUE(driver->getOption(EDO_BATCHING));

	driver->drawMeshBuffer(first);
	driver->drawMeshBuffer(second);
	driver->endCompile();
	EXPECT_FALSE(driver->getOption(EDO_BATCHING));
	EXPECT_EQ(ext->getDynamicBatch()->getVertexBufferSize(), 0x8000u);
	driver->endScene();
	EXPECT_EQ(pixel(100, 100), zov::test::BlackPixel);
	EXPECT_EQ(pixel(60, 60), zov::test::BlackPixel);

	ASSERT_EQ(list.Segments.size(), 1u);
	ASSERT_EQ(list.Segments[0].size(), 2u);
	// The second draw follows the first in the same batch: the first took vertices 0 to 3 and
	// indices 0 to 5, so this one starts at vertex 4 and index 6.
	const RecordingList::Draw& d = list.Segments[0][1];
	EXPECT_EQ(d.First, 4);
	EXPECT_EQ(d.End, 8);
	EXPECT_EQ(d.FirstIndex, 6u);
	EXPECT_EQ(d.EndIndex, 12u);
	EXPECT_EQ(d.Source, second);
	ASSERT_NE(list.Batches[0], nullptr);
	EXPECT_EQ(list.Batches[0]->getVertexCount(), 8u);
	EXPECT_EQ(list.Batches[0]->getIndexCount(), 12u);

	// The second buffer's binding addresses its vertices inside the copy.
	ASSERT_NE(second->getDriverBinding(), nullptr);
	S3DVertexComponentArrays views;
	// The range begins at 10, yet the view points at the mesh's first vertex in the copy, the
	// corner (0.2, 0.5): the start is not added to the pointer.
	EXPECT_EQ(driver->getProcessBuffer(10, 14, EVC_POSITION, EPBT_BINDING, views,
	                                   second->getDriverBindingAddress(), false),
	          u32(Result::EPBR_COMPILED));
	const auto* position = static_cast<const core::vector3df*>(views.Position.Pointer);
	EXPECT_EQ(position->X, 0.2f);
	EXPECT_EQ(position->Y, 0.5f);
	// Heap memory is refused to a binding into a compiled batch.
	EXPECT_EQ(driver->getProcessBuffer(0, 4, EVC_POSITION, EPBT_HEAP, views,
	                                   second->getDriverBindingAddress(), false),
	          u32(Result::EPBR_REFUSED));

	first->drop();
	second->drop();
}

TEST_F(GLCompileBlock, NothingBatchableOrUnwantedStoresNothing)
{
	data.BatchList = &list;
	data.VertexBytes = 0x10000;
	data.IndexBytes = 0x4000;
	begin3D();
	driver->beginCompile(&data);
	// Thirty-two-bit indices are never batched: the draw is dropped.
	const S3DVertex v[3] = {S3DVertex(0, 0, 0, 0, 0, 1, SColor(0xFFFFFFFF), 0, 0),
	                        S3DVertex(1, 0, 0, 0, 0, 1, SColor(0xFFFFFFFF), 0, 0),
	                        S3DVertex(0, 1, 0, 0, 0, 1, SColor(0xFFFFFFFF), 0, 0)};
	const u32 indices[3] = {0, 1, 2};
	// With nothing batched, the driver does not even open a segment, so the list stays empty after
	// endCompile.
	driver->drawVertexPrimitiveList(v, indices, 0, 3, 1, EVT_STANDARD, scene::EPT_TRIANGLES, EIT_32BIT,
	                                static_cast<IDriverBinding**>(nullptr));
	driver->endCompile();
	EXPECT_TRUE(list.Segments.empty());

	// A list that declines the batch still gets its segment, but storeBatch is not called and the
	// entry stays null.
	list.Wants = false;
	scene::SMeshBuffer* mb = quad(0.f);
	driver->beginCompile(&data);
	driver->drawMeshBuffer(mb);
	driver->endCompile();
	driver->endScene();
	ASSERT_EQ(list.Segments.size(), 1u);
	EXPECT_EQ(list.Batches[0], nullptr);
	// Half the width and a quarter of the height is clip position (0, 0.5), the quad's first
	// corner, which would be red had it been drawn.
	EXPECT_EQ(pixel(Width / 2, Height / 4), zov::test::BlackPixel);
	mb->drop();
}

TEST_F(GLCompileBlock, ProcessBuffersAnswerTheirResultCodes)
{
	S3DVertexComponentArrays views;
	IDriverBinding* binding = nullptr;
	const u32 mask = EVC_POSITION | EVC_COLOR;

	// The end is exclusive, so 10 to 10 is an empty range and yields no memory.
	EXPECT_EQ(driver->getProcessBuffer(10, 10, EVC_POSITION, EPBT_HEAP, views, nullptr, false),
	          u32(Result::EPBR_NOTHING));
	ASSERT_EQ(driver->getProcessBuffer(0, 4, mask, EPBT_HEAP, views, nullptr, false),
	          u32(Result::EPBR_MEMORY));
	// The components are interleaved: 12 bytes of position and 4 of colour make a stride of 16,
	// with the colour at offset 12 of each vertex.
	EXPECT_EQ(views.Position.Stride, 16u);
	EXPECT_EQ(views.Color.Stride, 16u);
	EXPECT_EQ(static_cast<u8*>(views.Color.Pointer) - static_cast<u8*>(views.Position.Pointer), 12);
	driver->releaseProcessBuffer(EPBT_HEAP, views.Position.Pointer, 0, 16);

	// A binding without memory and no reallocation is refused; with it, memory
	// is made once and kept for the same range and layout.
	EXPECT_EQ(driver->getProcessBuffer(5, 9, mask, EPBT_BINDING, views, &binding, false),
	          u32(Result::EPBR_REFUSED));
	// Even the refused call creates the binding object; only its memory waits for a call that
	// permits allocation.
	ASSERT_NE(binding, nullptr);
	ASSERT_EQ(driver->getProcessBuffer(5, 9, mask, EPBT_BINDING, views, &binding, true),
	          u32(Result::EPBR_MEMORY));
	void* memory = views.Position.Pointer;
	static_cast<core::vector3df*>(memory)->X = 7.f; // vertex 5, the first of the range
	// Same range and layout give back the same block, and the 7 written above shows that its
	// contents were not reset.
	EXPECT_EQ(driver->getProcessBuffer(5, 9, mask, EPBT_BINDING, views, &binding, false),
	          u32(Result::EPBR_MEMORY));
	EXPECT_EQ(views.Position.Pointer, memory);
	EXPECT_EQ(static_cast<core::vector3df*>(memory)->X, 7.f);

	// Another range: kept without reallocation, replaced with it.
	EXPECT_EQ(driver->getProcessBuffer(0, 20, mask, EPBT_BINDING, views, &binding, false),
	          u32(Result::EPBR_OTHER_LAYOUT));
	// A mismatch without permission to reallocate must leave the old block owned by the binding,
	// as its data may still be in use.
	EXPECT_EQ(static_cast<CCommonGLDriver::SBinding*>(binding)->OwnedBuffer, memory);
	EXPECT_EQ(driver->getProcessBuffer(0, 20, mask, EPBT_HEAP, views, &binding, false),
	          u32(Result::EPBR_REFUSED));
	EXPECT_EQ(driver->getProcessBuffer(0, 20, mask, EPBT_BINDING, views, &binding, true),
	          u32(Result::EPBR_MEMORY));
	// The binding now records the new range. The pointer in memory belongs to the replaced block
	// and must not be read from here on.
	EXPECT_EQ(static_cast<CCommonGLDriver::SBinding*>(binding)->End, 20u);

	// For EPBT_BINDING the binding itself is passed, not its memory. The call frees the owned
	// block but leaves the object, which the test then deletes.
	driver->releaseProcessBuffer(EPBT_BINDING, binding, 0, 0);
	EXPECT_EQ(static_cast<CCommonGLDriver::SBinding*>(binding)->OwnedBuffer, nullptr);
	EXPECT_EQ(binding->getDriverType(), EDK_COMMON_GL);
	delete binding;
}

TEST_F(GLCompileBlock, SoftwareSphereMapsNeedNormals)
{
	test::RecordingLogger logger;
	core::vector3df positions[2] = {core::vector3df(0, 0, 1), core::vector3df(1, 0, 1)};
	core::vector3df normals[2] = {core::vector3df(0, 0, -1), core::vector3df(1, 0, 0)};
	S3DVertexComponentArrays views;
	views.Position = {ECT_FLOAT, positions, 12};
	views.Normal = {ECT_FLOAT, nullptr, 12};

	// Generated coordinates come back through this array; it starts null, so a filled entry shows
	// that memory was made.
	void* holders[MATERIAL_MAX_TEXTURES] = {};
	ext->setTexGenMode(0, CCommonGLDriver::ETGM_SPHERE_MAP);
	ext->softTexGen(1, holders, &views, 0, 2);
	EXPECT_TRUE(logger.contains("COpenGLESDriver::softTexGen: requesting sphere map tex gen with no normals",
	                            ELL_ERROR));
	// Without normals the error is logged and the texture coordinate view is left untouched.
	EXPECT_EQ(views.TexCoord[0].Pointer, nullptr);

	views.Normal.Pointer = normals;
	ext->setTexGenMode(0, CCommonGLDriver::ETGM_SPHERE_MAP_FROM_NORMALS);
	ext->softTexGen(1, holders, &views, 0, 2);
	ASSERT_NE(holders[0], nullptr);
	EXPECT_EQ(views.TexCoord[0].Pointer, holders[0]);
	// Two floats for each vertex, packed without gaps.
	EXPECT_EQ(views.TexCoord[0].Stride, 8u);
	const auto* generated = static_cast<const core::vector2df*>(holders[0]);
	EXPECT_NE(generated[0], generated[1]);
	// The coordinates live in process memory that softTexGen hands to its caller, so the test has
	// to release them.
	releaseProcessBuffer(holders[0]);
}
