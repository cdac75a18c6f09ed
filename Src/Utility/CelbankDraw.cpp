// Painting and texture binding of Celbank: the parts that reach the Graphics
// service and the texture cache.
#include "3D/Graphics.h"
#include "3D/RenderFX.h"
#include "3D/TextureCache.h"
#include "Game/Root.h"
#include "Utility/Celbank.h"
#include "core/CMatrix4.h"
#include "core/zovAssert.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"
#include "video/S3DVertex.h"

#include <algorithm>

namespace
{
// Null before the Root exists; PaintModule then skips both the screen test and the drawing.
Graphics* CurrentGraphics()
{
	return Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
}
} // namespace

zov::video::ITexture* Celbank::FetchTexture(const char* name)
{
	if (!name || !*name)
		return nullptr;
	zov::video::ITexture* texture = TextureCache::GetSingletonPtr()->getTexture(name);
	// A sheet packs many cells: a module at one edge must not filter in the
	// pixels of the opposite edge, as a repeating texture would.
	if (texture)
		texture->setWrap(zov::video::ETC_CLAMP_TO_EDGE);
	return texture;
}

// Each image is bound only once, as the assert on the empty slot demands. The new name replaces
// the one from the file even when the fetch fails, so GetTexIdByName finds the image under it.
bool Celbank::MapTex(int id, const char* name)
{
	ZOV_ASSERT(id < m_imageCount);
	ZOV_ASSERT(id >= 0);
	ZOV_ASSERT(m_texPtrBuffer[id] == nullptr);
	m_imageNames[id] = name ? name : "";
	m_texPtrBuffer[id] = FetchTexture(m_imageNames[id].c_str());
	return m_texPtrBuffer[id] != nullptr;
}

zov::video::ITexture* Celbank::ChooseTexture(int image)
{
	if (image == m_curImage)
		return m_curTexture;
	if (m_followModuleImage)
	{
		// Remembering the image lets a run of modules from the same sheet take the early return
		// above.
		m_curImage = image;
		m_curTexture = GetTex(image);
	}
	else if (m_forcedTexture)
	{
		m_curTexture = m_forcedTexture;
		m_curImage = -1;
	}
	else
		m_curTexture = GetTex(m_curImage);
	return m_curTexture;
}

bool Celbank::BuildModuleQuad(int module, float x, float y, int flags, const RenderFX& renderFX,
                              zov::video::ITexture* texture, zov::video::S3DVertex* v) const
{
	const CelbankModule m = GetModule(module);
	if (m.sizeX <= 0 || m.sizeY <= 0)
		return false;
	// The bank's scale goes into a copy, so the caller's settings stay as they were.
	RenderFX fx(renderFX);
	fx.MultiplyScale(m_scaleX, m_scaleY);
	const float sx = fx.GetScaleX() * m_designScaleX;
	const float sy = fx.GetScaleY() * m_designScaleY;
	// A quarter turn swaps the module's sides, while each scale stays with its screen axis. A 40
	// by 20 module at a total scale of 2 becomes 40 wide and 80 high when turned.
	const bool turned = flags & CEL_ROTATE_90;
	const float W = turned ? sx * m.sizeY : sx * m.sizeX;
	const float H = turned ? sy * m.sizeX : sy * m.sizeY;

	float left = m.leftU, top = m.topV, right = m.rightU, bottom = m.bottomV;
	if (gRenderingLevelEndRock && texture)
	{
		// The inset is one texel on each side, 1/256 for a sheet 256 wide; a size of zero is
		// skipped to avoid the division.
		const auto& size = texture->getOriginalSize();
		if (size.Width > 0 && size.Height > 0)
		{
			left += 1.f / size.Width;
			right -= 1.f / size.Width;
			top += 1.f / size.Height;
			bottom -= 1.f / size.Height;
		}
	}
	// Texture corners A B C D: top-left, top-right, bottom-right, bottom-left.
	const zov::core::vector2df tex[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
	// Which texture corner lands on each screen corner (same order).
	static constexpr int kByFlips[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1}};
	int corner[4];
	// The masked flags serve directly as the row number, so the two flip flags must occupy the
	// lowest two bits.
	std::copy_n(kByFlips[flags & (CEL_FLIP_X | CEL_FLIP_Y)], 4, corner);
	if (turned)
	{
		// Turns the already flipped picture clockwise: its bottom-left corner moves to the
		// top-left of the screen quad. Flips come first here, as in TransformRectByFlags.
		const int before[4] = {corner[0], corner[1], corner[2], corner[3]};
		corner[0] = before[3];
		corner[1] = before[0];
		corner[2] = before[1];
		corner[3] = before[2];
	}
	const zov::core::vector3df pos[4] = {
	    {x, y, fx.m_depth}, {x + W, y, fx.m_depth}, {x + W, y + H, fx.m_depth}, {x, y + H, fx.m_depth}};
	for (int i = 0; i < 4; ++i)
	{
		// Colours are picked by texture corner, so a gradient flips and turns with the picture.
		zov::u32 colour = renderFX.m_colors[corner[i]];
		if (renderFX.m_alpha < 1.f)
		{
			// Replaces the alpha of the corner colours instead of multiplying it: 0.5 gives 127.
			// At 1 or above the colours keep their own alpha.
			const zov::u32 a = static_cast<zov::u32>(renderFX.m_alpha * 255.f) & 0xFF;
			colour = (colour & 0x00FFFFFF) | (a << 24);
		}
		v[i] = zov::video::S3DVertex(pos[i], {0.f, 0.f, -1.f}, zov::video::SColor(colour), tex[corner[i]]);
	}
	return true;
}

