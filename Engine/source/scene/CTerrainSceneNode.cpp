/*
 * Turns a square height grid into a terrain that is drawn in patches of varying detail. The loaded
 * grid stays untransformed in Mesh, while RenderBuffer holds the same vertices in world space;
 * setters for position, rotation and scale recompute the second from the first. In each frame
 * OnRegisterSceneNode first gives the patches a level of detail, then writes the triangle indices
 * for the visible ones, and render draws just those indices. Both loaders end in finishLoad, and
 * an empty Mesh means that no terrain is loaded.
 */
#include "scene/CTerrainSceneNode.h"

#include "io/IAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/CDynamicMeshBuffer.h"
#include "scene/CTerrainTriangleSelector.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "scene/SViewFrustum.h"
#include "video/IImage.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstdio>

namespace zov::scene
{
namespace
{
// Largest grid side: each of the two vertex grids stays within 256 MiB, the
// limit the image readers put on a picture (a wide image gives a square grid).
constexpr s32 MAX_GRID_SIZE = 2470;

// The sizes are a power of two plus one, so a patch has 8, 16, 32, 64 or 128 quads per side and
// the power-of-two steps of the detail levels divide it evenly.
bool isPatchSize(s32 size)
{
	return size == 9 || size == 17 || size == 33 || size == 65 || size == 129;
}

// The number of levels is chosen so that the coarsest one still has two steps per side. A patch of
// 17 has 4 levels with the steps 1, 2, 4 and 8 over its 16 quads.
s32 lodLimit(s32 patchSize)
{
	switch (patchSize)
	{
	case 9:
		return 3;
	case 17:
		return 4;
	case 33:
		return 5;
	case 65:
		return 6;
	default:
		return 7;
	}
}

// The cast is unchecked and holds only for buffers created with EVT_2TCOORDS. Fetch the pointer
// again after the vertex buffer has been resized.
video::S3DVertex2TCoords* vertices2(IDynamicMeshBuffer* mb)
{
	return static_cast<video::S3DVertex2TCoords*>(mb->getVertexBuffer().getData());
}

// Corrects by one turn at most, which is enough for the angles computed here: -90 becomes 270. The
// second test must follow the first, because a tiny negative angle plus 360 can round to exactly
// 360, which then becomes 0.
f64 wrapTerrainDegrees(f64 a)
{
	if (a < 0.0)
		a += 360.0;
	if (a >= 360.0)
		a -= 360.0;
	return a;
}
} // namespace

CTerrainSceneNode::CTerrainSceneNode(io::IFileSystem* fs, s32 id, s32 maxLOD, s32 patchSize,
                                     const core::vector3df& position, const core::quaternion& rotation,
                                     const core::vector3df& scale)
    : ITerrainSceneNode(id, position, rotation, scale), TerrainPosition(position), TerrainRotation(rotation),
      TerrainScale(scale), TerrainCenter(0, 0, 0),
      TerrainBox(99999.9f, 99999.9f, 99999.9f, -99999.9f, -99999.9f, -99999.9f), RenderBuffer(nullptr),
      OldCameraPosition(-99999.9f, -99999.9f, -99999.9f), OldCameraRotation(-99999.9f, -99999.9f, -99999.9f),
      FileSystem(fs)
{
	// The patch size and level count are stored unchecked; prepareLoad tests the one and limits
	// the other when a height map is loaded.
	TerrainData.PatchSize = patchSize;
	TerrainData.CalcPatchSize = patchSize - 1;
	TerrainData.MaxLOD = maxLOD;
	if (FileSystem)
		FileSystem->grab();
	RenderBuffer = new CDynamicMeshBuffer(video::EVT_2TCOORDS, video::EIT_16BIT);
	setAutomaticCulling(EAC_OFF);
}

CTerrainSceneNode::~CTerrainSceneNode()
{
	// Must come before RenderBuffer is dropped, since clearMesh still empties its index buffer.
	clearMesh();
	delete[] TerrainData.Patches;
	if (FileSystem)
		FileSystem->drop();
	if (RenderBuffer)
		RenderBuffer->drop();
}

// Brings the node back to the state without terrain. The patch array stays allocated until
// createPatches or the destructor frees it, but with PatchCount at 0 the bounds checks and loops
// no longer reach it.
void CTerrainSceneNode::clearMesh()
{
	for (u32 i = 0; i < Mesh.MeshBuffers.size(); ++i)
		Mesh.MeshBuffers[i]->drop();
	Mesh.MeshBuffers.clear();
	// No grid, no patches: a failed load leaves nothing half of the old terrain.
	TerrainData.Size = 0;
	TerrainData.PatchCount = 0;
	RenderIndexCount = 0;
	if (RenderBuffer)
		RenderBuffer->getIndexBuffer().set_used(0);
}

// Sets TerrainData.Size, which smoothing, normals and patches rely on, so it must succeed before
// finishLoad runs. A side of 2 is the smallest that still forms a quad.
bool CTerrainSceneNode::prepareLoad(s32 gridSize)
{
	if (!isPatchSize(TerrainData.PatchSize))
	{
		os::Printer::log("Terrain patch size must be 9, 17, 33, 65 or 129.", ELL_ERROR);
		return false;
	}
	if (gridSize < 2 || gridSize > MAX_GRID_SIZE)
	{
		os::Printer::log("Heightmap size out of range.", ELL_ERROR);
		return false;
	}
	TerrainData.Size = gridSize;
	TerrainData.MaxLOD = core::min_(TerrainData.MaxLOD, lodLimit(TerrainData.PatchSize));
	return true;
}

// A null file leaves the present terrain in place, but after clearMesh any failure leaves the node
// empty. The image width gives the side of the grid. The scene manager must be set, because its
// driver decodes the image.
bool CTerrainSceneNode::loadHeightMap(io::IReadFile* file, video::SColor vertexColor, s32 smoothFactor)
{
	if (!file)
		return false;
	clearMesh();
	const u32 startTime = os::Timer::getRealTime();

	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	video::IImage* heightMap = driver ? driver->createImageFromFile(file) : nullptr;
	if (!heightMap)
	{
		os::Printer::log("Unable to load heightmap.", ELL_INFORMATION);
		return false;
	}
	HeightmapFile = file->getFileName() ? file->getFileName() : "";
	const s32 gridSize = heightMap->getDimension().Width;
	const s32 imageHeight = heightMap->getDimension().Height;
	if (!prepareLoad(gridSize))
	{
		heightMap->drop();
		return false;
	}

	const u32 n = static_cast<u32>(gridSize) * static_cast<u32>(gridSize);
	// A 255 by 255 grid has 65025 vertices and gets 16-bit indices; 256 by 256 has 65536 and needs
	// 32 bits. RenderBuffer must get the same type, as its indices address the same grid.
	const video::E_INDEX_TYPE indexType = n <= 65534 ? video::EIT_16BIT : video::EIT_32BIT;
	auto* mb = new CDynamicMeshBuffer(video::EVT_2TCOORDS, indexType);
	RenderBuffer->getIndexBuffer().setType(indexType);
	mb->getVertexBuffer().set_used(n);
	video::S3DVertex2TCoords* v = vertices2(mb);

	const f32 tdSize = 1.0f / static_cast<f32>(gridSize - 1);
	u32 index = 0;
	f32 fx = 0.f;
	// x is the outer loop, so vertex (x, z) has the index x * gridSize + z. The rest of the class
	// depends on this layout.
	for (s32 x = 0; x < gridSize; ++x)
	{
		f32 fz = 0.f;
		for (s32 z = 0; z < gridSize; ++z)
		{
			video::S3DVertex2TCoords& vertex = v[index++];
			// An image wider than tall has no pixels past its last row: black.
			f32 height = 0.f;
			if (z < imageHeight)
			{
				// Image columns are read from right to left, and the texture coordinate 1 - fx
				// runs the same way, so a texture with the layout of the height map lines up with
				// it.
				const video::SColor c =
				    heightMap->getPixel(static_cast<u32>(gridSize - 1 - x), static_cast<u32>(z));
				// Weighted brightness from 0 to 255; a pure green pixel of 200 gives a height of
				// 118.
				height = 0.3f * c.getRed() + 0.59f * c.getGreen() + 0.11f * c.getBlue();
			}
			vertex.Pos.set(static_cast<f32>(x), height, static_cast<f32>(z));
			vertex.Normal.set(0.0f, 1.0f, 0.0f);
			vertex.Color = vertexColor;
			vertex.TCoords.set(1.0f - fx, fz);
			vertex.TCoords2 = vertex.TCoords;
			fz += tdSize;
		}
		fx += tdSize;
	}
	heightMap->drop();
	finishLoad(mb, smoothFactor, startTime, true);
	return true;
}

// Reads a headerless square of samples from the file's current position, z running fastest. The
// side is the rounded-down root of the sample count: a 16-bit file of 132098 bytes holds 66049
// samples and gives 257. Samples beyond the square are not read.
bool CTerrainSceneNode::loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel, video::SColor vertexColor,
                                         s32 smoothFactor)
{
	if (!file)
		return false;
	clearMesh();
	const u32 startTime = os::Timer::getTime();

	const s32 bytesPerPixel = bitsPerPixel / 8;
	if (bytesPerPixel <= 0)
	{
		os::Printer::log("Heightmap RAW samples need at least 8 bits.", ELL_ERROR);
		return false;
	}
	const long fileSize = file->getSize();
	const f64 samples = fileSize > 0 ? static_cast<f64>(fileSize / bytesPerPixel) : 0.0;
	const f64 side = std::floor(std::sqrt(samples));
	// A side that is too large is cut to just above the limit, so the conversion to s32 stays in
	// range and prepareLoad still refuses it.
	if (!prepareLoad(side > MAX_GRID_SIZE ? MAX_GRID_SIZE + 1 : static_cast<s32>(side)))
		return false;
	const s32 gridSize = TerrainData.Size;

	const u32 n = static_cast<u32>(gridSize) * static_cast<u32>(gridSize);
	const video::E_INDEX_TYPE indexType = n <= 65534 ? video::EIT_16BIT : video::EIT_32BIT;
	auto* mb = new CDynamicMeshBuffer(video::EVT_2TCOORDS, indexType);
	RenderBuffer->getIndexBuffer().setType(indexType);
	mb->getVertexBuffer().reallocate(n);

	// Other sample widths, such as 24 bits, are not decoded and give a flat terrain at height 0.
	const bool readable = bytesPerPixel == 1 || bytesPerPixel == 2 || bytesPerPixel == 4;
	const f32 tdSize = 1.0f / static_cast<f32>(gridSize - 1);
	f32 fx = 0.f;
	for (s32 x = 0; x < gridSize; ++x)
	{
		f32 fz = 0.f;
		for (s32 z = 0; z < gridSize; ++z)
		{
			f32 height = 0.f;
			if (readable)
			{
				u8 bytes[4] = {0, 0, 0, 0};
				if (file->read(bytes, static_cast<u32>(bytesPerPixel)) != bytesPerPixel)
				{
					os::Printer::log("Error reading heightmap RAW file.", ELL_INFORMATION);
					mb->drop();
					// prepareLoad has already set the size, so it is taken back to match the empty
					// Mesh.
					TerrainData.Size = 0;
					return false;
				}
				// Unsigned little-endian samples.
				const u32 sample = static_cast<u32>(bytes[0]) | (static_cast<u32>(bytes[1]) << 8) |
				                   (static_cast<u32>(bytes[2]) << 16) | (static_cast<u32>(bytes[3]) << 24);
				height = static_cast<f32>(sample);
			}
			video::S3DVertex2TCoords vertex;
			vertex.Pos.set(static_cast<f32>(x), height, static_cast<f32>(z));
			vertex.Normal.set(0.0f, 1.0f, 0.0f);
			vertex.Color = vertexColor;
			vertex.TCoords.set(1.0f - fx, fz);
			vertex.TCoords2 = vertex.TCoords;
			mb->getVertexBuffer().push_back(vertex);
			fz += tdSize;
		}
		fx += tdSize;
	}
	finishLoad(mb, smoothFactor, startTime, false);
	return true;
}

