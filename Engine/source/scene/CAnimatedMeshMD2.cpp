/*
 * Loads MD2 models, whose motion is stored as one full set of vertex positions per key frame, and
 * plays them by blending two neighbouring key frames. loadFile checks the header, unpacks each
 * frame record, then expands the triangles into one vertex list per key frame. getMesh turns a
 * frame number into two keys and a blend factor and writes the result into the single
 * InterpolationBuffer that callers draw. Outside the loader, frame numbers count quarter steps
 * between keys, so key 2 is frame 8. A load has to succeed before getMesh has anything to blend.
 */
#include "scene/CAnimatedMeshMD2.h"

#include "io/IReadFile.h"
#include "os/Printer.h"

#include <cstring>
#include <vector>

namespace zov::scene
{
// Unit normals picked by the fourth byte of a packed vertex. The order is part of the file format,
// so entries must not be moved. loadFile swaps y and z on lookup: entry 5, (0, 0, 1), is stored as
// (0, 1, 0).
const f32 Q2_VERTEX_NORMAL_TABLE[162][3] = {
    {-0.525731f, 0.000000f, 0.850651f},   {-0.442863f, 0.238856f, 0.864188f},
    {-0.295242f, 0.000000f, 0.955423f},   {-0.309017f, 0.500000f, 0.809017f},
    {-0.162460f, 0.262866f, 0.951056f},   {0.000000f, 0.000000f, 1.000000f},
    {0.000000f, 0.850651f, 0.525731f},    {-0.147621f, 0.716567f, 0.681718f},
    {0.147621f, 0.716567f, 0.681718f},    {0.000000f, 0.525731f, 0.850651f},
    {0.309017f, 0.500000f, 0.809017f},    {0.525731f, 0.000000f, 0.850651f},
    {0.295242f, 0.000000f, 0.955423f},    {0.442863f, 0.238856f, 0.864188f},
    {0.162460f, 0.262866f, 0.951056f},    {-0.681718f, 0.147621f, 0.716567f},
    {-0.809017f, 0.309017f, 0.500000f},   {-0.587785f, 0.425325f, 0.688191f},
    {-0.850651f, 0.525731f, 0.000000f},   {-0.864188f, 0.442863f, 0.238856f},
    {-0.716567f, 0.681718f, 0.147621f},   {-0.688191f, 0.587785f, 0.425325f},
    {-0.500000f, 0.809017f, 0.309017f},   {-0.238856f, 0.864188f, 0.442863f},
    {-0.425325f, 0.688191f, 0.587785f},   {-0.716567f, 0.681718f, -0.147621f},
    {-0.500000f, 0.809017f, -0.309017f},  {-0.525731f, 0.850651f, 0.000000f},
    {0.000000f, 0.850651f, -0.525731f},   {-0.238856f, 0.864188f, -0.442863f},
    {0.000000f, 0.955423f, -0.295242f},   {-0.262866f, 0.951056f, -0.162460f},
    {0.000000f, 1.000000f, 0.000000f},    {0.000000f, 0.955423f, 0.295242f},
    {-0.262866f, 0.951056f, 0.162460f},   {0.238856f, 0.864188f, 0.442863f},
    {0.262866f, 0.951056f, 0.162460f},    {0.500000f, 0.809017f, 0.309017f},
    {0.238856f, 0.864188f, -0.442863f},   {0.262866f, 0.951056f, -0.162460f},
    {0.500000f, 0.809017f, -0.309017f},   {0.850651f, 0.525731f, 0.000000f},
    {0.716567f, 0.681718f, 0.147621f},    {0.716567f, 0.681718f, -0.147621f},
    {0.525731f, 0.850651f, 0.000000f},    {0.425325f, 0.688191f, 0.587785f},
    {0.864188f, 0.442863f, 0.238856f},    {0.688191f, 0.587785f, 0.425325f},
    {0.809017f, 0.309017f, 0.500000f},    {0.681718f, 0.147621f, 0.716567f},
    {0.587785f, 0.425325f, 0.688191f},    {0.955423f, 0.295242f, 0.000000f},
    {1.000000f, 0.000000f, 0.000000f},    {0.951056f, 0.162460f, 0.262866f},
    {0.850651f, -0.525731f, 0.000000f},   {0.955423f, -0.295242f, 0.000000f},
    {0.864188f, -0.442863f, 0.238856f},   {0.951056f, -0.162460f, 0.262866f},
    {0.809017f, -0.309017f, 0.500000f},   {0.681718f, -0.147621f, 0.716567f},
    {0.850651f, 0.000000f, 0.525731f},    {0.864188f, 0.442863f, -0.238856f},
    {0.809017f, 0.309017f, -0.500000f},   {0.951056f, 0.162460f, -0.262866f},
    {0.525731f, 0.000000f, -0.850651f},   {0.681718f, 0.147621f, -0.716567f},
    {0.681718f, -0.147621f, -0.716567f},  {0.850651f, 0.000000f, -0.525731f},
    {0.809017f, -0.309017f, -0.500000f},  {0.864188f, -0.442863f, -0.238856f},
    {0.951056f, -0.162460f, -0.262866f},  {0.147621f, 0.716567f, -0.681718f},
    {0.309017f, 0.500000f, -0.809017f},   {0.425325f, 0.688191f, -0.587785f},
    {0.442863f, 0.238856f, -0.864188f},   {0.587785f, 0.425325f, -0.688191f},
    {0.688191f, 0.587785f, -0.425325f},   {-0.147621f, 0.716567f, -0.681718f},
    {-0.309017f, 0.500000f, -0.809017f},  {0.000000f, 0.525731f, -0.850651f},
    {-0.525731f, 0.000000f, -0.850651f},  {-0.442863f, 0.238856f, -0.864188f},
    {-0.295242f, 0.000000f, -0.955423f},  {-0.162460f, 0.262866f, -0.951056f},
    {0.000000f, 0.000000f, -1.000000f},   {0.295242f, 0.000000f, -0.955423f},
    {0.162460f, 0.262866f, -0.951056f},   {-0.442863f, -0.238856f, -0.864188f},
    {-0.309017f, -0.500000f, -0.809017f}, {-0.162460f, -0.262866f, -0.951056f},
    {0.000000f, -0.850651f, -0.525731f},  {-0.147621f, -0.716567f, -0.681718f},
    {0.147621f, -0.716567f, -0.681718f},  {0.000000f, -0.525731f, -0.850651f},
    {0.309017f, -0.500000f, -0.809017f},  {0.442863f, -0.238856f, -0.864188f},
    {0.162460f, -0.262866f, -0.951056f},  {0.238856f, -0.864188f, -0.442863f},
    {0.500000f, -0.809017f, -0.309017f},  {0.425325f, -0.688191f, -0.587785f},
    {0.716567f, -0.681718f, -0.147621f},  {0.688191f, -0.587785f, -0.425325f},
    {0.587785f, -0.425325f, -0.688191f},  {0.000000f, -0.955423f, -0.295242f},
    {0.000000f, -1.000000f, 0.000000f},   {0.262866f, -0.951056f, -0.162460f},
    {0.000000f, -0.850651f, 0.525731f},   {0.000000f, -0.955423f, 0.295242f},
    {0.238856f, -0.864188f, 0.442863f},   {0.262866f, -0.951056f, 0.162460f},
    {0.500000f, -0.809017f, 0.309017f},   {0.716567f, -0.681718f, 0.147621f},
    {0.525731f, -0.850651f, 0.000000f},   {-0.238856f, -0.864188f, -0.442863f},
    {-0.500000f, -0.809017f, -0.309017f}, {-0.262866f, -0.951056f, -0.162460f},
    {-0.850651f, -0.525731f, 0.000000f},  {-0.716567f, -0.681718f, -0.147621f},
    {-0.716567f, -0.681718f, 0.147621f},  {-0.525731f, -0.850651f, 0.000000f},
    {-0.500000f, -0.809017f, 0.309017f},  {-0.238856f, -0.864188f, 0.442863f},
    {-0.262866f, -0.951056f, 0.162460f},  {-0.864188f, -0.442863f, 0.238856f},
    {-0.809017f, -0.309017f, 0.500000f},  {-0.688191f, -0.587785f, 0.425325f},
    {-0.681718f, -0.147621f, 0.716567f},  {-0.442863f, -0.238856f, 0.864188f},
    {-0.587785f, -0.425325f, 0.688191f},  {-0.309017f, -0.500000f, 0.809017f},
    {-0.147621f, -0.716567f, 0.681718f},  {-0.425325f, -0.688191f, 0.587785f},
    {-0.162460f, -0.262866f, 0.951056f},  {0.442863f, -0.238856f, 0.864188f},
    {0.162460f, -0.262866f, 0.951056f},   {0.309017f, -0.500000f, 0.809017f},
    {0.147621f, -0.716567f, 0.681718f},   {0.000000f, -0.525731f, 0.850651f},
    {0.425325f, -0.688191f, 0.587785f},   {0.587785f, -0.425325f, 0.688191f},
    {0.688191f, -0.587785f, 0.425325f},   {-0.955423f, 0.295242f, 0.000000f},
    {-0.951056f, 0.162460f, 0.262866f},   {-1.000000f, 0.000000f, 0.000000f},
    {-0.850651f, 0.000000f, 0.525731f},   {-0.955423f, -0.295242f, 0.000000f},
    {-0.951056f, -0.162460f, 0.262866f},  {-0.864188f, 0.442863f, -0.238856f},
    {-0.951056f, 0.162460f, -0.262866f},  {-0.809017f, 0.309017f, -0.500000f},
    {-0.864188f, -0.442863f, -0.238856f}, {-0.951056f, -0.162460f, -0.262866f},
    {-0.809017f, -0.309017f, -0.500000f}, {-0.681718f, 0.147621f, -0.716567f},
    {-0.681718f, -0.147621f, -0.716567f}, {-0.850651f, 0.000000f, -0.525731f},
    {-0.688191f, 0.587785f, -0.425325f},  {-0.587785f, 0.425325f, -0.688191f},
    {-0.425325f, 0.688191f, -0.587785f},  {-0.425325f, -0.688191f, -0.587785f},
    {-0.587785f, -0.425325f, -0.688191f}, {-0.688191f, -0.587785f, -0.425325f},
};

// Begin key, end key and speed for each standard animation, indexed by EMD2_ANIMATION_TYPE. Both
// ends are inclusive and counted in whole keys; getFrameLoop converts them to quarter steps.
const SMD2AnimationType MD2AnimationTypeList[EMAT_COUNT] = {
    {0, 39, 9},     {40, 45, 10},  {46, 53, 10},  {54, 57, 7},   {58, 61, 7},   {62, 65, 7},    {66, 71, 7},
    {72, 83, 7},    {84, 94, 7},   {95, 111, 10}, {112, 122, 7}, {123, 134, 6}, {135, 153, 10}, {154, 159, 7},
    {160, 168, 10}, {169, 172, 7}, {173, 177, 5}, {178, 183, 7}, {184, 189, 7}, {190, 197, 7},  {198, 198, 5},
};

namespace
{
constexpr s32 MD2_MAGIC = 0x32504449;
constexpr s32 MD2_VERSION = 8;
// Bytes before the vertices in a frame record: 12 of scale, 12 of translation and 16 of name.
constexpr u32 MD2_FRAME_HEADER = 40;

// Filled by a raw read from the start of the file, so field order and widths must match the disk
// layout, and values are taken in the host's byte order.
struct SMD2Header
{
	s32 magic;
	s32 version;
	s32 skinWidth;
	s32 skinHeight;
	// Size in bytes of one whole frame record, and so the distance from one frame to the next.
	s32 frameSize;
	s32 numSkins;
	s32 numVertices;
	s32 numTexcoords;
	s32 numTriangles;
	s32 numGlCommands;
	s32 numFrames;
	// This and the other offsets count bytes from the start of the file.
	s32 offsetSkins;
	s32 offsetTexcoords;
	s32 offsetTriangles;
	s32 offsetFrames;
	s32 offsetGlCommands;
	s32 offsetEnd;
};
static_assert(sizeof(SMD2Header) == 68);

// Positions and texture coordinates are indexed separately, so one vertex can carry different
// texture coordinates in different triangles. That is why loadFile gives every corner a vertex of
// its own.
struct SMD2Triangle
{
	u16 vertexIndices[3];
	u16 textureIndices[3];
};
static_assert(sizeof(SMD2Triangle) == 12);

// Whether `count` records of `recordSize` bytes at `offset` lie inside a file
// of `fileSize` bytes.
bool tableFits(s32 offset, s32 count, s64 recordSize, long fileSize)
{
	// The sum is done in 64 bits because a large offset and count from the file could overflow 32.
	// For example, 100 records of 4 bytes at offset 68 end at 468, so the file needs at least 468
	// bytes.
	return offset >= 0 && count >= 0 && static_cast<s64>(offset) + count * recordSize <= fileSize;
}
} // namespace

CAnimatedMeshMD2::CAnimatedMeshMD2() : InterpolationBuffer(new SMeshBuffer()) {}

// The buffer is reference counted, so it is released with drop() rather than deleted; another
// holder of a reference can keep it alive.
CAnimatedMeshMD2::~CAnimatedMeshMD2()
{
	delete[] FrameList;
	InterpolationBuffer->drop();
}

// The whole model is one buffer, so the index is ignored.
IMeshBuffer* CAnimatedMeshMD2::getMeshBuffer(u32) const
{
	return InterpolationBuffer;
}

IMeshBuffer* CAnimatedMeshMD2::getMeshBuffer(const video::SMaterial& material) const
{
	return InterpolationBuffer->Material == material ? InterpolationBuffer : nullptr;
}

void CAnimatedMeshMD2::setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue)
{
	InterpolationBuffer->Material.setFlag(flag, newvalue);
}