void Celbank::PaintModule(int module, float x, float y, int flags, const RenderFX* renderFX)
{
	if (m_imageCount == 0)
		return;
	const RenderFX& fx = renderFX ? *renderFX : g_rfx;
	const CelbankModule m = GetModule(module);
	zov::video::ITexture* texture = ChooseTexture(m.image);
	zov::video::S3DVertex v[4];
	if (!BuildModuleQuad(module, x, y, flags, fx, texture, v))
		return;
	Graphics* g = CurrentGraphics();
	if (!(fx.m_flags & RenderFX::FLAG_ROTATE))
	{
		zov::core::rect<float> r(v[0].Pos.X, v[0].Pos.Y, v[2].Pos.X, v[2].Pos.Y);
		// A negative scale would put corner 2 left of or above corner 0, so the edges are put in
		// order before the screen test.
		r.repair();
		if (g && !g->IsRectInScreen(r))
			return;
	}
	else
	{
		zov::core::matrix4 toPivot, rotation, fromPivot;
		toPivot.setTranslation({fx.m_pivotX, fx.m_pivotY, 0.f});
		fx.m_rotation.getMatrix(rotation);
		fromPivot.setTranslation({-fx.m_pivotX, -fx.m_pivotY, 0.f});
		// Applied from right to left: move by minus the pivot, rotate, move back. The pivot is in
		// drawing coordinates, not relative to the module, so the modules of a frame turn together
		// as one picture.
		const zov::core::matrix4 turn = toPivot * rotation * fromPivot;
		zov::core::rect<float> r;
		for (int i = 0; i < 4; ++i)
		{
			turn.transformVect(v[i].Pos);
			// The box starts at the first corner; growing it from an empty rectangle would pull in
			// the origin.
			if (i == 0)
				r = zov::core::rect<float>(v[i].Pos.X, v[i].Pos.Y, v[i].Pos.X, v[i].Pos.Y);
			else
				r.addInternalPoint(zov::core::vector2df(v[i].Pos.X, v[i].Pos.Y));
		}
		if (g && !g->IsRectInScreen(r))
			return;
	}
	if (g)
		g->RenderQuadPerspective(v, texture, &fx, false);
}

// Finds the top-left corner and the flags of an entry once the outer flags have acted on it. An
// entry at (10, 5) measuring 40 by 20 goes to (-50, 5) under flip X, since its right edge becomes
// the left one, and to (-25, 10) under rotation alone. Nested frames pass a size of 0, because
// their offset is an origin and not a corner.
Celbank::Placement Celbank::Place(float x, float y, int ox, int oy, int e, int cw, int ch, int outer,
                                  const RenderFX& fx) const
{
	int combined = outer ^ (e & 0x0F);
	const bool turned = e & CEL_ROTATE_90;
	int cx = 0, cy = 0;
	if (outer & CEL_FLIP_X)
	{
		ox = -ox;
		cx = -cw;
		// Flags mean flips first, then the turn. Flipping X after a turn equals flipping Y before
		// it, so the xor moves the flip to the other axis.
		if (turned)
			combined ^= 0x03;
	}
	if (outer & CEL_FLIP_Y)
	{
		oy = -oy;
		cy = -ch;
		if (turned)
			combined ^= 0x03;
	}
	int px, py;
	if (outer & CEL_ROTATE_90)
	{
		px = -oy + (cy != 0 ? 0 : -ch);
		py = ox + (cx != 0 ? -cw : 0);
		// Two quarter turns make a half turn: the rotate bits cancel and both flips are toggled
		// instead.
		if (turned)
			combined ^= 0x03;
	}
	else
	{
		px = ox + cx;
		py = oy + cy;
	}
	// The same product of scales as in BuildModuleQuad, so offsets and module sizes grow together
	// and the pieces stay joined.
	const float sx = m_designScaleX * m_scaleX * fx.GetScaleX();
	const float sy = m_designScaleY * m_scaleY * fx.GetScaleY();
	return {x + px * sx, y + py * sy, combined};
}