// Shared end of both loaders; takes over the caller's reference to mb. The order matters: normals
// need the smoothed heights, and patch data needs both the world positions and the patches. The
// realTime flag must name the clock that startTime was taken from.
void CTerrainSceneNode::finishLoad(CDynamicMeshBuffer* mb, s32 smoothFactor, u32 startTime, bool realTime)
{
	smoothTerrain(mb, smoothFactor);
	calculateNormals(mb);
	Mesh.addMeshBuffer(mb);
	// The mesh holds its own reference, which keeps mb alive for the copy below.
	mb->drop();

	const s32 size = TerrainData.Size;
	const u32 n = static_cast<u32>(size) * static_cast<u32>(size);
	RenderBuffer->getVertexBuffer().set_used(n);
	const video::S3DVertex2TCoords* src = vertices2(mb);
	video::S3DVertex2TCoords* dst = vertices2(RenderBuffer);
	for (u32 i = 0; i < n; ++i)
	{
		dst[i].Pos = TerrainPosition + src[i].Pos * TerrainScale;
		dst[i].Normal = src[i].Normal;
		dst[i].Color = src[i].Color;
		dst[i].TCoords = src[i].TCoords;
	}

	calculateDistanceThresholds();
	createPatches();
	calculatePatchData();
	// At this point the vertices are scaled and moved but not yet rotated, so the pivot becomes
	// the centre of the unrotated terrain, replacing a pivot set earlier. setRotation then turns
	// the vertices around it.
	TerrainData.RotationPivot = TerrainCenter;
	setRotation(TerrainRotation);

	const u32 quads = static_cast<u32>(TerrainData.CalcPatchSize);
	const u32 patches = static_cast<u32>(TerrainData.PatchCount);
	// Makes room for every patch at full detail, because the per-frame code writes through a raw
	// pointer and never grows the buffer. A 257 grid with patches of 17 has 16 by 16 patches of
	// 256 quads, so 393216 indices.
	RenderBuffer->getIndexBuffer().set_used(patches * patches * quads * quads * 6);
	RenderBuffer->setDirty();

	const u32 endTime = realTime ? os::Timer::getRealTime() : os::Timer::getTime();
	c8 tmp[255];
	std::snprintf(tmp, sizeof(tmp), "Generated terrain data (%dx%d) in %.4f seconds", size, size,
	              static_cast<f64>(static_cast<f32>(endTime - startTime) / 1000.0f));
	os::Printer::log(tmp, ELL_INFORMATION);
}