// Returns this object itself, with its buffer rewritten for the requested frame. The next call
// overwrites that result, so users sharing this mesh must draw or copy it before asking for
// another frame.
IMesh* CAnimatedMeshMD2::getMesh(s32 frame, s32, s32 startFrameLoop, s32 endFrameLoop)
{
	const u32 frameCount = getFrameCount();
	// A mesh without key frames has nothing to blend.
	if (frameCount == 0)
		return this;
	// Numbers above the count wrap round: with a count of 160, frame 165 becomes 5.
	if (static_cast<u32>(frame) > frameCount)
		frame = static_cast<s32>(static_cast<u32>(frame) % frameCount);
	// Passing -1 for both loop ends selects the whole animation.
	if (startFrameLoop == -1 && endFrameLoop == -1)
	{
		startFrameLoop = 0;
		endFrameLoop = static_cast<s32>(frameCount);
	}
	updateInterpolationBuffer(frame, startFrameLoop, endFrameLoop);
	return this;
}

// The upper bits of a frame number (frame >> 2) select the key and the lowest two bits the quarter
// step towards the next. Frame 10 is key 2 blended 0.5 towards key 3.
void CAnimatedMeshMD2::updateInterpolationBuffer(s32 frame, s32 startFrame, s32 endFrame)
{
	const s32 lastKey = static_cast<s32>(FrameCount) - 1;
	// Key frames named by out-of-range frame numbers or loop ends stay on the
	// nearest stored one.
	auto clampKey = [lastKey](s32 key) { return key < 0 ? 0 : (key > lastKey ? lastKey : key); };
	s32 firstKey;
	s32 secondKey;
	f32 blend;
	if (startFrame == endFrame)
	{
		// A loop of one frame stands still: with both keys equal, the differences below are zero
		// and the blend factor has no effect.
		firstKey = secondKey = clampKey(frame >> 2);
		blend = 1.f;
	}
	else
	{
		firstKey = clampKey(frame >> 2);
		secondKey = (frame >> 2) + 1;
		// Past the loop's last key the blend heads back to its first key, which closes the loop
		// smoothly. In a loop from 0 to 159, frame 158 is key 39; key 40 lies beyond the end, so
		// key 39 blends halfway to key 0.
		if (static_cast<u32>(endFrame >> 2) < static_cast<u32>(secondKey))
			secondKey = startFrame >> 2;
		secondKey = clampKey(secondKey);
		blend = static_cast<f32>(frame & 3) * 0.25f;
	}

	const core::array<video::S3DVertex>& first = FrameList[firstKey];
	const core::array<video::S3DVertex>& second = FrameList[secondKey];
	video::S3DVertex* target = InterpolationBuffer->Vertices.pointer();
	// Key frames from one load hold the same number of vertices in the same order, so index i is
	// the same corner in both.
	const u32 count = core::min_(first.size(), InterpolationBuffer->Vertices.size());
	for (u32 i = 0; i < count; ++i)
	{
		// Only position and normal change between keys; texture coordinates and colours stay as
		// loadFile set them.
		target[i].Pos = first[i].Pos + (second[i].Pos - first[i].Pos) * blend;
		target[i].Normal = first[i].Normal + (second[i].Normal - first[i].Normal) * blend;
	}

	const core::aabbox3df& a = BoxList[firstKey];
	const core::aabbox3df& b = BoxList[secondKey];
	// Blending the box edges with the same weights as the vertices keeps each blended vertex
	// inside the box, without a pass over the vertices.
	const f32 keep = 1.f - blend;
	InterpolationBuffer->setBoundingBox(
	    core::aabbox3df(a.MinEdge * keep + b.MinEdge * blend, a.MaxEdge * keep + b.MaxEdge * blend));
	// Tells the renderer that the contents changed, so a copy held in hardware buffers gets
	// refreshed.
	InterpolationBuffer->setDirty(EBT_VERTEX_AND_INDEX);
}

