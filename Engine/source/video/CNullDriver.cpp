/*
 * A video driver whose basic draw call only counts, together with the services that need no
 * graphics device. beginScene clears the counters, the draw calls add to them, and endScene passes
 * them to FPSCounter and ages the hardware buffer links. Texture calls go to TextureManager, while
 * images are read and written by trying the SurfaceLoader and SurfaceWriter lists in order. A
 * material type is an index into MaterialRenderers, so entries are appended and not reordered.
 * Loaders, writers and renderers are reference counted, and the driver gives its references back
 * in the destructor.
 */
#include "video/CNullDriver.h"

#include "CZovFactory.h"
#include "ImageLimits.h"
#include "io/CAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "io/IWriteFile.h"
#include "os/Printer.h"
#include "os/Timer.h"
#include "scene/CMeshManipulator.h"
#include "scene/IMeshBuffer.h"
#include "video/CImage.h"
#include "video/CImageLoaderBMP.h"
#include "video/CImageLoaderJPG.h"
#include "video/CImageLoaderPng.h"
#include "video/CImageLoaderTGA.h"
#include "video/CImageWriterBMP.h"
#include "video/CNullMaterialRenderer.h"
#include "video/CTextureManager.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace zov::video
{
namespace
{
// Frames a hardware buffer may go undrawn before its link is deleted.
constexpr u32 HW_BUFFER_MAX_UNUSED_FRAMES = 20000;

// Sizes a new image can have without the allocator giving up; others are refused with a message.
bool isCreatableImageSize(const core::dimension2d<s32>& size)
{
	// A zero side is accepted without the limit check. Negative sides are refused before the casts
	// to u64, which would turn -1 into a huge number. The limit is tested at 4 bytes a pixel,
	// whatever format the image will have.
	const bool fits = size.Width >= 0 && size.Height >= 0 &&
	                  (size.Width == 0 || size.Height == 0 ||
	                   isImageSizeAllowed(static_cast<u64>(size.Width), static_cast<u64>(size.Height), 4));
	if (!fits)
		os::Printer::log("Could not create image: size out of range.", ELL_ERROR);
	return fits;
}

// The whole file and a terminating zero, or null for a missing or empty file.
c8* readWholeFile(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	const long size = file->getSize();
	if (size <= 0)
		return nullptr;
	// One byte more than the file, for the terminating zero. The caller frees the buffer with
	// delete[].
	c8* buffer = new c8[static_cast<std::size_t>(size) + 1];
	const int got = file->read(buffer, static_cast<unsigned int>(size));
	// The zero goes after the bytes really read: 10 bytes out of an expected 100 end the text at
	// index 10, and a failed read gives an empty string, not null.
	buffer[got > 0 ? got : 0] = 0;
	return buffer;
}

// Opens the named shader program files (a null name opens none), hands them to `add`
// and drops them again; -1 with a warning when a named file cannot be opened.
template <typename Add>
s32 withShaderFiles(io::IFileSystem* fileSystem, const c8* vertexFileName, const c8* pixelFileName, Add add)
{
	// A stage without a name keeps its null pointer, so `add` has to accept null for either file.
	io::IReadFile* vsFile = nullptr;
	io::IReadFile* psFile = nullptr;
	if (vertexFileName)
	{
		vsFile = fileSystem ? fileSystem->createAndOpenFile(vertexFileName) : nullptr;
		if (!vsFile)
		{
			os::Printer::log("Could not open vertex shader program file", vertexFileName, ELL_WARNING);
			return -1;
		}
	}
	if (pixelFileName)
	{
		psFile = fileSystem ? fileSystem->createAndOpenFile(pixelFileName) : nullptr;
		if (!psFile)
		{
			os::Printer::log("Could not open pixel shader program file", pixelFileName, ELL_WARNING);
			// The vertex file is already open at this point, and nothing after this return would
			// drop it.
			if (vsFile)
				vsFile->drop();
			return -1;
		}
	}
	// The files are dropped as soon as `add` returns, so it may read them but must not keep them
	// without a reference of its own.
	const s32 result = add(vsFile, psFile);
	if (psFile)
		psFile->drop();
	if (vsFile)
		vsFile->drop();
	return result;
}
} // namespace

// The built-in loaders and the writer are stored with the reference they were created with, unlike
// external ones, which are grabbed on adding. Their order here is the order in which
// createImageFromFile tries them. The viewport starts as the whole screen, which is the state
// OnResize looks for.
CNullDriver::CNullDriver(io::IFileSystem* fileSystem, const core::dimension2d<s32>& screenSize)
    : FileSystem(fileSystem), ViewPort(0, 0, screenSize.Width, screenSize.Height), ScreenSize(screenSize)
{
	// The driver is passed on while still under construction: its loader and writer lists are
	// empty at this point.
	TextureManager = CZovFactory::getInstance()->createTextureManager(this);
	MeshManipulator = new scene::CMeshManipulator();
	if (FileSystem)
		FileSystem->grab();

	SurfaceLoader.push_back(createImageLoaderBMP());
	SurfaceLoader.push_back(createImageLoaderJPG());
	SurfaceLoader.push_back(createImageLoaderTGA());
	SurfaceLoader.push_back(createImageLoaderPNG());
	SurfaceWriter.push_back(createImageWriterBMP());

	for (bool& enabled : FeatureEnabled)
		enabled = true;
}

// Gives back the references taken by the constructor and the add functions. Virtual calls made
// from here run CNullDriver's own versions, because the derived part of the object is already
// destroyed, so a derived driver has to free its device resources in its own destructor.
CNullDriver::~CNullDriver()
{
	if (FileSystem)
		FileSystem->drop();
	if (MeshManipulator)
		MeshManipulator->drop();
	if (TextureManager)
	{
		TextureManager->deleteAllTextures();
		delete TextureManager;
		TextureManager = nullptr;
	}
	for (u32 i = 0; i < SurfaceLoader.size(); ++i)
		SurfaceLoader[i]->drop();
	for (u32 i = 0; i < SurfaceWriter.size(); ++i)
		SurfaceWriter[i]->drop();
	deleteMaterialRenders();
	removeAllHardwareBuffers();
}

// --- Frames ---

bool CNullDriver::beginScene()
{
	// The counters cover one frame. Draws made between endScene and the next beginScene are
	// cleared here without being reported.
	PrimitivesDrawn = 0;
	DrawCalls = 0;
	DrawCalls2D = 0;
	TextureBindings = 0;
	return true;
}

bool CNullDriver::endScene()
{
	FPSCounter.registerFrame(os::Timer::getRealTime(), PrimitivesDrawn, DrawCalls, DrawCalls2D,
	                         TextureBindings);
	// Running this once a frame is what makes LastUsed a number of frames.
	updateAllHardwareBuffers();
	return true;
}

void CNullDriver::disableFeature(E_VIDEO_DRIVER_FEATURE feature, bool flag)
{
	// The range check keeps a bad value from writing outside FeatureEnabled. The flag is inverted:
	// true means disable and stores false.
	if (static_cast<u32>(feature) < EVDF_COUNT)
		FeatureEnabled[feature] = !flag;
}

u32 CNullDriver::getPrimitiveCountDrawn(u32 mode) const
{
	// Mode 0 asks for the current value and 1 for the average; any other number gives the total.
	switch (mode)
	{
	case 0:
		return FPSCounter.getPrimitive();
	case 1:
		return FPSCounter.getPrimitiveAverage();
	default:
		return FPSCounter.getPrimitiveTotal();
	}
}

// --- Textures ---

ITexture* CNullDriver::getTexture(const c8* filename)
{
	// The texture functions forward to TextureManager. Without a manager they do nothing or return
	// null or 0, so callers must be ready for a null texture.
	return TextureManager ? TextureManager->getTexture(filename) : nullptr;
}

ITexture* CNullDriver::getTexture(const core::stringc& filename)
{
	return getTexture(filename.c_str());
}

ITexture* CNullDriver::getTexture(io::IReadFile* file, bool flag)
{
	return TextureManager ? TextureManager->getTexture(file, flag) : nullptr;
}

ITexture* CNullDriver::getTextureByIndex(u32 index)
{
	return TextureManager ? TextureManager->getTextureByIndex(index) : nullptr;
}

u32 CNullDriver::getTextureCount() const
{
	return TextureManager ? TextureManager->getTextureCount() : 0;
}

void CNullDriver::renameTexture(ITexture* texture, const c8* newName)
{
	if (TextureManager)
		TextureManager->renameTexture(texture, newName);
}

ITexture* CNullDriver::addTexture(const core::dimension2d<s32>& size, const c8* name, ECOLOR_FORMAT format)
{
	return TextureManager ? TextureManager->addTexture(size, name, format) : nullptr;
}

ITexture* CNullDriver::addTexture(const c8* name, IImage* image)
{
	return TextureManager ? TextureManager->addTexture(name, image) : nullptr;
}

void CNullDriver::addTexture(ITexture* texture)
{
	if (TextureManager)
		TextureManager->addTexture(texture);
}

ITexture* CNullDriver::findTexture(const c8* filename)
{
	return TextureManager ? TextureManager->findTexture(filename) : nullptr;
}

void CNullDriver::removeTexture(ITexture* texture)
{
	if (TextureManager)
		TextureManager->removeTexture(texture);
}

void CNullDriver::removeAllTextures()
{
	if (TextureManager)
		TextureManager->removeAllTextures();
}

void CNullDriver::deleteAllTextures()
{
	if (TextureManager)
		TextureManager->deleteAllTextures();
}

void CNullDriver::setTextureFullPathMode(bool value)
{
	if (TextureManager)
		TextureManager->setFullPathMode(value);
}

ITexture* CNullDriver::createRenderTargetTexture(const core::dimension2d<s32>& size, const c8* name)
{
	os::Printer::log("createRenderTargetTexture is deprecated, use addRenderTargetTexture istead",
	                 ELL_INFORMATION);
	ITexture* texture = addRenderTargetTexture(size, name, ECF_A8R8G8B8);
	// This extra reference is the caller's, who has to drop the texture when done with it.
	if (texture)
		texture->grab();
	return texture;
}

// --- Drawing ---

void CNullDriver::drawVertexPrimitiveList(const void*, const void*, u32, u32, u32 primitiveCount,
                                          E_VERTEX_TYPE, scene::E_PRIMITIVE_TYPE, E_INDEX_TYPE,
                                          IDriverBinding**)
{
	// Vertices and indices are ignored and only the statistics grow. DrawCalls rises even when
	// primitiveCount is 0.
	PrimitivesDrawn += primitiveCount;
	++DrawCalls;
}

// Tells how many primitives a number of indices makes. Strips and fans share vertices, so 6
// indices are 4 triangles as a strip but 2 as a list, and 8 are 3 quads as a strip but 2 as a
// list. The tests before the subtractions keep an unsigned 0 or 1 from wrapping round to about
// four billion. The divisions drop leftover indices that do not fill a primitive.
u32 CNullDriver::getPrimitiveCount(scene::E_PRIMITIVE_TYPE type, u32 indexCount)
{
	switch (type)
	{
	case scene::EPT_LINE_STRIP:
		return indexCount > 1 ? indexCount - 1 : 0;
	case scene::EPT_LINES:
		return indexCount / 2;
	case scene::EPT_TRIANGLE_STRIP:
	case scene::EPT_TRIANGLE_FAN:
		return indexCount > 2 ? indexCount - 2 : 0;
	case scene::EPT_TRIANGLES:
		return indexCount / 3;
	case scene::EPT_QUAD_STRIP:
		return indexCount > 2 ? (indexCount - 2) / 2 : 0;
	case scene::EPT_QUADS:
		return indexCount / 4;
	case scene::EPT_POINTS:
	case scene::EPT_LINE_LOOP:
	case scene::EPT_POLYGON:
	case scene::EPT_POINT_SPRITES:
	default:
		return indexCount;
	}
}

// Draws through a hardware buffer when getBufferLink finds or creates one. The link is null when
// both mapping hints are EHM_NEVER or createHardwareBuffer gives none; then the mesh buffer's own
// arrays are drawn.
void CNullDriver::drawMeshBuffer(const scene::IMeshBuffer* mb)
{
	if (!mb)
		return;
	if (SHWBufferLink* link = getBufferLink(mb))
	{
		drawHardwareBuffer(link);
		return;
	}
	drawVertexPrimitiveList(mb->getVertices(), mb->getIndices(), mb->getVertexIndexStart(),
	                        mb->getVertexIndexEnd(),
	                        getPrimitiveCount(mb->getPrimitiveType(), mb->getIndexCount()),
	                        mb->getVertexType(), mb->getPrimitiveType(), mb->getIndexType(), nullptr);
}

void CNullDriver::draw3DTriangle(const core::triangle3df& triangle, SColor color)
{
	draw3DLine(triangle.pointA, triangle.pointB, color);
	draw3DLine(triangle.pointB, triangle.pointC, color);
	draw3DLine(triangle.pointC, triangle.pointA, color);
}

void CNullDriver::draw3DBox(const core::aabbox3df& box, SColor color)
{
	// Corner indices carry one bit per axis (4 X, 1 Y, 2 Z): an edge joins
	// two corners that differ in exactly one of them.
	core::vector3df corners[8];
	box.getEdges(corners);
	// Four corners have a given bit clear, so each axis gives 4 lines, 12 in all. For axis 4 these
	// are 0-4, 1-5, 2-6 and 3-7. Starting only from corners with the bit clear draws each edge
	// once.
	for (u32 axis : {4u, 1u, 2u})
		for (u32 i = 0; i < 8; ++i)
			if (!(i & axis))
				draw3DLine(corners[i], corners[i | axis], color);
}

void CNullDriver::draw2DImage(const ITexture* texture, const core::position2d<s32>& destPos)
{
	if (!texture)
		return;
	// The original size covers the whole picture in the texture's own pixels.
	const core::dimension2d<s32>& size = texture->getOriginalSize();
	draw2DImage(texture, destPos, core::rect<s32>(0, 0, size.Width, size.Height), nullptr, SColor(0xFFFFFFFF),
	            false);
}

void CNullDriver::draw2DImage(const ITexture* texture, const core::position2d<s32>& pos,
                              const core::array<core::rect<s32>>& sourceRects,
                              const core::array<s32>& indices, s32 kerningWidth,
                              const core::rect<s32>* clipRect, SColor color, bool useAlphaChannelOfTexture)
{
	core::position2d<s32> target(pos);
	for (u32 i = 0; i < indices.size(); ++i)
	{
		// An index naming no rectangle is skipped rather than read past the list.
		const s32 index = indices[i];
		if (index < 0 || static_cast<u32>(index) >= sourceRects.size())
			continue;
		const core::rect<s32>& source = sourceRects[static_cast<u32>(index)];
		draw2DImage(texture, target, source, clipRect, color, useAlphaChannelOfTexture);
		// The next piece starts kerningWidth pixels after this one: widths 8 and 10 with a kerning
		// of 1 put the third piece at pos.X + 20. Pieces outside the clip rectangle still take up
		// their room, but skipped indices take none.
		target.X += source.getWidth() + kerningWidth;
	}
}

void CNullDriver::draw2DRectangle(SColor color, const core::rect<s32>& pos, const core::rect<s32>* clip)
{
	draw2DRectangle(pos, color, color, color, color, clip);
}

// Draws an outline of count lines between points spaced evenly on a circle. Point 0 lies at
// center.Y + radius, each later point is joined to the one before it, and the line after the loop
// joins the last point to the first. The casts cut the offsets toward zero, so a point can lie up
// to a pixel inside the circle.
void CNullDriver::draw2DPolygon(core::position2d<s32> center, f32 radius, SColor color, s32 count)
{
	if (count < 2)
		return;

	core::position2d<s32> first;
	core::position2d<s32> previous;
	for (s32 k = 0; k < count; ++k)
	{
		const f32 angle = static_cast<f32>(k) / static_cast<f32>(count) * 6.2831855f;
		const core::position2d<s32> vertex(
		    center.X + static_cast<s32>(std::sin(static_cast<f64>(angle)) * static_cast<f64>(radius)),
		    center.Y + static_cast<s32>(std::cos(static_cast<f64>(angle)) * static_cast<f64>(radius)));
		if (k == 0)
			first = vertex;
		else
			draw2DLine(vertex, previous, color);
		previous = vertex;
	}
	draw2DLine(first, previous, color);
}

void CNullDriver::setFog(SColor color, bool linearFog, f32 start, f32 end, f32 density, bool pixelFog,
                         bool rangeFog)
{
	FogColor = color;
	LinearFog = linearFog;
	FogStart = start;
	FogEnd = end;
	FogDensity = density;
	PixelFog = pixelFog;
	RangeFog = rangeFog;
}

// --- 2D clipping ---

namespace
{
// Moves `corner` toward `opposite` so it keeps (1 - t) of the way between them.
void cutCornerColour(SColor& corner, const SColor& opposite, f32 t)
{
	// With t = 0.25, a corner value of 200 and an opposite value of 100 give 100 + 0.75 * 100 =
	// 175. The limits keep the result in the range of a colour byte and guard the cast, as
	// converting an out-of-range float to u32 is undefined.
	auto channel = [t](u32 c, u32 o)
	{
		f32 v = static_cast<f32>(o) + (1.f - t) * (static_cast<f32>(c) - static_cast<f32>(o));
		if (v < 0.f)
			v = 0.f;
		if (v > 255.f)
			v = 255.f;
		return static_cast<u32>(v);
	};
	corner = SColor(
	    channel(corner.getAlpha(), opposite.getAlpha()), channel(corner.getRed(), opposite.getRed()),
	    channel(corner.getGreen(), opposite.getGreen()), channel(corner.getBlue(), opposite.getBlue()));
}

f32 clampUnit(f32 f)
{
	return f < 0.f ? 0.f : (f > 1.f ? 1.f : f);
}

// Moves the destination edge `edge` in to the clip edge `limit`, the source edge along with
// it, and the colours of the two cut corners (`cut`) toward those across from them (`kept`).
void cutEdge(s32& edge, s32 opposite, s32 limit, f32& sourceEdge, f32 sourceOpposite, SColor* colours,
             std::array<int, 2> cut, std::array<int, 2> kept)
{
	// f is the share of the extent that is cut away. With edge 100, opposite 0 and limit 75 it is
	// 0.25, so a source edge of 64 facing 0 moves to 48. The formula also serves left and top
	// edges, where both differences are negative. edge and opposite must differ, which holds for
	// calls from clip as long as the corners of the clip rectangle are in order.
	const f32 f = static_cast<f32>(edge - limit) / static_cast<f32>(edge - opposite);
	sourceEdge = sourceEdge + f * (sourceOpposite - sourceEdge);
	edge = limit;
	if (colours)
	{
		cutCornerColour(colours[cut[0]], colours[kept[0]], clampUnit(f));
		cutCornerColour(colours[cut[1]], colours[kept[1]], clampUnit(f));
	}
}
} // namespace

// Trims dest to clipRect and moves source and, if given, the four corner colours in proportion, so
// that the part left over keeps its look. Returns false with the arguments untouched when the
// rectangles lie apart. The cuts run one after another, each on the result of those before it,
// which works because the mapping from dest to source is linear.
bool CNullDriver::clip(core::rect<s32>& dest, core::rect<f32>& source, const core::rect<s32>& clipRect,
                       SColor* colours)
{
	core::vector2d<s32>& d0 = dest.UpperLeftCorner;
	core::vector2d<s32>& d1 = dest.LowerRightCorner;
	const core::vector2d<s32>& c0 = clipRect.UpperLeftCorner;
	const core::vector2d<s32>& c1 = clipRect.LowerRightCorner;
	core::vector2d<f32>& s0 = source.UpperLeftCorner;
	core::vector2d<f32>& s1 = source.LowerRightCorner;

	// The comparisons are strict: rectangles that share only an edge pass, and dest then comes out
	// with zero width or height.
	if (d0.X > c1.X || d0.Y > c1.Y || d1.X < c0.X || d1.Y < c0.Y)
		return false;

	// Corners: 0 upper left, 1 lower left, 2 lower right, 3 upper right.
	if (d1.X > c1.X)
		cutEdge(d1.X, d0.X, c1.X, s1.X, s0.X, colours, {3, 2}, {0, 1});
	if (d1.Y > c1.Y)
		cutEdge(d1.Y, d0.Y, c1.Y, s1.Y, s0.Y, colours, {1, 2}, {0, 3});
	if (c0.X > d0.X)
		cutEdge(d0.X, d1.X, c0.X, s0.X, s1.X, colours, {0, 1}, {3, 2});
	if (c0.Y > d0.Y)
		cutEdge(d0.Y, d1.Y, c0.Y, s0.Y, s1.Y, colours, {0, 3}, {1, 2});
	return true;
}

// --- Screen orientation ---

void CNullDriver::Orientation3D_Internal2ScreenPos(s32& x, s32& y)
{
	const s32 w = ViewPort.getWidth();
	const s32 h = ViewPort.getHeight();
	// Copies, because x is overwritten before y is computed from it. With a viewport of 800 x 600
	// and EOO_90, (100, 50) becomes (600 - 50, 100) = (550, 100).
	const s32 ox = x;
	const s32 oy = y;
	switch (getOrientation3D())
	{
	case EOO_90:
		x = h - oy;
		y = ox;
		break;
	case EOO_180:
		x = w - ox;
		y = h - oy;
		break;
	case EOO_270:
		x = oy;
		y = w - ox;
		break;
	default:
		break;
	}
}

// Undoes Orientation3D_Internal2ScreenPos for the same viewport and orientation: with 800 x 600
// and EOO_90, (550, 100) gives back (100, 600 - 550) = (100, 50). A change to one switch needs the
// matching change in the other.
void CNullDriver::Orientation3D_ScreenPos2Internal(s32& x, s32& y)
{
	const s32 w = ViewPort.getWidth();
	const s32 h = ViewPort.getHeight();
	const s32 ox = x;
	const s32 oy = y;
	switch (getOrientation3D())
	{
	case EOO_90:
		x = oy;
		y = h - ox;
		break;
	case EOO_180:
		x = w - ox;
		y = h - oy;
		break;
	case EOO_270:
		x = w - oy;
		y = ox;
		break;
	default:
		break;
	}
}

// Turns a view matrix in place by working on the element pairs 0/1, 4/5, 8/9 and 12/13. A pair (a,
// b) ends as (-b, a) for EOO_90, (-a, -b) for EOO_180 and (b, -a) for EOO_270; other orientations
// leave it alone. The swap has to come before the sign changes, or the minus would end up on the
// other element.
void CNullDriver::Orientation3DViewTransform(f32* m, E_ORTHO_ORIENTATION orientation)
{
	if (!m)
		return;
	if (orientation == EOO_90 || orientation == EOO_270)
		for (u32 i : {0u, 4u, 8u, 12u})
		{
			const f32 t = m[i];
			m[i] = m[i + 1];
			m[i + 1] = t;
		}
	if (orientation == EOO_180 || orientation == EOO_270)
		for (u32 i : {1u, 5u, 9u, 13u})
			m[i] = -m[i];
	if (orientation == EOO_90 || orientation == EOO_180)
		for (u32 i : {0u, 4u, 8u, 12u})
			m[i] = -m[i];
}

void CNullDriver::Orientation3DProjectionTransform(f32* m, E_ORTHO_ORIENTATION orientation)
{
	if (!m || (orientation != EOO_90 && orientation != EOO_270))
		return;
	// Keep the vertical scale and take the inverse aspect ratio, by way of the field of view.
	const f32 a = m[0];
	const f32 b = m[5];
	// Apart from rounding, the trigonometry cancels out: t is a / (b * b), so m[5] becomes b * b /
	// a and m[0] becomes b. For a = 1.5 and b = 2, t is 0.375, m[5] is about 2.667 and m[0] is 2.
	// Both old scales must be non-zero, since each serves as a divisor.
	const f32 fov = 2.f * std::atan(1.f / b);
	const f32 t = std::tan(fov / 2.f) * a / b;
	const f32 g = 2.f * std::atan(t);
	m[5] = static_cast<f32>(1.0 / std::tan(static_cast<f64>(g / 2.f)));
	m[0] = m[5] / (b / a);
}

// --- Colour keys and normal maps ---

namespace
{
bool isEditableFormat(ECOLOR_FORMAT format)
{
	return format == ECF_A1R5G5B5 || format == ECF_A8R8G8B8;
}

// Drops the low three bits of each channel and sets the alpha bit: red 255, green 128, blue 0
// become 31, 16, 0 and give the word 0xFE00.
u16 colorToA1R5G5B5(SColor c)
{
	return static_cast<u16>(0x8000 | ((c.getRed() >> 3) << 10) | ((c.getGreen() >> 3) << 5) |
	                        (c.getBlue() >> 3));
}

// Texels of the locked area: rows of pitch / bytes-per-texel, height rows.
u32 lockedTexelCount(const ITexture* texture, u32 bytesPerTexel)
{
	const s32 height = texture->getSize().Height;
	// Counting by pitch includes any padding at the row ends, so an edit can run over the area as
	// one flat array. A pitch of 1040 bytes with 4-byte texels and 16 rows gives 260 * 16 = 4160.
	return height > 0 ? texture->getPitch() / bytesPerTexel * static_cast<u32>(height) : 0;
}

// Texels equal to the key, alpha aside, become 0; every other one is made opaque.
template <typename T>
void applyColorKey(T* texels, u32 count, T key, T opaque)
{
	// Setting the alpha bits on both sides takes alpha out of the comparison. With the key
	// 0xFFFF00FF, the texel 0x00FF00FF becomes 0 and 0x40102030 becomes 0xFF102030. The key is a
	// copy, so clearing the texel it was taken from does not disturb the rest of the loop.
	key = static_cast<T>(key | opaque);
	for (u32 i = 0; i < count; ++i)
		texels[i] = static_cast<T>(((texels[i] | opaque) == key) ? 0 : (texels[i] | opaque));
}

// The locked texels of `texture` for making `what` (a colour key channel, a normal map);
// null, logged, for a format no edit handles or a texture that cannot be locked.
void* lockForEdit(ITexture* texture, const char* what)
{
	if (!texture)
		return nullptr;
	// The format is checked before locking, so this exit has no lock to release. When the function
	// returns data, the texture is locked and the caller must unlock it.
	if (!isEditableFormat(texture->getColorFormat()))
	{
		const std::string text =
		    std::string("Error: Unsupported texture color format for making ") + what + ".";
		os::Printer::log(text.c_str(), ELL_ERROR);
		return nullptr;
	}
	void* data = texture->lock();
	if (!data)
	{
		const std::string text = std::string("Could not lock texture for making ") + what + ".";
		os::Printer::log(text.c_str(), ELL_ERROR);
	}
	return data;
}
} // namespace

void CNullDriver::makeColorKeyTexture(ITexture* texture, SColor color)
{
	void* data = lockForEdit(texture, "color key channel");
	if (!data)
		return;
	if (texture->getColorFormat() == ECF_A8R8G8B8)
	{
		// A locked A8R8G8B8 texture holds ARGB words, as the colour is.
		const u32 key = 0xFF000000 | color.color();
		applyColorKey<u32>(static_cast<u32*>(data), lockedTexelCount(texture, 4), key, 0xFF000000u);
	}
	else
	{
		// The key is cut to 5 bits a channel like the texels, so colours that differ only in the
		// lower three bits are keyed out together.
		applyColorKey<u16>(static_cast<u16*>(data), lockedTexelCount(texture, 2), colorToA1R5G5B5(color),
		                   0x8000);
	}
	texture->unlock();
}

void CNullDriver::makeColorKeyTexture(ITexture* texture, core::position2d<s32> colorKeyPixelPos)
{
	void* data = lockForEdit(texture, "color key channel");
	if (!data)
		return;

	const bool is32 = texture->getColorFormat() == ECF_A8R8G8B8;
	const u32 count = lockedTexelCount(texture, is32 ? 4 : 2);
	const core::dimension2d<s32>& size = texture->getSize();
	const s64 keyIndex = static_cast<s64>(colorKeyPixelPos.X) +
	                     static_cast<s64>(colorKeyPixelPos.Y) * static_cast<s64>(size.Width);
	// A key position outside the texture would read outside the locked pixels.
	if (colorKeyPixelPos.X < 0 || colorKeyPixelPos.Y < 0 || colorKeyPixelPos.X >= size.Width ||
	    colorKeyPixelPos.Y >= size.Height || keyIndex >= static_cast<s64>(count))
	{
		os::Printer::log("Colour key position lies outside the texture.", ELL_ERROR);
		// lockForEdit succeeded, so this refusal has to release the lock too.
		texture->unlock();
		return;
	}

	if (is32)
	{
		u32* texels = static_cast<u32*>(data);
		applyColorKey<u32>(texels, count, texels[keyIndex], 0xFF000000u);
	}
	else
	{
		u16* texels = static_cast<u16*>(data);
		applyColorKey<u16>(texels, count, texels[keyIndex], 0x8000);
	}
	texture->unlock();
}

// Replaces the texture's content by a normal map computed from its own heights. The height steps
// between the left and right and between the upper and lower neighbours form two vectors, and
// their normalised cross product is stored as a colour. A8R8G8B8 keeps the original height in its
// alpha byte; the 16-bit format has a single alpha bit, which is set.
void CNullDriver::makeNormalMapTexture(ITexture* texture, f32 amplitude)
{
	void* data = lockForEdit(texture, "normal map");
	if (!data)
		return;

	const bool is32 = texture->getColorFormat() == ECF_A8R8G8B8;
	const core::dimension2d<s32>& size = texture->getSize();
	// Texels per row by pitch, which may be more than size.Width. Indices into the locked data
	// need this stride.
	const s32 w = static_cast<s32>(texture->getPitch() / (is32 ? 4 : 2));
	const s32 h = size.Height;
	// Guards the divisions by width and height that follow.
	if (w <= 0 || h <= 0 || size.Width <= 0)
	{
		texture->unlock();
		return;
	}
	const f32 sx = static_cast<f32>(size.Width) / static_cast<f32>(size.Height);
	const f32 sy = static_cast<f32>(size.Height) / static_cast<f32>(size.Width);
	// Height differences reach at most 255, so amplitude is the largest step they can stand for.
	const f32 amp = amplitude / 255.0f;
	const u32 count = static_cast<u32>(w) * static_cast<u32>(h);

	// Heights are read from a copy, so every result sees the original neighbours.
	core::array<u32> source;
	// Reserving the space first keeps the push_back calls from growing the array again and again.
	source.reallocate(count);
	for (u32 i = 0; i < count; ++i)
		source.push_back(is32 ? static_cast<u32*>(data)[i] : static_cast<u16*>(data)[i]);

	auto height = [&](s32 x, s32 y) -> f32
	{
		// A 32-bit texel takes its height from the red channel alone. A 16-bit one takes the mean
		// of its three channels, each shifted from 5 up to 8 bits, so white gives 31 * 8 = 248.
		const u32 t = source[static_cast<u32>(y * w + x)];
		if (is32)
			return static_cast<f32>((t >> 16) & 0xFF);
		const u32 sum = (((t >> 10) & 0x1F) << 3) + (((t >> 5) & 0x1F) << 3) + ((t & 0x1F) << 3);
		return static_cast<f32>(sum / 3);
	};
	// Maps -1..1 to 0..255 and cuts the fraction: -1 gives 0, 0 gives 127 and 1 gives 255.
	auto encode = [](f32 c) { return static_cast<u32>(static_cast<s32>((0.5f + 0.5f * c) * 255.f)); };

	for (s32 x = 0; x < w; ++x)
	{
		// Neighbours wrap round the borders: column 0 takes column w - 1 as its left one, and the
		// last row takes row 0 as the one below.
		const s32 left = x > 0 ? x - 1 : w - 1;
		const s32 right = x + 1 < w ? x + 1 : 0;
		for (s32 y = 0; y < h; ++y)
		{
			const s32 up = y > 0 ? y - 1 : h - 1;
			const s32 down = y + 1 < h ? y + 1 : 0;

			const core::vector3df u(-2.f * sx, amp * (height(left, y) - height(right, y)), 0.f);
			const f32 d =
			    is32 ? amp * (height(x, down) - height(x, up)) : amp * (height(x, up) - height(x, down));
			const core::vector3df v(0.f, d, -2.f * sy);
			// Cross product of v and u. As sx * sy is 1, n.Y is about 4 whatever the heights are;
			// slopes only add X and Z, which tilt the normal. Even ground gives (0, 4, 0).
			core::vector3df n(v.Y * u.Z - v.Z * u.Y, v.Z * u.X - v.X * u.Z, v.X * u.Y - v.Y * u.X);
			const f32 length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
			if (length != 0.f)
			{
				n.X /= length;
				n.Y /= length;
				n.Z /= length;
			}

			const u32 index = static_cast<u32>(y * w + x);
			if (is32)
			{
				const u32 own = (source[index] >> 16) & 0xFF;
				// The main direction n.Y goes to blue and n.Z to green. Even ground, normalised to
				// (0, 1, 0), gives red 127, green 127 and blue 255.
				static_cast<u32*>(data)[index] = (own << 24) | ((encode(n.X) & 0xFF) << 16) |
				                                 ((encode(n.Z) & 0xFF) << 8) | (encode(n.Y) & 0xFF);
			}
			else
			{
				// The same channel order with 5 bits each: even ground gives 15, 15 and 31, which
				// with the alpha bit is the word 0xBDFF.
				static_cast<u16*>(data)[index] =
				    static_cast<u16>(0x8000 | (((encode(n.X) >> 3) & 0x1F) << 10) |
				                     (((encode(n.Z) >> 3) & 0x1F) << 5) | ((encode(n.Y) >> 3) & 0x1F));
			}
		}
	}

	texture->unlock();
	// Comes after the edit, because the smaller levels are made from the new texels.
	texture->regenerateMipMapLevels();
}

// --- Lights ---

void CNullDriver::deleteAllDynamicLights()
{
	// Keeps the storage for the next frame's lights.
	while (!Lights.empty())
		Lights.erase(Lights.size() - 1);
}

void CNullDriver::addDynamicLight(const SLight& light)
{
	Lights.push_back(light);
}

const SLight* CNullDriver::getDynamicLight(u32 idx) const
{
	// The pointer leads into Lights, so it must not be kept once lights are added or deleted.
	return idx < Lights.size() ? &Lights[idx] : nullptr;
}

const wchar_t* CNullDriver::getName() const
{
	return L"Zov NullDevice";
}

// --- Images ---

void CNullDriver::addExternalImageLoader(IImageLoader* loader)
{
	if (!loader)
		return;
	// The driver holds a reference of its own until the destructor, so the caller may drop his
	// right away. The loader goes behind the built-in ones and is tried after them.
	loader->grab();
	SurfaceLoader.push_back(loader);
}

void CNullDriver::addExternalImageWriter(IImageWriter* writer)
{
	if (!writer)
		return;
	writer->grab();
	SurfaceWriter.push_back(writer);
}

IImage* CNullDriver::createImageFromFile(const c8* filename)
{
	if (!filename)
		return nullptr;
	io::IReadFile* file = FileSystem ? FileSystem->createAndOpenFile(filename) : nullptr;
	if (!file)
	{
		os::Printer::log("Could not open file of image", filename, ELL_WARNING);
		return nullptr;
	}
	// The loaders are done with the file when this returns, so it can be dropped. The image is
	// handed to the caller, who has to drop it.
	IImage* image = createImageFromFile(file);
	file->drop();
	return image;
}

// Tries the loaders in two passes: first those that accept the extension of the file name, then
// those that recognise the content. The second pass finds a loader for a file with a wrong or
// unknown extension, and may try one again that failed in the first. The result is null when no
// loader gives an image.
IImage* CNullDriver::createImageFromFile(io::IReadFile* file)
{
	if (!file || SurfaceLoader.empty())
		return nullptr;

	for (u32 i = 0; i < SurfaceLoader.size(); ++i)
	{
		if (!SurfaceLoader[i]->isALoadableFileExtension(file->getFileName()))
			continue;
		// A loader that failed may have moved the file position, and the next one has to start at
		// the first byte.
		file->seek(0);
		if (IImage* image = SurfaceLoader[i]->loadImage(file))
			return image;
	}
	for (u32 i = 0; i < SurfaceLoader.size(); ++i)
	{
		file->seek(0);
		if (!SurfaceLoader[i]->isALoadableFileFormat(file))
			continue;
		// The format check moves the position as well; the TGA one, for example, reads the last 26
		// bytes.
		file->seek(0);
		if (IImage* image = SurfaceLoader[i]->loadImage(file))
			return image;
	}
	return nullptr;
}

// Tries the writers that accept the extension until one succeeds. The file is opened only after a
// match, so an unsupported extension creates no file, and it is opened anew for each writer
// because a failed one may have written a part.
bool CNullDriver::writeImageToFile(IImage* image, const c8* filename, u32 param)
{
	if (!image || !filename || !FileSystem)
		return false;
	for (u32 i = 0; i < SurfaceWriter.size(); ++i)
	{
		if (!SurfaceWriter[i]->isAWriteableFileExtension(filename))
			continue;
		io::IWriteFile* file = FileSystem->createAndWriteFile(filename, false);
		if (!file)
			continue;
		const bool written = SurfaceWriter[i]->writeImage(file, image, param);
		file->drop();
		if (written)
			return true;
	}
	return false;
}

IImage* CNullDriver::createImageFromData(ECOLOR_FORMAT format, const core::dimension2d<s32>& size, void* data,
                                         bool ownForeignMemory, bool deleteMemory)
{
	// A constructor cannot return null, so the size is checked before CImage is created.
	if (!isCreatableImageSize(size))
		return nullptr;
	return new CImage(format, size, data, ownForeignMemory, deleteMemory);
}

IImage* CNullDriver::createImage(ECOLOR_FORMAT format, const core::dimension2d<s32>& size)
{
	if (!isCreatableImageSize(size))
		return nullptr;
	return new CImage(format, size);
}

IImage* CNullDriver::createImage(ECOLOR_FORMAT format, IImage* imageToCopy)
{
	return new CImage(format, imageToCopy);
}

IImage* CNullDriver::createImage(IImage* imageToCopy, const core::position2d<s32>& pos,
                                 const core::dimension2d<s32>& size)
{
	if (!isCreatableImageSize(size))
		return nullptr;
	return new CImage(imageToCopy, pos, size);
}

void CNullDriver::OnResize(const core::dimension2d<s32>& size)
{
	// A viewport as large as the old screen follows the new size; a smaller one, such as 400 x 600
	// on an 800 x 600 screen, stays as it is. The test needs the old ScreenSize, which is why that
	// is replaced last.
	if (ViewPort.getWidth() == ScreenSize.Width && ViewPort.getHeight() == ScreenSize.Height)
		ViewPort = core::rect<s32>(0, 0, size.Width, size.Height);
	ScreenSize = size;
}

// --- Material renderers ---

s32 CNullDriver::addMaterialRenderer(IMaterialRenderer* renderer, const c8* name)
{
	if (!renderer)
		return -1;
	SMaterialRenderer entry;
	// An entry without a name takes the built-in name of its index. Built-in renderers therefore
	// have to be added first and in the order of sBuiltInMaterialTypeNames; unnamed ones after
	// them keep an empty name.
	if (name)
		entry.Name = name;
	else if (MaterialRenderers.size() < EMT_BUILT_IN_COUNT)
		entry.Name = sBuiltInMaterialTypeNames[MaterialRenderers.size()];
	entry.Renderer = renderer;
	renderer->grab();
	MaterialRenderers.push_back(entry);
	// The index serves as the material type of this renderer.
	return static_cast<s32>(MaterialRenderers.size()) - 1;
}

s32 CNullDriver::addAndDropMaterialRenderer(IMaterialRenderer* renderer)
{
	const s32 index = addMaterialRenderer(renderer, nullptr);
	// The list took its own reference, so dropping the caller's leaves the renderer alive. It is
	// dropped here on the caller's behalf, who must not drop it again.
	if (renderer)
		renderer->drop();
	return index;
}

IMaterialRenderer* CNullDriver::getMaterialRenderer(u32 idx)
{
	// No reference is added for the caller, who must grab the renderer to keep it longer than the
	// driver does.
	return idx < MaterialRenderers.size() ? MaterialRenderers[idx].Renderer : nullptr;
}

const c8* CNullDriver::getMaterialRendererName(u32 idx) const
{
	return idx < MaterialRenderers.size() ? MaterialRenderers[idx].Name.c_str() : nullptr;
}

void CNullDriver::setMaterialRendererName(s32 idx, const c8* name)
{
	// Built-in names stay fixed, because stored materials find their type by name. A negative idx
	// is caught by the first test, before the cast to u32.
	if (idx < static_cast<s32>(EMT_BUILT_IN_COUNT) || static_cast<u32>(idx) >= MaterialRenderers.size())
		return;
	MaterialRenderers[static_cast<u32>(idx)].Name = name;
}

void CNullDriver::deleteMaterialRenders()
{
	for (u32 i = 0; i < MaterialRenderers.size(); ++i)
		if (MaterialRenderers[i].Renderer)
			MaterialRenderers[i].Renderer->drop();
	// Indices handed out earlier no longer name a renderer after this.
	MaterialRenderers.clear();
}

namespace
{
// Material flags in the order of the attribute list.
struct SFlagAttribute
{
	// The key for both writing and reading, so a renamed flag is no longer found in attributes
	// stored under the old name.
	const char* Name;
	E_MATERIAL_FLAG Flag;
};
// The flags are split in two because ZBufferFunc, a number and not a flag, stands between them in
// the list.
constexpr SFlagAttribute FLAGS_BEFORE_DEPTH_FUNC[] = {
    {"Wireframe", EMF_WIREFRAME}, {"GouraudShading", EMF_GOURAUD_SHADING},
    {"Lighting", EMF_LIGHTING},   {"ZWriteEnable", EMF_ZWRITE_ENABLE},
    {"ZBuffer", EMF_ZBUFFER},
};
constexpr SFlagAttribute FLAGS_AFTER_DEPTH_FUNC[] = {
    {"BackfaceCulling", EMF_BACK_FACE_CULLING},
    {"FrontfaceCulling", EMF_FRONT_FACE_CULLING},
    {"FogEnable", EMF_FOG_ENABLE},
    {"NormalizeNormals", EMF_NORMALIZE_NORMALS},
};

// "Texture1" to "Texture4" for layers 0 to 3.
core::stringc textureAttributeName(u32 layer)
{
	core::stringc name("Texture");
	// Layers count from 0 and names from 1. Writing and reading both build the name here, so they
	// agree.
	name += layer + 1;
	return name;
}
} // namespace

io::IAttributes* CNullDriver::createAttributesFromMaterial(const SMaterial& material)
{
	// The list is created with one reference, which passes to the caller, who has to drop it.
	io::CAttributes* attributes = new io::CAttributes(this);

	attributes->addEnum("Type", static_cast<s32>(material.getMaterialType()), sBuiltInMaterialTypeNames);
	attributes->addColor("Ambient", material.getAmbientColor());
	attributes->addColor("Diffuse", material.getDiffuseColor());
	attributes->addColor("Emissive", material.getEmissiveColor());
	attributes->addColor("Specular", material.getSpecularColor());
	attributes->addFloat("Shininess", material.getShininess());
	attributes->addFloat("Param1", material.getParam1());
	attributes->addFloat("Param2", material.getParam2());
	for (u32 layer = 0; layer < MATERIAL_MAX_TEXTURES; ++layer)
		attributes->addTexture(textureAttributeName(layer).c_str(), material.getTexture(layer));
	for (const SFlagAttribute& f : FLAGS_BEFORE_DEPTH_FUNC)
		attributes->addBool(f.Name, material.getFlag(f.Flag));
	attributes->addInt("ZBufferFunc", static_cast<s32>(material.getZBufferFunc()));
	for (const SFlagAttribute& f : FLAGS_AFTER_DEPTH_FUNC)
		attributes->addBool(f.Name, material.getFlag(f.Flag));
	return attributes;
}

// Reads back, under the same names, what createAttributesFromMaterial writes. The type is looked
// up among the registered renderers instead of the built-in names, so a renderer added later under
// its own name is found as well.
void CNullDriver::fillMaterialStructureFromAttributes(SMaterial& material, io::IAttributes* attributes)
{
	if (!attributes)
		return;

	// An unknown type name leaves the solid type; a missing one matches no
	// renderer (not even one whose name is empty).
	material.setMaterialType(EMT_SOLID);
	const core::stringc typeName = attributes->getAttributeAsString("Type");
	if (!typeName.empty())
	{
		// The position in the list is the type value; the first match wins when a name occurs
		// twice.
		for (u32 i = 0; i < MaterialRenderers.size(); ++i)
		{
			if (MaterialRenderers[i].Name == typeName)
			{
				material.setMaterialType(static_cast<E_MATERIAL_TYPE>(i));
				break;
			}
		}
	}

	material.setAmbientColor(attributes->getAttributeAsColor("Ambient"));
	material.setDiffuseColor(attributes->getAttributeAsColor("Diffuse"));
	material.setEmissiveColor(attributes->getAttributeAsColor("Emissive"));
	material.setSpecularColor(attributes->getAttributeAsColor("Specular"));
	material.setShininess(attributes->getAttributeAsFloat("Shininess"));
	material.setParam1(attributes->getAttributeAsFloat("Param1"));
	material.setParam2(attributes->getAttributeAsFloat("Param2"));
	for (u32 layer = 0; layer < MATERIAL_MAX_TEXTURES; ++layer)
		material.setTexture(layer, attributes->getAttributeAsTexture(textureAttributeName(layer).c_str()));
	for (const SFlagAttribute& f : FLAGS_BEFORE_DEPTH_FUNC)
		material.setFlag(f.Flag, attributes->getAttributeAsBool(f.Name));
	// The depth function is the low 3 bits of its word.
	material.setZBufferFunc(static_cast<u32>(attributes->getAttributeAsInt("ZBufferFunc")));
	for (const SFlagAttribute& f : FLAGS_AFTER_DEPTH_FUNC)
		material.setFlag(f.Flag, attributes->getAttributeAsBool(f.Name));
}

// --- Hardware buffers ---

bool CNullDriver::isHardwareBufferRecommend(const scene::IMeshBuffer* mb)
{
	if (!mb)
		return false;
	// One hint is enough: a mesh buffer with a vertex hint of EHM_NEVER still qualifies through
	// its index hint.
	return mb->getHardwareMappingHint_Index() != scene::EHM_NEVER ||
	       mb->getHardwareMappingHint_Vertex() != scene::EHM_NEVER;
}

// Finds the link of a mesh buffer, or creates it on first use. A new link is not put into
// HWBufferMap here, so createHardwareBuffer has to insert it if it is to be found again and aged.
CNullDriver::SHWBufferLink* CNullDriver::getBufferLink(const scene::IMeshBuffer* mb)
{
	if (!mb || !isHardwareBufferRecommend(mb))
		return nullptr;
	const auto found = HWBufferMap.find(mb);
	if (found != HWBufferMap.end())
		return found->second;
	return createHardwareBuffer(mb);
}

void CNullDriver::updateAllHardwareBuffers()
{
	// Every link ages by exactly one frame, also when others are deleted on the way.
	for (auto it = HWBufferMap.begin(); it != HWBufferMap.end();)
	{
		SHWBufferLink* link = it->second;
		// Moves on before the link may be deleted, because deleteHardwareBuffer erases its map
		// entry and an iterator to that entry would become invalid.
		++it;
		// Counting from 0, a link that is not drawn is deleted on its 20001st update.
		if (++link->LastUsed > HW_BUFFER_MAX_UNUSED_FRAMES)
			deleteHardwareBuffer(link);
	}
}

void CNullDriver::deleteHardwareBuffer(SHWBufferLink* link)
{
	if (!link)
		return;
	// The key is read from the link, so this has to come before the delete. It works only if a
	// link is stored under its own MeshBuffer.
	const auto found = HWBufferMap.find(link->MeshBuffer);
	if (found != HWBufferMap.end())
		HWBufferMap.erase(found);
	delete link;
}

// Does nothing for a mesh buffer without a link. The map is keyed by address, so call this before
// a mesh buffer is destroyed; a new one at the same address would otherwise get the old link.
void CNullDriver::removeHardwareBuffer(const scene::IMeshBuffer* mb)
{
	const auto found = HWBufferMap.find(mb);
	if (found != HWBufferMap.end())
		deleteHardwareBuffer(found->second);
}

void CNullDriver::removeAllHardwareBuffers()
{
	// Takes the first entry each time, because a deletion changes the map. The loop ends only
	// because deleteHardwareBuffer erases the entry, which needs a non-null link stored under its
	// own MeshBuffer.
	while (!HWBufferMap.empty())
		deleteHardwareBuffer(HWBufferMap.begin()->second);
}

// --- Shader materials ---

s32 CNullDriver::addShaderMaterial(const c8*, const c8*, IShaderConstantSetCallBack*, E_MATERIAL_TYPE, s32)
{
	os::Printer::log("Shader materials not implemented yet in this driver, sorry.", ELL_INFORMATION);
	return -1;
}

// Reads both programs into memory and passes the text to addShaderMaterial. A null or empty file
// becomes a null program. The text is freed before returning, so addShaderMaterial must not keep
// the pointers.
s32 CNullDriver::addShaderMaterialFromFiles(io::IReadFile* vertexShaderProgram,
                                            io::IReadFile* pixelShaderProgram,
                                            IShaderConstantSetCallBack* callback,
                                            E_MATERIAL_TYPE baseMaterial, s32 userData)
{
	c8* vs = readWholeFile(vertexShaderProgram);
	c8* ps = readWholeFile(pixelShaderProgram);
	const s32 result = addShaderMaterial(vs, ps, callback, baseMaterial, userData);
	delete[] vs;
	delete[] ps;
	return result;
}

s32 CNullDriver::addShaderMaterialFromFiles(const c8* vertexShaderProgramFileName,
                                            const c8* pixelShaderProgramFileName,
                                            IShaderConstantSetCallBack* callback,
                                            E_MATERIAL_TYPE baseMaterial, s32 userData)
{
	// The lambda reaches the overload for open files. If a named file cannot be opened, the lambda
	// does not run and the result is -1.
	return withShaderFiles(
	    FileSystem, vertexShaderProgramFileName, pixelShaderProgramFileName,
	    [&](io::IReadFile* vsFile, io::IReadFile* psFile)
	    { return addShaderMaterialFromFiles(vsFile, psFile, callback, baseMaterial, userData); });
}

s32 CNullDriver::addHighLevelShaderMaterial(const c8*, const c8*, E_VERTEX_SHADER_TYPE, const c8*, const c8*,
                                            E_PIXEL_SHADER_TYPE, IShaderConstantSetCallBack*, E_MATERIAL_TYPE,
                                            s32)
{
	os::Printer::log("High level shader materials not available (yet) in this driver, sorry",
	                 ELL_INFORMATION);
	return -1;
}

// Opens the files by name and passes them to the overload for open files, which reads the text and
// calls addHighLevelShaderMaterial. The same name given for both stages is opened twice, so each
// stage has its own file object.
s32 CNullDriver::addHighLevelShaderMaterialFromFiles(
    const c8* vertexShaderProgramFileName, const c8* vertexShaderEntryPointName,
    E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgramFileName,
    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData)
{
	return withShaderFiles(FileSystem, vertexShaderProgramFileName, pixelShaderProgramFileName,
	                       [&](io::IReadFile* vsFile, io::IReadFile* psFile)
	                       {
		                       return addHighLevelShaderMaterialFromFiles(
		                           vsFile, vertexShaderEntryPointName, vsCompileTarget, psFile,
		                           pixelShaderEntryPointName, psCompileTarget, callback, baseMaterial,
		                           userData);
	                       });
}

s32 CNullDriver::addHighLevelShaderMaterialFromFiles(
    io::IReadFile* vertexShaderProgram, const c8* vertexShaderEntryPointName,
    E_VERTEX_SHADER_TYPE vsCompileTarget, io::IReadFile* pixelShaderProgram,
    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData)
{
	// This read leaves the file at its end. Without the rewind, a file passed for both stages
	// would give an empty string for the second.
	c8* vs = readWholeFile(vertexShaderProgram);
	// One file may hold both programs.
	if (pixelShaderProgram && pixelShaderProgram == vertexShaderProgram)
		pixelShaderProgram->seek(0);
	c8* ps = readWholeFile(pixelShaderProgram);
	const s32 result = addHighLevelShaderMaterial(vs, vertexShaderEntryPointName, vsCompileTarget, ps,
	                                              pixelShaderEntryPointName, psCompileTarget, callback,
	                                              baseMaterial, userData);
	delete[] vs;
	delete[] ps;
	return result;
}

// --- Checks and messages ---

bool CNullDriver::checkPrimitiveCount(u32 count) const
{
	// A count equal to the maximum is still allowed.
	const u32 maximum = getMaximalPrimitiveCount();
	if (count <= maximum)
		return true;
	char text[128];
	std::snprintf(text, sizeof(text), "Could not draw triangles, too many primitives(%u), maxium is %u.",
	              count, maximum);
	os::Printer::log(text, ELL_ERROR);
	return false;
}

void CNullDriver::printVersion()
{
	core::stringw text(L"Using renderer: ");
	text += getName();
	os::Printer::log(text.c_str(), ELL_INFORMATION);
}

// Creates the driver and registers one renderer for each built-in material type. The name list
// ends with a null pointer, which stops the loop. The caller owns the returned driver.
IVideoDriver* createNullDriver(io::IFileSystem* fileSystem, const core::dimension2d<s32>& screenSize)
{
	CNullDriver* driver = new CNullDriver(fileSystem, screenSize);
	for (u32 i = 0; sBuiltInMaterialTypeNames[i]; ++i)
	{
		IMaterialRenderer* renderer = new CNullMaterialRenderer();
		// The constructor adds no renderers, so renderer i gets index i and, through the null
		// name, the built-in name of that index. This keeps type values and list positions the
		// same.
		driver->addMaterialRenderer(renderer, nullptr);
		renderer->drop();
	}
	return driver;
}
} // namespace zov::video