void CTerrainSceneNode::createPatches()
{
	// Only whole patches count: a side of 256 with patches of 17 gives 255 / 16 = 15 patches,
	// which cover 240 of the 255 quads. A grid smaller than one patch gets none.
	TerrainData.PatchCount = (TerrainData.Size - 1) / TerrainData.CalcPatchSize;
	delete[] TerrainData.Patches;
	const s32 count = TerrainData.PatchCount * TerrainData.PatchCount;
	TerrainData.Patches = count > 0 ? new SPatch[static_cast<u32>(count)] : nullptr;
	for (s32 i = 0; i < count; ++i)
	{
		TerrainData.Patches[i].BoundingBox = core::aabbox3df(-1, -1, -1, 1, 1, 1);
		TerrainData.Patches[i].Center.set(0, 0, 0);
	}
}

// Replaces each inner height with the mean of its four neighbours, so 10, 20, 30 and 40 give 25
// whatever the vertex had before. It works in place: two of the neighbours already hold values
// from the current run. Border vertices keep their height, and a factor of 0 or less changes
// nothing.
void CTerrainSceneNode::smoothTerrain(IDynamicMeshBuffer* mb, s32 smoothFactor) const
{
	video::S3DVertex2TCoords* v = vertices2(mb);
	const s32 size = TerrainData.Size;
	for (s32 run = 0; run < smoothFactor; ++run)
	{
		for (s32 r = 1; r < size - 1; ++r)
		{
			for (s32 c = 1; c < size - 1; ++c)
			{
				const s32 i = r * size + c;
				v[i].Pos.Y = (v[i - 1].Pos.Y + v[i + 1].Pos.Y + v[i - size].Pos.Y + v[i + size].Pos.Y) / 4.0f;
			}
		}
	}
}

// Adds the unit normals of both triangles of a cell to all four of its corners, then normalizes
// the sums. Small and large triangles therefore weigh the same.
void CTerrainSceneNode::calculateNormals(IDynamicMeshBuffer* mb) const
{
	video::S3DVertex2TCoords* v = vertices2(mb);
	const s32 size = TerrainData.Size;
	core::array<core::vector3df> sums;
	sums.set_used(static_cast<u32>(size) * static_cast<u32>(size));
	for (u32 i = 0; i < sums.size(); ++i)
		sums[i].set(0, 0, 0);
	for (s32 r = 0; r + 1 < size; ++r)
	{
		for (s32 c = 0; c + 1 < size; ++c)
		{
			const s32 a = r * size + c;
			const s32 b = (r + 1) * size + c;
			const s32 d = (r + 1) * size + c + 1;
			const s32 e = r * size + c + 1;
			// Diagonal from (r, c) to (r + 1, c + 1); a flat cell faces +Y.
			core::vector3df n1 = (v[d].Pos - v[a].Pos).crossProduct(v[b].Pos - v[a].Pos);
			core::vector3df n2 = (v[e].Pos - v[a].Pos).crossProduct(v[d].Pos - v[a].Pos);
			n1.normalize();
			n2.normalize();
			const core::vector3df sum = n1 + n2;
			sums[static_cast<u32>(a)] += sum;
			sums[static_cast<u32>(b)] += sum;
			sums[static_cast<u32>(d)] += sum;
			sums[static_cast<u32>(e)] += sum;
		}
	}
	for (u32 i = 0; i < sums.size(); ++i)
	{
		if (size < 2)
			v[i].Normal.set(0, 1, 0);
		else
			v[i].Normal = sums[i].normalize();
	}
}

