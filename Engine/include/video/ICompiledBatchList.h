#pragma once

// Where a compile block puts what it records: the caller's list of segments,
// each a run of draws that ends in a stored copy of the dynamic batch. The
// driver calls these in the order a block records; how segments and draws are
// kept is the list's own business. Not reference counted: the caller owns it.
#include "core/zovTypes.h"

namespace zov::scene
{
class CBatchBuffer;
class IMeshBuffer;
} // namespace zov::scene

namespace zov::video
{
class ICompiledBatchList
{
public:
	virtual ~ICompiledBatchList() = default;

	// A new segment for the first draw after the block opened or after a batch
	// was stored (`current` is always -1).
	virtual s32 newSegment(s32 current) = 0;
	// A draw of the segment: its vertex range in the batch and its index
	// range (index counts). Answers the draw's number.
	virtual u32 addDraw(s32 segment, u16 firstVertex, u16 endVertex, u32 firstIndex, u32 endIndex) = 0;
	// The segment's batch, a copy the list may keep (grab it to keep it: the
	// driver drops its own reference afterwards).
	virtual void storeBatch(s32 segment, scene::CBatchBuffer* batch) = 0;
	// The stored copy of a segment.
	virtual scene::IMeshBuffer* getBatch(s32 segment) = 0;
	// Whether the segment's pending geometry is to be stored (else it is dropped).
	virtual bool wantsBatch(s32 segment) = 0;
	// A draw's vertex range in its segment's batch.
	virtual void getDrawRange(s32 segment, u32 draw, u16* firstVertex, u16* endVertex) = 0;
	// The mesh buffer a recorded draw came from.
	virtual void setDrawSource(s32 segment, u32 draw, const scene::IMeshBuffer* const* source) = 0;
};
} // namespace zov::video