// Gives the loop of a standard animation in quarter steps. An out-of-range type leaves the outputs
// untouched, so callers should set them beforehand.
void CAnimatedMeshMD2::getFrameLoop(EMD2_ANIMATION_TYPE type, s32& outBegin, s32& outEnd, s32& outFPS) const
{
	if (static_cast<u32>(type) >= EMAT_COUNT)
		return;
	outBegin = MD2AnimationTypeList[type].begin << 2;
	// Adding 3 includes the quarter steps that follow the last key. The entry {0, 39, 9} gives
	// frames 0 to 159 at 36 steps per second, which is still 9 keys per second.
	outEnd = (MD2AnimationTypeList[type].end << 2) + 3;
	outFPS = MD2AnimationTypeList[type].fps << 2;
}

// Searches the animations found in the loaded file. The first match wins if a name occurs in
// several separate runs; a null or unknown name returns false and leaves the outputs alone.
bool CAnimatedMeshMD2::getFrameLoop(const c8* name, s32& outBegin, s32& outEnd, s32& outFPS) const
{
	if (!name)
		return false;
	for (u32 i = 0; i < FrameData.size(); ++i)
		if (FrameData[i].name == name)
		{
			outBegin = FrameData[i].begin << 2;
			outEnd = (FrameData[i].end << 2) + 3;
			outFPS = FrameData[i].fps << 2;
			return true;
		}
	return false;
}