// Fills only the nine rotation elements; the other seven stay uninitialized and must not be read.
// The formulas expect a unit quaternion.
void CTerrainSceneNode::rotationMatrix(f32 m[16]) const
{
	const f32 X = TerrainRotation.X, Y = TerrainRotation.Y, Z = TerrainRotation.Z, W = TerrainRotation.W;
	m[0] = 1 - 2 * (Y * Y + Z * Z);
	m[1] = 2 * (X * Y + Z * W);
	m[2] = 2 * (X * Z - Y * W);
	m[4] = 2 * (X * Y - Z * W);
	m[5] = 1 - 2 * (X * X + Z * Z);
	m[6] = 2 * (Y * Z + X * W);
	m[8] = 2 * (X * Z + Y * W);
	m[9] = 2 * (Y * Z - X * W);
	m[10] = 1 - 2 * (X * X + Y * Y);
}

// Starts from the loaded grid each time, so repeated changes do not pile up rounding errors. Scale
// and translation come first, then the rotation around the pivot, which itself stays in place.
// Without a terrain it does nothing, and the stored transform is applied by the next load.
void CTerrainSceneNode::applyTransformation()
{
	if (!Mesh.getMeshBufferCount())
		return;
	f32 m[16];
	rotationMatrix(m);
	const video::S3DVertex2TCoords* src = vertices2(static_cast<IDynamicMeshBuffer*>(Mesh.getMeshBuffer(0)));
	video::S3DVertex2TCoords* dst = vertices2(RenderBuffer);
	const u32 n = RenderBuffer->getVertexCount();
	const core::vector3df& pivot = TerrainData.RotationPivot;
	for (u32 i = 0; i < n; ++i)
	{
		core::vector3df p = TerrainPosition + src[i].Pos * TerrainScale - pivot;
		dst[i].Pos.set(p.X * m[0] + p.Y * m[1] + p.Z * m[2], p.X * m[4] + p.Y * m[5] + p.Z * m[6],
		               p.X * m[8] + p.Y * m[9] + p.Z * m[10]);
		dst[i].Pos += pivot;
	}
	// Thresholds depend on the scale and patch boxes on the new vertices, so both are refreshed
	// here.
	calculateDistanceThresholds();
	calculatePatchData();
	RenderBuffer->setDirty(EBT_VERTEX);
}

// Rebuilds the patch boxes, centres and neighbour links from the world-space vertices and resets
// each patch to full detail. Top and Bottom are the neighbours along x, Left and Right those along
// z, with null at the edge of the terrain.
void CTerrainSceneNode::calculatePatchData()
{
	TerrainBox = core::aabbox3df(999999.9f, 999999.9f, 999999.9f, -999999.9f, -999999.9f, -999999.9f);
	const s32 count = TerrainData.PatchCount;
	const s32 quads = TerrainData.CalcPatchSize;
	const s32 size = TerrainData.Size;
	const video::S3DVertex2TCoords* v = vertices2(RenderBuffer);
	for (s32 x = 0; x < count; ++x)
	{
		for (s32 z = 0; z < count; ++z)
		{
			SPatch& p = TerrainData.Patches[x * count + z];
			p.CurrentLOD = 0;
			// The box starts inside out, so the first point added sets both corners.
			p.BoundingBox =
			    core::aabbox3df(999999.9f, 999999.9f, 999999.9f, -999999.9f, -999999.9f, -999999.9f);
			// The upper bound is inclusive because adjacent patches share their border vertices.
			for (s32 xx = x * quads; xx <= (x + 1) * quads; ++xx)
				for (s32 zz = z * quads; zz <= (z + 1) * quads; ++zz)
					p.BoundingBox.addInternalPoint(v[xx * size + zz].Pos);
			TerrainBox.addInternalBox(p.BoundingBox);
			p.Center = p.BoundingBox.getCenter();
			p.Top = x > 0 ? &TerrainData.Patches[(x - 1) * count + z] : nullptr;
			p.Bottom = x < count - 1 ? &TerrainData.Patches[(x + 1) * count + z] : nullptr;
			p.Left = z > 0 ? &TerrainData.Patches[x * count + z - 1] : nullptr;
			p.Right = z < count - 1 ? &TerrainData.Patches[x * count + z + 1] : nullptr;
		}
	}
	TerrainCenter = TerrainBox.getCenter();
	if (PivotIsCenter)
		TerrainData.RotationPivot = TerrainCenter;
}

void CTerrainSceneNode::setPosition(const core::vector3df& newpos)
{
	TerrainPosition = newpos;
	applyTransformation();
	// The patches have just lost their levels, so the next OnRegisterSceneNode must work them out
	// again even if the camera stands still.
	ForceRecalculation = true;
}

void CTerrainSceneNode::setRotation(const core::quaternion& rotation)
{
	TerrainRotation = rotation;
	applyTransformation();
	ForceRecalculation = true;
}

void CTerrainSceneNode::setScale(const core::vector3df& scale)
{
	TerrainScale = scale;
	applyTransformation();
	ForceRecalculation = true;
}

// Only stores the pivot; the vertices follow with the next change of position, rotation or scale.
// Clearing PivotIsCenter keeps calculatePatchData from putting the centre back.
void CTerrainSceneNode::setRotationPivot(const core::vector3df& pivot)
{
	TerrainData.RotationPivot = pivot;
	PivotIsCenter = false;
}

// Hands out the material of the loaded mesh, which is the one render uses, not that of
// RenderBuffer. Null when no terrain is loaded or the index is too high.
video::SMaterial* CTerrainSceneNode::getMaterial(u32 i)
{
	if (i >= Mesh.getMeshBufferCount())
		return nullptr;
	return &Mesh.getMeshBuffer(i)->getMaterial();
}

