/*
 * Builds meshes from numbers or images: spheres, cylinders, cones, arrows, hill planes and
 * terrains. A shape first limits or rejects its counts so that vertices fit 16-bit indices, then
 * fills a buffer with vertices and triangles, sets the buffer's box and wraps it in a mesh. The
 * arrow is assembled from a cylinder and a cone, and the terrain splits its height map into
 * several buffers. The returned mesh belongs to the caller, and the hill plane and terrain
 * builders can return null.
 */
#include "scene/CGeometryCreator.h"

#include "core/zovString.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/CMeshBuffer.h"
#include "scene/SMesh.h"
#include "video/IImage.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zov::scene
{
namespace
{
// Single-precision pi as the shapes are specified with.
constexpr f32 SHAPE_PI = 3.1415927f;
// Vertices addressable by 16-bit indices.
constexpr u64 MAX_CREATED_VERTICES = 65536;

// Works on its own copy, so a position can be passed in without being changed.
core::vector3df normalised(core::vector3df v)
{
	return v.normalize();
}

// Every triangle's face normal to its three vertices; the last one wins.
void setFaceNormals(SMeshBuffer* buffer)
{
	// Rounding down to a multiple of three ignores an incomplete last triangle and gives 0 for an
	// empty buffer. The triangles must be in place before this runs.
	const u32 n = buffer->Indices.size() - buffer->Indices.size() % 3;
	for (u32 i = 0; i < n; i += 3)
	{
		video::S3DVertex& a = buffer->Vertices[buffer->Indices[i]];
		video::S3DVertex& b = buffer->Vertices[buffer->Indices[i + 1]];
		video::S3DVertex& c = buffer->Vertices[buffer->Indices[i + 2]];
		const core::vector3df normal = normalised((b.Pos - a.Pos).crossProduct(c.Pos - a.Pos));
		a.Normal = normal;
		b.Normal = normal;
		c.Normal = normal;
	}
}

// The narrowing to 16 bits loses nothing as long as the caller has capped its vertex count at
// 65536.
void addTriangle(SMeshBuffer* buffer, u32 a, u32 b, u32 c)
{
	buffer->Indices.push_back(static_cast<u16>(a));
	buffer->Indices.push_back(static_cast<u16>(b));
	buffer->Indices.push_back(static_cast<u16>(c));
}

// Takes over the caller's creation reference: after the drop the mesh alone keeps the buffer
// alive. Callers set the buffer's box beforehand, so the mesh box can be computed here.
SMesh* meshOf(SMeshBuffer* buffer)
{
	SMesh* mesh = new (EMH_DEFAULT) SMesh();
	mesh->addMeshBuffer(buffer);
	buffer->drop();
	mesh->recalculateBoundingBox();
	return mesh;
}
} // namespace

// Places Y rings of X + 1 vertices below the top pole, followed by one vertex for each pole. The
// extra vertex per ring repeats the first position with u = 1, so the texture does not run
// backwards across the seam. With 16 by 16 this makes 17 * 16 + 2 = 274 vertices and 1536 indices.
SMesh* CGeometryCreator::createSphereMesh(f32 radius, u32 polyCountX, u32 polyCountY)
{
	s64 x = std::max<u32>(polyCountX, 2);
	s64 y = std::max<u32>(polyCountY, 2);
	// Counts near 2^32 (negative counts read from files) square past s64.
	if (static_cast<u64>(x) * static_cast<u64>(y) > 32767)
	{
		// The larger count is cut. For 200 by 200 the product 40000 is too large, so y becomes
		// 32767 / 201 = 163, which gives 201 * 163 + 2 = 32765 vertices.
		if (x > y)
			x = 32767 / y - 1;
		else
			y = 32767 / (x + 1);
	}
	// Very uneven counts would leave fewer than 2 segments (or wrap): keep
	// 2 and cut the other count so the vertices still fit 16-bit indices.
	if (x < 2)
	{
		// Example: 100000 by 50000 first gives x = 0 - 1 = -1. With x back at 2, y is cut to 32767
		// / 3 = 10922.
		x = 2;
		y = std::min<s64>(y, 32767 / (x + 1));
	}
	if (y < 2)
	{
		y = 2;
		// Example: 40000 by 40000 first gives y = 0. With y back at 2, x is cut to 16383 - 1 =
		// 16382.
		x = std::min<s64>(x, 32767 / y - 1);
	}
	const u32 X = static_cast<u32>(x);
	const u32 Y = static_cast<u32>(y);
	const u32 pitch = X + 1;

	SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
	buffer->Vertices.set_used(pitch * Y + 2);
	buffer->Indices.reallocate(X * Y * 6);

	// Index of the first vertex in the current ring. Two triangles join each pair of neighbouring
	// columns to the ring below, and the last pair ends on the seam vertex at level + X.
	u32 level = 0;
	for (u32 row = 0; row + 1 < Y; ++row)
	{
		for (u32 c = 0; c + 1 < X; ++c)
		{
			const u32 k = level + c;
			addTriangle(buffer, k + pitch, k, k + 1);
			addTriangle(buffer, k + pitch, k + 1, k + 1 + pitch);
		}
		addTriangle(buffer, level + X - 1 + pitch, level + X - 1, level + X);
		addTriangle(buffer, level + X - 1 + pitch, level + X, level + X + pitch);
		level += pitch;
	}
	// The poles are stored after the rings, so these indices must match the order in which the
	// vertices are written below. Each pole is joined to its nearest ring by a fan of X triangles.
	const u32 top = pitch * Y;
	const u32 bottom = top + 1;
	const u32 last = (Y - 1) * pitch;
	for (u32 c = 0; c + 1 < X; ++c)
	{
		addTriangle(buffer, top, c + 1, c);
		addTriangle(buffer, last + c, last + c + 1, bottom);
	}
	addTriangle(buffer, top, X, X - 1);
	addTriangle(buffer, last + X - 1, last, bottom);

	const video::SColor color(100, 255, 255, 255);
	const f32 angleX = 2 * SHAPE_PI / X;
	const f32 angleY = SHAPE_PI / Y;
	f64 ay = 0;
	u32 i = 0;
	for (u32 row = 0; row < Y; ++row)
	{
		// The angle advances before it is used, so no ring falls on the top pole: with Y = 4 the
		// rings lie at 45, 90, 135 and 180 degrees from it.
		ay += angleY;
		const f64 sinay = std::sin(ay);
		f64 axz = 0;
		for (u32 c = 0; c < X; ++c)
		{
			const core::vector3df pos(static_cast<f32>(radius * std::cos(axz) * sinay),
			                          static_cast<f32>(radius * std::cos(ay)),
			                          static_cast<f32>(radius * std::sin(axz) * sinay));
			const core::vector3df normal = normalised(pos);
			f32 tu;
			if (row == 0)
			{
				f64 u = 0.5;
				// Recovers the angle around the axis as a fraction of a full turn. acos covers
				// only half a turn, so points with negative z are mirrored: with X = 4 the columns
				// get 0, 0.25, 0.5 and 0.75. The clamp matters because rounding can push the ratio
				// just past 1, where acos returns NaN.
				if (normal.Y != 1.f && normal.Y != -1.f)
					u = std::acos(std::clamp(normal.X / sinay, -1.0, 1.0)) * 0.5 / core::PI64;
				if (normal.Z < 0.f)
					u = 1.0 - u;
				tu = static_cast<f32>(u);
			}
			else
				tu = buffer->Vertices[i - pitch].TCoords.X;
			// Rings after the first took u from the same column one ring up. That keeps columns
			// aligned and avoids dividing by the sine of the last ring, which is close to zero.
			buffer->Vertices[i] =
			    video::S3DVertex(pos, normal, color, core::vector2df(tu, static_cast<f32>(ay / core::PI64)));
			++i;
			axz += angleX;
		}
		buffer->Vertices[i] = buffer->Vertices[i - X];
		buffer->Vertices[i].TCoords.X = 1.0f;
		++i;
	}
	buffer->Vertices[i] = video::S3DVertex(0, radius, 0, 0, 1, 0, color, 0.5f, 0);
	buffer->Vertices[i + 1] = video::S3DVertex(0, -radius, 0, 0, -1, 0, color, 0.5f, 1);

	// The box comes from the six extreme points of the true sphere, because a coarse mesh may have
	// no vertex on some of them.
	buffer->BoundingBox.reset(buffer->Vertices[i + 1].Pos);
	buffer->BoundingBox.addInternalPoint(buffer->Vertices[i].Pos);
	buffer->BoundingBox.addInternalPoint(radius, 0, 0);
	buffer->BoundingBox.addInternalPoint(-radius, 0, 0);
	buffer->BoundingBox.addInternalPoint(0, 0, radius);
	buffer->BoundingBox.addInternalPoint(0, 0, -radius);
	return meshOf(buffer);
}

// Each segment adds two wall edges, at its start and half way, so t segments give 2 t flat sides.
// An edge stores its bottom vertex at an even index and its top vertex right after it. With t = 8
// the wall has 32 vertices, then comes the bottom centre at 32 and, with closeTop, the top centre
// at 33.
SMesh* CGeometryCreator::createCylinderMesh(f32 radius, f32 length, u32 tesselation,
                                            const video::SColor& color, bool closeTop, f32 oblique)
{
	// At least one segment (0 would never close the walks), at most what
	// 16-bit indices address (4 t + 2 vertices).
	const u32 t = std::clamp<u32>(tesselation, 1, 16383);
	SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
	const f32 recTess = 1.f / t;
	const f32 angleStep = 2 * core::PI * recTess;
	const f32 angleStepHalf = angleStep * 0.5f;
	buffer->Vertices.reallocate(t * 4 + 1 + (closeTop ? 1 : 0));
	buffer->Indices.reallocate(t * 2 * (closeTop ? 12 : 9));

	// The bottom and top vertex of the wall at an angle.
	auto addWallEdge = [&](f32 angle, f32 u)
	{
		video::S3DVertex v;
		v.Color = color;
		v.Pos.set(radius * std::cos(angle), 0.f, radius * std::sin(angle));
		v.Normal = normalised(v.Pos);
		v.TCoords.set(u, 0.f);
		buffer->Vertices.push_back(v);

		// The same vertex is reused for the top: colour and u carry over, and oblique shifts the
		// whole top circle along x.
		v.Pos.X += oblique;
		v.Pos.Y = length;
		v.Normal = normalised(v.Pos);
		v.TCoords.Y = 1.f;
		buffer->Vertices.push_back(v);
	};
	f32 tcx = 0.f;
	for (u32 i = 0; i < t; ++i)
	{
		const f32 angle = angleStep * i;
		addWallEdge(angle, tcx);
		addWallEdge(angle + angleStepHalf, tcx + recTess * 0.5f);
		tcx += recTess;
	}

	// Index of the last edge's bottom vertex, 30 for t = 8. The loops stop there because i + 2
	// would leave the wall, and the final side is joined back to vertices 0 and 1 by hand.
	const u32 nonWrapped = t * 4 - 2;
	for (u32 i = 0; i != nonWrapped; i += 2)
	{
		addTriangle(buffer, i + 2, i, i + 1);
		addTriangle(buffer, i + 2, i + 1, i + 3);
	}
	addTriangle(buffer, 0, nonWrapped, nonWrapped + 1);
	addTriangle(buffer, 0, nonWrapped + 1, 1);

	video::S3DVertex centre(0, 0, 0, 0, -1, 0, color, 1, 1);
	buffer->Vertices.push_back(centre);
	const u32 b = buffer->Vertices.size() - 1;
	for (u32 i = 0; i != nonWrapped; i += 2)
		addTriangle(buffer, b, i, i + 2);
	addTriangle(buffer, b, nonWrapped, 0);

	if (closeTop)
	{
		buffer->Vertices.push_back(video::S3DVertex(oblique, length, 0, 0, 1, 0, color, 0, 0));
		const u32 c = buffer->Vertices.size() - 1;
		// The fan turns the opposite way from the bottom one, so that this cap faces up.
		for (u32 i = 0; i != nonWrapped; i += 2)
			addTriangle(buffer, i + 1, c, i + 3);
		addTriangle(buffer, nonWrapped + 1, c, 1);
	}
	buffer->recalculateBoundingBox();
	return meshOf(buffer);
}

// The rim has 2 t vertices used by both the side and the base, followed by the apex and the base
// centre. With t = 8 the rim is 0 to 15, the apex 16 and the centre 17. The limit of 32766
// segments leads to 65534 vertices. The rim and apex take colorTop, and just the base centre takes
// colorBottom.
SMesh* CGeometryCreator::createConeMesh(f32 radius, f32 length, u32 tesselation,
                                        const video::SColor& colorTop, const video::SColor& colorBottom,
                                        f32 oblique)
{
	const u32 t = std::clamp<u32>(tesselation, 1, 32766);
	SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
	const f32 angleStep = 2 * core::PI / t;
	const f32 angleStepHalf = angleStep * 0.5f;
	buffer->Vertices.reallocate(t * 2 + 2);
	buffer->Indices.reallocate(t * 12);

	video::S3DVertex v;
	v.Color = colorTop;
	for (u32 i = 0; i < t; ++i)
	{
		const f32 angle = angleStep * i;
		v.Pos.set(radius * std::cos(angle), 0.f, radius * std::sin(angle));
		v.Normal = normalised(v.Pos);
		buffer->Vertices.push_back(v);
		v.Pos.set(radius * std::cos(angle + angleStepHalf), 0.f, radius * std::sin(angle + angleStepHalf));
		v.Normal = normalised(v.Pos);
		buffer->Vertices.push_back(v);
	}
	// Last rim index. The triangle between it and vertex 0 is added after each loop to close the
	// circle.
	const u32 w = buffer->Vertices.size() - 1;

	buffer->Vertices.push_back(video::S3DVertex(oblique, length, 0, 0, 1, 0, colorTop, 0, 0));
	const u32 a = buffer->Vertices.size() - 1;
	for (u32 i = 0; i != w; ++i)
		addTriangle(buffer, i, a, i + 1);
	addTriangle(buffer, w, a, 0);

	buffer->Vertices.push_back(video::S3DVertex(0, 0, 0, 0, -1, 0, colorBottom, 0, 0));
	const u32 b = buffer->Vertices.size() - 1;
	for (u32 i = 0; i != w; ++i)
		addTriangle(buffer, b, i, i + 1);
	addTriangle(buffer, b, w, 0);

	buffer->recalculateBoundingBox();
	return meshOf(buffer);
}

SMesh* CGeometryCreator::createArrowMesh(u32 tesselationCylinder, u32 tesselationCone, f32 height,
                                         f32 cylinderHeight, f32 width0, f32 width1, video::SColor vtxColor0,
                                         video::SColor vtxColor1)
{
	// The shaft is left open at the top, where the base of the head sits. The head's length is
	// what remains of the height: for height 1 and cylinderHeight 0.6 it is 0.4, and lifting it by
	// 0.6 puts the tip at 1.
	SMesh* shaft = createCylinderMesh(width0, cylinderHeight, tesselationCylinder, vtxColor0, false, 0.f);
	SMesh* head = createConeMesh(width1, height - cylinderHeight, tesselationCone, vtxColor1, vtxColor0, 0.f);
	for (u32 b = 0; b < head->getMeshBufferCount(); ++b)
	{
		IMeshBuffer* buffer = head->getMeshBuffer(b);
		for (u32 i = 0; i < buffer->getVertexCount(); ++i)
			buffer->getPosition(i).Y += cylinderHeight;
		shaft->addMeshBuffer(buffer);
	}
	// The head's buffer survives this drop because the shaft now holds it as well.
	head->drop();
	return shaft;
}

// Vertices are stored column by column, H + 1 to a column, centred on the origin in x and z.
// Returns null when a tile count is 0 or the grid exceeds 65536 vertices, so 255 by 255 tiles is
// the largest square grid.
SMesh* CGeometryCreator::createHillPlaneMesh(const core::dimension2d<f32>& tileSize,
                                             const core::dimension2d<u32>& tileCount,
                                             const video::SMaterial* material, f32 hillHeight,
                                             const core::dimension2d<f32>& countHills,
                                             const core::dimension2d<f32>& textureRepeatCount)
{
	const u32 W = tileCount.Width;
	const u32 H = tileCount.Height;
	if (W == 0 || H == 0)
	{
		os::Printer::log("Could not create hill plane mesh, tile count is 0.", ELL_ERROR);
		return nullptr;
	}
	// The sum and product are formed in 64 bits, because 32-bit arithmetic could wrap and let a
	// huge grid pass.
	if (static_cast<u64>(W + 1ull) * (H + 1ull) > MAX_CREATED_VERTICES)
	{
		os::Printer::log("Could not create hill plane mesh, too many tiles for 16-bit indices.", ELL_ERROR);
		return nullptr;
	}
	core::dimension2d<f32> hills = countHills;
	// Counts below 0.01, including zero and negative ones, become one hill.
	if (hills.Width < 0.01f)
		hills.Width = 1.f;
	if (hills.Height < 0.01f)
		hills.Height = 1.f;
	const core::vector2df centre(W * tileSize.Width * 0.5f, H * tileSize.Height * 0.5f);
	const core::vector2df tstep(textureRepeatCount.Width / W, textureRepeatCount.Height / H);

	SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
	buffer->Vertices.reallocate((W + 1) * (H + 1));
	buffer->Indices.reallocate(W * H * 6);
	const video::SColor white(255, 255, 255, 255);
	f32 sx = 0.f, tu = 0.f;
	for (u32 x = 0; x <= W; ++x)
	{
		f32 sy = 0.f, tv = 0.f;
		for (u32 y = 0; y <= H; ++y)
		{
			video::S3DVertex v(sx - centre.X, 0, sy - centre.Y, 0, 0, 0, white, tu, 1.f - tv);
			// Dividing by the half extent maps x and z to -1 to 1, so a hill count of 1 spans one
			// full wave whatever the tile size.
			if (hillHeight != 0.f)
				v.Pos.Y = std::sin(v.Pos.X * hills.Width * SHAPE_PI / centre.X) *
				          std::cos(v.Pos.Z * hills.Height * SHAPE_PI / centre.Y) * hillHeight;
			buffer->Vertices.push_back(v);
			sy += tileSize.Height;
			tv += tstep.Y;
		}
		sx += tileSize.Width;
		tu += tstep.X;
	}
	for (u32 x = 0; x < W; ++x)
		for (u32 y = 0; y < H; ++y)
		{
			// With H = 3, tile (1, 2) starts at 1 * 4 + 2 = 6 and gives the triangles 6, 7, 10 and
			// 7, 11, 10.
			const u32 c = x * (H + 1) + y;
			addTriangle(buffer, c, c + 1, c + H + 1);
			addTriangle(buffer, c + 1, c + H + 2, c + H + 1);
		}
	setFaceNormals(buffer);
	if (material)
		buffer->Material = *material;
	buffer->recalculateBoundingBox();
	return meshOf(buffer);
}

// Cuts the height map into blocks, each with its own buffer and, if a driver is given, its own
// piece of the texture. Returns null for a missing image or a block size that the border uses up.
SMesh* CGeometryCreator::createTerrainMesh(video::IImage* texture, video::IImage* heightmap,
                                           const core::dimension2d<f32>& stretchSize, f32 maxHeight,
                                           video::IVideoDriver* driver,
                                           const core::dimension2d<s32>& defaultVertexBlockSize,
                                           bool debugBorders)
{
	if (!texture || !heightmap)
		return nullptr;
	// Neighbouring blocks normally share one line of vertices, which closes the gap between them.
	// With debugBorders nothing is shared and the gaps show.
	const s32 borderSkip = debugBorders ? 0 : 1;
	core::dimension2d<s32> blockSize = defaultVertexBlockSize;
	// The loops below advance by the block size minus this border, so a size that does not exceed
	// it would never move them forward.
	if (blockSize.Width <= borderSkip || blockSize.Height <= borderSkip)
	{
		os::Printer::log("Could not create terrain mesh, block size does not exceed the border.", ELL_ERROR);
		return nullptr;
	}
	// One block's vertices must stay addressable by 16-bit indices.
	if (blockSize.Width > 256 || blockSize.Height > 256)
	{
		os::Printer::log("Terrain block size cut to 256 for 16-bit indices.", ELL_WARNING);
		blockSize.Width = std::min(blockSize.Width, 256);
		blockSize.Height = std::min(blockSize.Height, 256);
	}

	SMesh* mesh = new (EMH_DEFAULT) SMesh();
	const u32 tm = os::Timer::getRealTime() / 1000;
	const core::dimension2d<s32> hMapSize = heightmap->getDimension();
	const core::dimension2d<s32> tMapSize = texture->getDimension();
	// Texture pixels per height map pixel. With a 512 wide texture and a 128 wide map the ratio is
	// 4, so a block at ox = 63 takes its image from pixel 252.
	const f32 ratioX = hMapSize.Width > 0 ? static_cast<f32>(tMapSize.Width) / hMapSize.Width : 0.f;
	const f32 ratioY = hMapSize.Height > 0 ? static_cast<f32>(tMapSize.Height) / hMapSize.Height : 0.f;
	const f32 thRec = maxHeight / 255.f;
	const video::SColor white(255, 255, 255, 255);

	for (s32 oy = 0; oy < hMapSize.Height; oy += blockSize.Height - borderSkip)
	{
		for (s32 ox = 0; ox < hMapSize.Width; ox += blockSize.Width - borderSkip)
		{
			// Blocks at the far edges are cut to what is left. A map 128 wide with blocks of 64
			// gives starts 0, 63 and 126 and widths 64, 64 and 2.
			const s32 bw = std::min(blockSize.Width, hMapSize.Width - ox);
			const s32 bh = std::min(blockSize.Height, hMapSize.Height - oy);
			SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
			buffer->setHardwareMappingHint(EHM_STATIC);
			buffer->Vertices.reallocate(bw * bh);
			buffer->Indices.reallocate((bw - 1) * (bh - 1) * 6);

			const f32 tdSizeX = 1.f / bw;
			const f32 tdSizeY = 1.f / bh;
			f32 py = oy * stretchSize.Height;
			// Coordinates start half a step in, so that they hit the middle of each step: a block
			// 4 wide uses 0.125, 0.375, 0.625 and 0.875.
			f32 tv = 0.5f * tdSizeY;
			for (s32 y = 0; y < bh; ++y)
			{
				f32 px = ox * stretchSize.Width;
				f32 tu = 0.5f * tdSizeX;
				for (s32 x = 0; x < bw; ++x)
				{
					const video::SColor c = heightmap->getPixel(ox + x, oy + y);
					// The mean of the three channels runs from 0 to 255 and is scaled to 0 to
					// maxHeight. The division is on integers: 10, 20 and 31 give 20.
					const f32 h = static_cast<f32>((c.getRed() + c.getGreen() + c.getBlue()) / 3) * thRec;
					buffer->Vertices.push_back(video::S3DVertex(px, h, py, 0, 0, 0, white, tu, tv));
					px += stretchSize.Width;
					tu += tdSizeX;
				}
				py += stretchSize.Height;
				tv += tdSizeY;
			}
			for (s32 y = 0; y + 1 < bh; ++y)
				for (s32 x = 0; x + 1 < bw; ++x)
				{
					const u32 c = y * bw + x;
					addTriangle(buffer, c, c + bw, c + 1);
					addTriangle(buffer, c + 1, c + bw, c + 1 + bw);
				}
			setFaceNormals(buffer);

			if (!buffer->Vertices.empty() && driver)
			{
				c8 name[64];
				// The buffer has not been added yet, so the count is this block's own index and
				// gives each block of the mesh a different name.
				std::snprintf(name, sizeof(name), "terrain%u_%u", tm, mesh->getMeshBufferCount());
				video::IImage* img =
				    driver->createImage(texture,
				                        core::position2d<s32>(static_cast<s32>(std::floor(ratioX * ox)),
				                                              static_cast<s32>(std::floor(ratioY * oy))),
				                        core::dimension2d<s32>(static_cast<s32>(std::floor(ratioX * bw)),
				                                               static_cast<s32>(std::floor(ratioY * bh))));
				video::ITexture* tex = img ? driver->addTexture(name, img) : nullptr;
				buffer->Material.setTexture(0, tex);
				if (tex)
				{
					c8 text[128];
					std::snprintf(text, sizeof(text), "Generated terrain texture (%dx%d): %s",
					              tex->getSize().Width, tex->getSize().Height, name);
					os::Printer::log(text, ELL_INFORMATION);
				}
				else
					os::Printer::log("Could not create terrain texture.", name, ELL_ERROR);
				// The image is needed until addTexture has run, so its reference is released here,
				// also when no texture came back.
				if (img)
					img->drop();
			}
			buffer->recalculateBoundingBox();
			mesh->addMeshBuffer(buffer);
			buffer->drop();
		}
	}
	mesh->recalculateBoundingBox();
	return mesh;
}
} // namespace zov::scene