const c8* CAnimatedMeshMD2::getAnimationName(s32 index) const
{
	// The cast turns a negative index into a huge one, so a single comparison rejects both ends.
	if (static_cast<u32>(index) >= FrameData.size())
		return nullptr;
	// The pointer refers to a string held in FrameData, so it must not be kept across another
	// loadFile, which clears that list.
	return FrameData[static_cast<u32>(index)].name.c_str();
}

// Works in stages: header checks, texture coordinates and triangles, frame unpacking, then
// expansion into FrameList and the draw buffer. A file refused by the header or table checks
// leaves the members unchanged.
bool CAnimatedMeshMD2::loadFile(io::IReadFile* file)
{
	if (!file)
		return false;

	// Zeroed first so that a short file leaves the fields it lacks at 0; a missing frame count
	// then fails the numFrames test below.
	SMD2Header header = {};
	file->read(&header, sizeof(header));
	if (header.magic != MD2_MAGIC || header.version != MD2_VERSION)
	{
		os::Printer::log("MD2 Loader: Wrong file header", file->getFileName(), ELL_WARNING);
		return false;
	}

	// Counts and tables must describe what the file can hold: a frame record
	// fits the frame buffer and its vertices, the expanded corners fit 16-bit
	// indices, and no table reaches past the file's end.
	const long fileSize = file->getSize();
	// Each vertex takes 4 bytes after the 40-byte frame header, so 100 vertices need a frameSize
	// of at least 440. At least one frame is required because FrameList[0] is read further down.
	const bool sane =
	    header.numVertices >= 0 && header.numTriangles >= 0 && header.numTriangles <= MaxTriangles &&
	    header.frameSize >= 0 && header.frameSize <= MaxFrameSize &&
	    static_cast<s64>(header.numVertices) * 4 + MD2_FRAME_HEADER <= header.frameSize &&
	    header.numFrames >= 1 && tableFits(header.offsetTexcoords, header.numTexcoords, 4, fileSize) &&
	    tableFits(header.offsetTriangles, header.numTriangles, 12, fileSize) &&
	    tableFits(header.offsetFrames, header.numFrames, header.frameSize, fileSize);
	if (!sane)
	{
		os::Printer::log("MD2 Loader: Invalid counts or table offsets in file", file->getFileName(),
		                 ELL_ERROR);
		return false;
	}

	TriangleCount = header.numTriangles;
	// Frees the frames of an earlier load, so one object can load more than once.
	delete[] FrameList;
	FrameList = new core::array<video::S3DVertex>[header.numFrames];
	BoxList.clear();
	FrameData.clear();
	FrameCount = static_cast<u32>(header.numFrames);

	std::vector<s16> textureCoords(static_cast<size_t>(header.numTexcoords) * 2);
	file->seek(header.offsetTexcoords);
	// An empty table skips the read, since reading zero bytes would look like a failure.
	if (!textureCoords.empty() && file->read(textureCoords.data(), header.numTexcoords * 4) <= 0)
	{
		os::Printer::log("MD2 Loader: Error reading TextureCoords.", file->getFileName(), ELL_ERROR);
		return false;
	}

	std::vector<SMD2Triangle> triangles(static_cast<size_t>(header.numTriangles));
	file->seek(header.offsetTriangles);
	if (!triangles.empty() && file->read(triangles.data(), header.numTriangles * 12) <= 0)
	{
		os::Printer::log("MD2 Loader: Error reading triangles.", file->getFileName(), ELL_ERROR);
		return false;
	}
	// The expansion loop uses these indices without further tests, so each is checked here. With
	// 100 vertices, 0 to 99 pass and 100 is refused.
	for (const SMD2Triangle& triangle : triangles)
		for (u32 k = 0; k < 3; ++k)
			if (triangle.vertexIndices[k] >= header.numVertices ||
			    triangle.textureIndices[k] >= header.numTexcoords)
			{
				os::Printer::log("MD2 Loader: Triangle index out of range.", file->getFileName(), ELL_ERROR);
				return false;
			}

	const u32 vertexCount = static_cast<u32>(header.numVertices);
	// All frames share one block, with vertex v of frame f at f * vertexCount + v. With 100
	// vertices, vertex 5 of frame 2 is at 205.
	std::vector<core::vector3df> positions(static_cast<size_t>(vertexCount) * FrameCount);
	std::vector<core::vector3df> normals(positions.size());
	u8 buffer[MaxFrameSize];
	file->seek(header.offsetFrames);
	for (u32 f = 0; f < FrameCount; ++f)
	{
		// Clears the previous frame's bytes, so a short read cannot carry them over into this one.
		std::memset(buffer, 0, sizeof(buffer));
		// Reads the full record, including bytes after the last vertex, so the file position lands
		// on the next frame without a seek.
		file->read(buffer, static_cast<u32>(header.frameSize));

		f32 scale[3];
		f32 translate[3];
		std::memcpy(scale, buffer, sizeof(scale));
		std::memcpy(translate, buffer + 12, sizeof(translate));

		// The animation is named by the frame name's letters before its number;
		// consecutive frames of one name form one animation.
		const c8* frameName = reinterpret_cast<const c8*>(buffer + 24);
		if (frameName[0] != 0)
		{
			// The limit of 16 is needed because a name may fill its field without a terminating
			// zero. "run12" yields "run".
			u32 length = 0;
			while (length < 16 && frameName[length] != 0 &&
			       (frameName[length] < '0' || frameName[length] > '9'))
				++length;
			const core::stringc name(frameName, length);
			// Six frames run1 to run6 stored at 40 to 45 become one entry with begin 40 and end
			// 45. New entries get a speed of 7 keys per second.
			if (!FrameData.empty() && FrameData.getLast().name == name)
				++FrameData.getLast().end;
			else
				FrameData.push_back(SFrameData{name, static_cast<s32>(f), static_cast<s32>(f), 7});
		}

		core::aabbox3df box;
		for (u32 v = 0; v < vertexCount; ++v)
		{
			const u8* record = buffer + MD2_FRAME_HEADER + v * 4;
			// Coordinates are packed into one byte each and restored with the frame's own scale
			// and translation: byte 40 with scale 0.5 and translation -10 gives 10.
			const f32 x = translate[0] + static_cast<f32>(record[0]) * scale[0];
			const f32 y = translate[1] + static_cast<f32>(record[1]) * scale[1];
			const f32 z = translate[2] + static_cast<f32>(record[2]) * scale[2];
			core::vector3df& position = positions[f * vertexCount + v];
			// Swaps y and z, turning the file's upward z axis into y. The normals below need the
			// same swap to keep matching the surface.
			position.set(x, z, y);
			// The table has 162 entries; a larger index leaves the normal at its constructed value
			// instead of reading past the end.
			if (record[3] < 162)
			{
				const f32* n = Q2_VERTEX_NORMAL_TABLE[record[3]];
				normals[f * vertexCount + v].set(n[0], n[2], n[1]);
			}
			// The first vertex resets the box, so its initial contents do not widen it.
			if (v == 0)
				box.reset(position);
			else
				box.addInternalPoint(position);
		}
		BoxList.push_back(box);
	}

	// A zero skin size would make every coordinate infinite: take it as 1.
	const f32 du = 1.f / static_cast<f32>(header.skinWidth != 0 ? header.skinWidth : 1);
	const f32 dv = 1.f / static_cast<f32>(header.skinHeight != 0 ? header.skinHeight : 1);
	for (u32 f = 0; f < FrameCount; ++f)
	{
		core::array<video::S3DVertex>& vertices = FrameList[f];
		vertices.reallocate(static_cast<u32>(TriangleCount) * 3);
		for (const SMD2Triangle& triangle : triangles)
			for (u32 k = 0; k < 3; ++k)
			{
				// Selects this frame's copy of the vertex; the texture coordinate is shared by all
				// frames.
				const u32 v = f * vertexCount + triangle.vertexIndices[k];
				const s16* st = &textureCoords[static_cast<size_t>(triangle.textureIndices[k]) * 2];
				// Adding 0.5 aims at the centre of a texel: with a skin 256 wide, 127 becomes
				// 127.5 / 256, about 0.498.
				vertices.push_back(video::S3DVertex(positions[v], normals[v],
				                                    video::SColor(255, 255, 255, 255),
				                                    core::vector2df((static_cast<f32>(st[0]) + 0.5f) * du,
				                                                    (static_cast<f32>(st[1]) + 0.5f) * dv)));
			}
	}

	InterpolationBuffer->Indices.clear();
	InterpolationBuffer->Indices.reallocate(static_cast<u32>(TriangleCount) * 3);
	// Corners are already expanded in drawing order, so the indices simply count up. The
	// MaxTriangles check keeps them within 16 bits.
	for (u32 i = 0; i < static_cast<u32>(TriangleCount) * 3; ++i)
		InterpolationBuffer->Indices.push_back(static_cast<u16>(i));

	InterpolationBuffer->Vertices.clear();
	InterpolationBuffer->Vertices.reallocate(FrameList[0].size());
	// Positions and normals are placeholders until getMesh blends real ones in. Texture
	// coordinates can come from frame 0 because they are the same in each frame.
	for (u32 i = 0; i < FrameList[0].size(); ++i)
		InterpolationBuffer->Vertices.push_back(
		    video::S3DVertex(core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		                     video::SColor(255, 255, 255, 255), FrameList[0][i].TCoords));

	calculateBoundingBox();
	return true;
}

// Sets a starting box from one key frame, the second if there is one; getMesh later replaces it
// with a blended box. FrameList must be filled first.
void CAnimatedMeshMD2::calculateBoundingBox()
{
	// Starts as a point at the origin, so the origin stays enclosed: vertices with x from 1 to 5
	// give a box from 0 to 5.
	core::aabbox3df box(0, 0, 0, 0, 0, 0);
	if (FrameCount)
	{
		const core::array<video::S3DVertex>& frame = FrameList[FrameCount > 1 ? 1 : 0];
		for (u32 i = 0; i < frame.size(); ++i)
			box.addInternalPoint(frame[i].Pos);
	}
	InterpolationBuffer->setBoundingBox(box);
}
} // namespace zov::scene