u32 CTerrainSceneNode::getMaterialCount() const
{
	return Mesh.getMeshBufferCount();
}

IMeshBuffer* CTerrainSceneNode::getRenderBuffer()
{
	return RenderBuffer;
}

// Patch numbers outside the grid give the box of the whole terrain.
const core::aabbox3df& CTerrainSceneNode::getBoundingBox(s32 patchX, s32 patchZ) const
{
	if (patchX < 0 || patchZ < 0 || patchX >= TerrainData.PatchCount || patchZ >= TerrainData.PatchCount)
		return TerrainBox;
	return TerrainData.Patches[patchX * TerrainData.PatchCount + patchZ].BoundingBox;
}

// A level of -1 hides the patch. The value shows in the next frame, as indices are rewritten each
// time, but lasts only until preRenderLODCalculations assigns levels again.
void CTerrainSceneNode::setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD)
{
	if (patchX < 0 || patchZ < 0 || patchX >= TerrainData.PatchCount || patchZ >= TerrainData.PatchCount)
		return;
	if (LOD < -1 || LOD >= TerrainData.MaxLOD)
		return;
	TerrainData.Patches[patchX * TerrainData.PatchCount + patchZ].CurrentLOD = LOD;
}

s32 CTerrainSceneNode::getCurrentLODOfPatches(core::array<s32>& LODs) const
{
	const s32 count = TerrainData.PatchCount * TerrainData.PatchCount;
	LODs.clear();
	for (s32 i = 0; i < count; ++i)
		LODs.push_back(TerrainData.Patches[i].CurrentLOD);
	return count;
}

void CTerrainSceneNode::calculateDistanceThresholds()
{
	if (OverrideDistanceThreshold)
		return;
	TerrainData.LODDistanceThreshold.clear();
	const f32 size = static_cast<f32>(TerrainData.PatchSize) * static_cast<f32>(TerrainData.PatchSize) *
	                 TerrainScale.X * TerrainScale.Z;
	for (s32 i = 0; i < TerrainData.MaxLOD; ++i)
	{
		// The factors run 1, 2, 4, 5, 7 and so on. They are squared because they are compared with
		// squared distances: patches of 17 at scale 1 give 289, 1156, 4624 and 7225, that is 17,
		// 34, 68 and 85 units.
		const f64 factor = static_cast<f64>(i + 1 + i / 2);
		TerrainData.LODDistanceThreshold.push_back(factor * factor * static_cast<f64>(size));
	}
}

bool CTerrainSceneNode::overrideLODDistance(s32 LOD, f64 newDistance)
{
	// Set even when LOD is then refused; from here on the thresholds no longer follow the scale.
	OverrideDistanceThreshold = true;
	if (LOD < 0 || LOD > TerrainData.MaxLOD - 1 ||
	    static_cast<u32>(LOD) >= TerrainData.LODDistanceThreshold.size())
		return false;
	TerrainData.LODDistanceThreshold[static_cast<u32>(LOD)] = newDistance * newDistance;
	return true;
}

void CTerrainSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible || !SceneManager || !SceneManager->getActiveCamera())
		return;
	if (!Mesh.getMeshBufferCount())
		return;
	// Levels must be known before indices are written. The early returns above keep
	// ForceRecalculation set, so a change made while the node is hidden takes effect once it is
	// shown.
	preRenderLODCalculations();
	preRenderIndicesCalculations();
	ISceneNode::OnRegisterSceneNode();
	ForceRecalculation = false;
}

void CTerrainSceneNode::preRenderLODCalculations()
{
	ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
	if (!camera)
		return;
	// Registered before the test for a still camera, which may return early; otherwise the terrain
	// would vanish whenever the camera rests.
	SceneManager->registerNodeForRendering(this, &Mesh.getMeshBuffer(0)->getMaterial(),
	                                       reinterpret_cast<void*>(1), ERP_AUTOMATIC, nullptr, 0x7fffffff);

	const core::vector3df cameraPosition = camera->getAbsolutePosition();
	const core::vector3df d = camera->getTarget() - cameraPosition;
	const f64 radToDeg = 180.0 / 3.14159265358979323846;
	const f32 yaw = static_cast<f32>(
	    wrapTerrainDegrees(std::atan2(static_cast<f64>(d.X), static_cast<f64>(d.Z)) * radToDeg));
	// A level view gives 0, straight down 90 and straight up 270.
	const f32 pitch = static_cast<f32>(
	    wrapTerrainDegrees(std::atan2(std::sqrt(static_cast<f64>(d.X) * d.X + static_cast<f64>(d.Z) * d.Z),
	                                  static_cast<f64>(d.Y)) *
	                           radToDeg -
	                       90.0));
	const f32 fov = camera->getFOV();

	if (!ForceRecalculation)
	{
		// The old values date from the last recalculation, not the last frame, so slow movement
		// adds up until it passes a limit. A step across 0 and 360 degrees looks large and merely
		// causes one more recalculation.
		if (std::fabs(pitch - OldCameraRotation.X) < CameraRotationDelta &&
		    std::fabs(yaw - OldCameraRotation.Y) < CameraRotationDelta &&
		    std::fabs(cameraPosition.X - OldCameraPosition.X) < CameraMovementDelta &&
		    std::fabs(cameraPosition.Y - OldCameraPosition.Y) < CameraMovementDelta &&
		    std::fabs(cameraPosition.Z - OldCameraPosition.Z) < CameraMovementDelta &&
		    std::fabs(fov - OldCameraFOV) < CameraFOVDelta)
			return;
	}
	OldCameraPosition = cameraPosition;
	OldCameraRotation.set(pitch, yaw, 0);
	OldCameraFOV = fov;

	const core::aabbox3df& frustumBox = camera->getViewFrustum()->getBoundingBox();
	const s32 count = TerrainData.PatchCount * TerrainData.PatchCount;
	// The threshold table can be shorter than MaxLOD, for example when overrideLODDistance was
	// called before the first load.
	const s32 levels =
	    core::min_(TerrainData.MaxLOD, static_cast<s32>(TerrainData.LODDistanceThreshold.size()));
	for (s32 j = 0; j < count; ++j)
	{
		SPatch& p = TerrainData.Patches[j];
		// The test uses the box around the frustum, so some patches just outside the view are
		// kept.
		if (!frustumBox.intersectsWithBox(p.BoundingBox))
		{
			p.CurrentLOD = -1;
			continue;
		}
		if (TerrainData.MaxLOD < 1)
			continue;
		const f64 distance = static_cast<f64>(cameraPosition.getDistanceFromSQ(p.Center));
		p.CurrentLOD = 0;
		// Goes from the coarsest level down and takes the first threshold reached. With the limits
		// 289, 1156, 4624 and 7225, a patch 50 units away has 2500 and gets level 1.
		for (s32 i = levels - 1; i >= 0; --i)
		{
			if (distance >= TerrainData.LODDistanceThreshold[static_cast<u32>(i)])
			{
				p.CurrentLOD = i;
				break;
			}
		}
	}
}