// An entry is either a module or a whole nested frame. The recursion through PaintFrame ends
// because Parse refuses frames that hold themselves.
void Celbank::PaintFModule(int frame, int n, float x, float y, int flags, const RenderFX* renderFX)
{
	const RenderFX& fx = renderFX ? *renderFX : g_rfx;
	const CelbankFModule fm = GetFModule(frame, n);
	if (fm.flags & CEL_FMODULE_FRAME)
	{
		const Placement p = Place(x, y, fm.x, fm.y, fm.flags, 0, 0, flags, fx);
		PaintFrame(fm.index, p.x, p.y, p.flags, renderFX);
		return;
	}
	const CelbankModule m = GetModule(fm.index);
	int cw = m.sizeX, ch = m.sizeY;
	// Place needs the size the entry covers inside its frame, which for a turned module has its
	// sides swapped.
	if (fm.flags & CEL_ROTATE_90)
		std::swap(cw, ch);
	if (cw <= 0 || ch <= 0)
		return;
	const Placement p = Place(x, y, fm.x, fm.y, fm.flags, cw, ch, flags, fx);
	PaintModule(fm.index, p.x, p.y, p.flags, renderFX);
}

void Celbank::PaintFrame(int frame, float x, float y, int flags, const RenderFX* renderFX)
{
	if (m_imageCount == 0)
		return;
	const int n = GetFrame(frame).numFModules;
	for (int i = 0; i < n; ++i)
		PaintFModule(frame, i, x, y, flags, renderFX);
}

void Celbank::PaintAFrame(int anim, int aframe, float x, float y, int flags, const RenderFX* renderFX)
{
	ZOV_ASSERT(aframe < GetNumberOfAFrames(anim));
	if (m_imageCount == 0)
		return;
	const RenderFX& fx = renderFX ? *renderFX : g_rfx;
	const CelbankAFrame af = GetAFrame(anim, aframe);
	const Placement p = Place(x, y, af.dx, af.dy, af.flags, 0, 0, flags, fx);
	PaintFrame(af.frame, p.x, p.y, p.flags, renderFX);
}

// Uses the same Place call as PaintFModule, so the result is the entry's painted top-left corner,
// or the origin of a nested frame. The rotation in renderFX is not applied, and fractions are cut
// toward zero.
void Celbank::GetModulePosInFrame(int& outX, int& outY, int frame, int n, int x, int y, int flags,
                                  const RenderFX* renderFX) const
{
	const RenderFX& fx = renderFX ? *renderFX : g_rfx;
	const CelbankFrame f = GetFrame(frame);
	ZOV_ASSERT(f.numFModules > n);
	const CelbankFModule fm = GetFModule(frame, n);
	int cw = 0, ch = 0;
	if (!(fm.flags & CEL_FMODULE_FRAME))
	{
		const CelbankModule m = GetModule(fm.index);
		cw = m.sizeX;
		ch = m.sizeY;
		if (fm.flags & CEL_ROTATE_90)
			std::swap(cw, ch);
	}
	const Placement p =
	    Place(static_cast<float>(x), static_cast<float>(y), fm.x, fm.y, fm.flags, cw, ch, flags, fx);
	outX = static_cast<int>(p.x);
	outY = static_cast<int>(p.y);
}

void Celbank::GetModulePosInAFrame(int& outX, int& outY, int anim, int aframe, int n, int x, int y, int flags,
                                   const RenderFX* renderFX) const
{
	const RenderFX& fx = renderFX ? *renderFX : g_rfx;
	ZOV_ASSERT(aframe < GetNumberOfAFrames(anim));
	const CelbankAFrame af = GetAFrame(anim, aframe);
	const Placement p =
	    Place(static_cast<float>(x), static_cast<float>(y), af.dx, af.dy, af.flags, 0, 0, flags, fx);
	// The frame's position is cut to whole numbers before the entry is placed in it: a dx of 1 at
	// scale 1.5 counts as 1.
	GetModulePosInFrame(outX, outY, af.frame, n, static_cast<int>(p.x), static_cast<int>(p.y), p.flags,
	                    renderFX);
}