// Maps a vertex within a patch to its index in the whole grid, where vZ and PatchZ count rows
// along x and vX and PatchX count columns along z. On a border with a coarser neighbour the vertex
// snaps to one the neighbour also uses, which closes cracks. Next to a level 2 patch with step 4,
// vX = 7 becomes 4. Only the finer side adapts, and a hidden neighbour at -1 has no effect.
u32 CTerrainSceneNode::getIndex(s32 PatchX, s32 PatchZ, s32 PatchIndex, u32 vX, u32 vZ) const
{
	const SPatch& p = TerrainData.Patches[PatchIndex];
	const u32 quads = static_cast<u32>(TerrainData.CalcPatchSize);
	if (vZ == 0)
	{
		if (p.Top && p.Top->CurrentLOD > p.CurrentLOD)
			vX -= vX % (1u << p.Top->CurrentLOD);
	}
	else if (vZ == quads)
	{
		if (p.Bottom && p.Bottom->CurrentLOD > p.CurrentLOD)
			vX -= vX % (1u << p.Bottom->CurrentLOD);
	}
	if (vX == 0)
	{
		if (p.Left && p.Left->CurrentLOD > p.CurrentLOD)
			vZ -= vZ % (1u << p.Left->CurrentLOD);
	}
	else if (vX == quads)
	{
		if (p.Right && p.Right->CurrentLOD > p.CurrentLOD)
			vZ -= vZ % (1u << p.Right->CurrentLOD);
	}
	if (vZ >= static_cast<u32>(TerrainData.PatchSize))
		vZ = quads;
	if (vX >= static_cast<u32>(TerrainData.PatchSize))
		vX = quads;
	// With a side of 257 and 16 quads per patch, PatchX 2, PatchZ 1, vX 3 and vZ 5 give row 21 and
	// column 35, so 21 * 257 + 35 = 5432.
	return (vZ + quads * static_cast<u32>(PatchZ)) * static_cast<u32>(TerrainData.Size) + vX +
	       quads * static_cast<u32>(PatchX);
}

// Passes six indices per cell to out, with a cell spanning 1 << LOD quads; a patch of 17 at level
// 2 has 4 by 4 cells and 96 indices. LOD must not be negative, which the callers ensure. The
// snapping in getIndex looks at the CurrentLOD of the patches, not at the LOD given here.
template <class F>
void CTerrainSceneNode::forEachPatchIndex(s32 patchRow, s32 patchColumn, s32 LOD, F&& out) const
{
	const s32 index = patchRow * TerrainData.PatchCount + patchColumn;
	const u32 step = 1u << LOD;
	const u32 quads = static_cast<u32>(TerrainData.CalcPatchSize);
	for (u32 z = 0; z < quads; z += step)
	{
		for (u32 x = 0; x < quads; x += step)
		{
			const u32 i11 = getIndex(patchColumn, patchRow, index, x, z);
			const u32 i21 = getIndex(patchColumn, patchRow, index, x + step, z);
			const u32 i22 = getIndex(patchColumn, patchRow, index, x + step, z + step);
			const u32 i12 = getIndex(patchColumn, patchRow, index, x, z + step);
			out(i12);
			out(i11);
			out(i22);
			out(i22);
			out(i11);
			out(i21);
		}
	}
}

// T must match the type of the index buffer. RenderIndexCount starts again at 0 and ends as the
// number of indices render may draw; whatever lies behind it is left over from earlier frames.
template <class T>
void CTerrainSceneNode::preRenderIndicesCalculationsDirect(T* indices)
{
	RenderIndexCount = 0;
	const s32 count = TerrainData.PatchCount;
	for (s32 i = 0; i < count; ++i)
	{
		for (s32 j = 0; j < count; ++j)
		{
			const s32 lod = TerrainData.Patches[i * count + j].CurrentLOD;
			if (lod < 0)
				continue;
			forEachPatchIndex(i, j, lod, [&](u32 v) { indices[RenderIndexCount++] = static_cast<T>(v); });
		}
	}
	RenderBuffer->setDirty(EBT_INDEX);
	// The cast is unchecked, so with DynamicSelectorUpdate on the selector has to be a
	// CTerrainTriangleSelector.
	if (DynamicSelectorUpdate && TriangleSelector)
		static_cast<CTerrainTriangleSelector*>(TriangleSelector)->setTriangleData(this, -1);
}

void CTerrainSceneNode::preRenderIndicesCalculations()
{
	IIndexBuffer& ib = RenderBuffer->getIndexBuffer();
	switch (ib.getType())
	{
	case video::EIT_16BIT:
		preRenderIndicesCalculationsDirect<u16>(static_cast<u16*>(ib.pointer()));
		break;
	case video::EIT_32BIT:
		preRenderIndicesCalculationsDirect<u32>(static_cast<u32*>(ib.pointer()));
		break;
	default:
		break;
	}
}

void CTerrainSceneNode::render(void* renderData)
{
	if (!IsVisible || !SceneManager || !SceneManager->getActiveCamera() || !Mesh.getMeshBufferCount())
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	if (!driver)
		return;
	// RenderBuffer already holds world positions, so the node's transform must not be applied a
	// second time.
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	if (!renderData)
		return;
	driver->setMaterial(Mesh.getMeshBuffer(0)->getMaterial());
	IIndexBuffer& ib = RenderBuffer->getIndexBuffer();
	const u32 full = ib.size();
	// Shortens the buffer to the indices written for this frame while it is drawn. The full size
	// has to come back afterwards, since the next frame writes into it without resizing.
	ib.set_used(static_cast<u32>(RenderIndexCount));
	driver->drawMeshBuffer(RenderBuffer);
	ib.set_used(full);
}

// Returns the number of indices written, -1 for a patch or level out of range, or -2 when LOD is
// -1 and the patch is hidden. The array is made larger than needed, so only the first returned
// count of entries is valid: a patch of 17 at level 0 fills 1536 of 1734.
s32 CTerrainSceneNode::getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ, s32 LOD)
{
	if (patchX < 0 || patchX > TerrainData.PatchCount - 1 || patchZ < 0 ||
	    patchZ > TerrainData.PatchCount - 1)
		return -1;
	if (LOD < -1 || LOD > TerrainData.MaxLOD - 1)
		return -1;

	const s32 count = TerrainData.PatchCount * TerrainData.PatchCount;
	core::array<s32> cLODs;
	bool setLODs = false;
	if (LOD == -1)
		LOD = TerrainData.Patches[patchX * TerrainData.PatchCount + patchZ].CurrentLOD;
	else
	{
		// For an explicit level all patches briefly take that level, so that no border snaps to a
		// neighbour. The old levels are put back before returning; the -2 exit cannot skip this,
		// because an explicit level is never negative here.
		getCurrentLODOfPatches(cLODs);
		for (s32 i = 0; i < count; ++i)
			TerrainData.Patches[i].CurrentLOD = LOD;
		setLODs = true;
	}
	if (LOD < 0)
		return -2;

	const u32 room = static_cast<u32>(TerrainData.PatchSize) * static_cast<u32>(TerrainData.PatchSize) * 6;
	indices.set_used(room);
	s32 rv = 0;
	forEachPatchIndex(patchX, patchZ, LOD, [&](u32 v) { indices[static_cast<u32>(rv++)] = v; });

	if (setLODs)
		for (s32 i = 0; i < count; ++i)
			TerrainData.Patches[i].CurrentLOD = cLODs[static_cast<u32>(i)];
	return rv;
}

// Copies the loaded grid, not RenderBuffer, so the vertices come without position, rotation or
// scale. Hidden patches are included as well.
void CTerrainSceneNode::getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD) const
{
	if (!Mesh.getMeshBufferCount())
		return;
	LOD = core::clamp(LOD, 0, TerrainData.MaxLOD - 1);
	// With MaxLOD at 0 the upper bound of the clamp is -1, so the level is raised to 0 for the
	// shift in forEachPatchIndex.
	if (LOD < 0)
		LOD = 0;
	const auto* loaded = static_cast<const IDynamicMeshBuffer*>(Mesh.getMeshBuffer(0));
	const u32 numVertices = loaded->getVertexCount();
	IVertexBuffer& vb = mb.getVertexBuffer();
	vb.reallocate(numVertices + vb.size());
	const video::S3DVertex2TCoords* src =
	    static_cast<const video::S3DVertex2TCoords*>(loaded->getVertexBuffer().getData());
	for (u32 n = 0; n < numVertices; ++n)
	{
		// The caller's buffer gets whole vertices of its own kind.
		switch (vb.getType())
		{
		case video::EVT_2TCOORDS:
			vb.push_back(src[n]);
			break;
		case video::EVT_TANGENTS:
		{
			video::S3DVertexTangents t;
			static_cast<video::S3DVertex&>(t) = src[n];
			vb.push_back(t);
			break;
		}
		default:
			vb.push_back(static_cast<const video::S3DVertex&>(src[n]));
			break;
		}
	}
	// Set before the indices are added, so that values above 65535 fit when the grid needs them.
	mb.getIndexBuffer().setType(RenderBuffer->getIndexBuffer().getType());
	const s32 count = TerrainData.PatchCount;
	for (s32 i = 0; i < count; ++i)
		for (s32 j = 0; j < count; ++j)
			forEachPatchIndex(i, j, LOD, [&](u32 v) { mb.getIndexBuffer().push_back(v); });
}

// Gives the height before scale and position. Both r and c must lie between 0 and Size - 1, and a
// terrain must be loaded.
f32 CTerrainSceneNode::loadedHeight(s32 r, s32 c) const
{
	const IMeshBuffer* mb = Mesh.getMeshBuffer(0);
	return mb->getPosition(static_cast<u32>(r * TerrainData.Size + c)).Y;
}

// Returns 0 without a terrain and -999999.9 outside the grid. Without rotation, x = 107 with
// position 100 and scale 2 gives gx = 3.5, so row 3 and dx = 0.5.
f32 CTerrainSceneNode::getHeight(f32 x, f32 z) const
{
	if (!Mesh.getMeshBufferCount())
		return 0;
	f32 m[16];
	rotationMatrix(m);
	const f32 gx = (x * m[0] + z * m[8] - TerrainPosition.X) / TerrainScale.X;
	const f32 gz = (x * m[2] + z * m[10] - TerrainPosition.Z) / TerrainScale.Z;
	const f32 fR = std::floor(gx);
	const f32 fC = std::floor(gz);
	// Written as a negated test so that NaN counts as outside. The limit is Size - 2 because the
	// next row and column are read too.
	if (!(fR >= 0.f && fC >= 0.f && fR <= static_cast<f32>(TerrainData.Size - 2) &&
	      fC <= static_cast<f32>(TerrainData.Size - 2)))
		return -999999.9f;
	const s32 R = static_cast<s32>(fR);
	const s32 C = static_cast<s32>(fC);
	const f32 dx = gx - fR;
	const f32 dz = gz - fC;
	const f32 a = loadedHeight(R, C);
	const f32 d = loadedHeight(R + 1, C + 1);
	f32 height;
	// The cell is split along the same diagonal as in calculateNormals and the drawn triangles.
	// With a = 10, b = 20, d = 40, dx = 0.5 and dz = 0.25 the height is 10 + 5 + 5 = 20.
	if (dx > dz)
	{
		const f32 b = loadedHeight(R + 1, C);
		height = a + (d - b) * dz + (b - a) * dx;
	}
	else
	{
		const f32 b = loadedHeight(R, C + 1);
		height = a + (d - b) * dx + (b - a) * dz;
	}
	return TerrainPosition.Y + height * TerrainScale.Y;
}

// Sets how often each texture repeats across the terrain: 8 on a side of 257 steps by 8 / 256 per
// vertex. The scales are stored even without a terrain, and only RenderBuffer changes. A second
// resolution of 0 makes the second set follow the first.
void CTerrainSceneNode::scaleTexture(f32 resolution, f32 resolution2)
{
	TCoordScale1 = resolution;
	TCoordScale2 = resolution2;
	const s32 size = TerrainData.Size;
	if (size < 2 || RenderBuffer->getVertexCount() < static_cast<u32>(size) * static_cast<u32>(size))
		return;
	const f32 resBySize = resolution / static_cast<f32>(size - 1);
	const f32 res2BySize = resolution2 / static_cast<f32>(size - 1);
	const bool two = RenderBuffer->getVertexType() == video::EVT_2TCOORDS;
	video::S3DVertex2TCoords* v2 = vertices2(RenderBuffer);
	u32 index = 0;
	f32 xval = 0.f;
	f32 x2val = 0.f;
	for (s32 x = 0; x < size; ++x)
	{
		f32 zval = 0.f;
		f32 z2val = 0.f;
		for (s32 z = 0; z < size; ++z)
		{
			video::S3DVertex& v = RenderBuffer->getVertexBuffer()[index];
			v.TCoords.set(1.f - xval, zval);
			if (two)
			{
				if (resolution2 == 0)
					v2[index].TCoords2 = v.TCoords;
				else
					v2[index].TCoords2.set(1.f - x2val, z2val);
			}
			++index;
			zval += resBySize;
			z2val += res2BySize;
		}
		xval += resBySize;
		x2val += res2BySize;
	}
	RenderBuffer->setDirty(EBT_VERTEX);
}

// Stores the file name and texture scales, not the heights; out must not be null.
void CTerrainSceneNode::serializeAttributes(io::IAttributes* out,
                                            io::SAttributeReadWriteOptions* options) const
{
	ISceneNode::serializeAttributes(out, options);
	out->addString("Heightmap", HeightmapFile.c_str());
	out->addFloat("TextureScale1", TCoordScale1);
	out->addFloat("TextureScale2", TCoordScale2);
}

void CTerrainSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	const core::stringc newHeightmap = in->getAttributeAsString("Heightmap");
	f32 tcoordScale1 = in->getAttributeAsFloat("TextureScale1");
	f32 tcoordScale2 = in->getAttributeAsFloat("TextureScale2");

	// Loading has to precede the scaling below, because it writes fresh texture coordinates from 0
	// to 1. An empty or unchanged name keeps the present grid.
	if (newHeightmap.size() != 0 && newHeightmap != HeightmapFile)
	{
		io::IReadFile* file = FileSystem ? FileSystem->createAndOpenFile(newHeightmap.c_str()) : nullptr;
		if (file)
		{
			loadHeightMap(file, video::SColor(255, 255, 255, 255), 0);
			file->drop();
		}
		else
			os::Printer::log("could not open heightmap", newHeightmap.c_str(), ELL_INFORMATION);
	}
	if (core::equals(tcoordScale1, 0.f, 0.000001f))
		tcoordScale1 = 1.0f;
	if (core::equals(tcoordScale2, 0.f, 0.000001f))
		tcoordScale2 = 1.0f;
	if (!core::equals(tcoordScale1, TCoordScale1, 0.000001f) ||
	    !core::equals(tcoordScale2, TCoordScale2, 0.000001f))
		scaleTexture(tcoordScale1, tcoordScale2);

	ISceneNode::deserializeAttributes(in, options);
}

ISceneNode* CTerrainSceneNode::clone()
{
	auto* nb = new CTerrainSceneNode(FileSystem, ID, 4, ETPS_17, getPosition(), getRotation(), getScale());
	nb->cloneMembers(this);
	// Loading needs a video driver: the clone borrows this node's manager for it.
	if (HeightmapFile.size() && FileSystem)
	{
		if (io::IReadFile* file = FileSystem->createAndOpenFile(HeightmapFile.c_str()))
		{
			nb->SceneManager = SceneManager;
			nb->loadHeightMap(file, video::SColor(255, 255, 255, 255), 0);
			nb->SceneManager = nullptr;
			file->drop();
		}
	}
	// Runs after the load, which would overwrite the scaled coordinates.
	nb->scaleTexture(TCoordScale1, TCoordScale2);
	// Materials live in the buffers that loading creates, so they are copied last. Both counts are
	// checked because the clone's load may have failed.
	for (u32 m = 0; m < Mesh.getMeshBufferCount() && m < nb->Mesh.getMeshBufferCount(); ++m)
		nb->Mesh.getMeshBuffer(m)->getMaterial() = Mesh.getMeshBuffer(m)->getMaterial();
	nb->RenderBuffer->getMaterial() = RenderBuffer->getMaterial();
	return nb;
}
} // namespace zov::scene
