/*
 * Shows a line of text as camera-facing quads, one per glyph, cut from the textures of a bitmap
 * font. The constructor makes one mesh buffer per font texture, and setText fills those buffers
 * with indices, texture coordinates and colours. Symbol records where each glyph's quad lies and
 * how wide it is. On registration the quads are placed in world space for the current camera and
 * every buffer is queued; render then draws the one buffer it is asked for. With any other kind of
 * font there is no mesh, and nothing is drawn.
 */
#include "scene/CBillboardTextSceneNode.h"

#include "gui/IGUIFontBitmap.h"
#include "gui/IGUISpriteBank.h"
#include "os/Printer.h"
#include "scene/CMeshBuffer.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "scene/SMesh.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cstdint>

namespace zov::scene
{
CBillboardTextSceneNode::CBillboardTextSceneNode(s32 id, gui::IGUIFont* font, const wchar_t* text,
                                                 const core::vector3df& position,
                                                 const core::dimension2d<f32>& size, video::SColor colorTop,
                                                 video::SColor colorBottom)
    : ITextSceneNode(id, position), Size(0.f, 0.f), ColorTop(colorTop), ColorBottom(colorBottom)
{
	// Set before the buffers are made, because each one takes a copy of this material.
	Material.setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	Material.setParam1(1.f / 255.f);
	Material.setFlag(video::EMF_LIGHTING, false);
	Material.setFlag(video::EMF_ZWRITE_ENABLE, false);
	Material.setFlag(video::EMF_BACK_FACE_CULLING, false);

	if (font)
	{
		// Only a bitmap font has glyph sprites to build quads from.
		gui::IGUIFontBitmap* bitmapFont =
		    font->getType() == gui::EGFT_BITMAP ? dynamic_cast<gui::IGUIFontBitmap*>(font) : nullptr;
		if (!bitmapFont)
			os::Printer::log("Sorry, CBillboardTextSceneNode does not support this font type",
			                 ELL_INFORMATION);
		else
		{
			Font = bitmapFont;
			// Balanced by the drop in the destructor, as is the reference held on Mesh.
			Font->grab();
			Mesh = new (EMH_DEFAULT) SMesh();
			gui::IGUISpriteBank* bank = Font->getSpriteBank();
			const u32 textureCount = bank ? bank->getTextureCount() : 0;
			for (u32 i = 0; i < textureCount; ++i)
			{
				SMeshBuffer* buffer = new (EMH_DEFAULT) SMeshBuffer();
				buffer->Material = Material;
				buffer->Material.setTexture(0, bank->getTexture(i));
				Mesh->addMeshBuffer(buffer);
				// The mesh keeps its own reference, so the one from creation is given up here.
				buffer->drop();
			}
		}
	}

	// The buffers must exist by now: setText leaves out glyphs whose texture number has no buffer.
	setText(text);
	setSize(size);
	setAutomaticCulling(EAC_BOX);
}

CBillboardTextSceneNode::~CBillboardTextSceneNode()
{
	if (Font)
		Font->drop();
	if (Mesh)
		Mesh->drop();
}

// Rebuilds all quads from scratch; a null text counts as empty. Positions and normals are not
// written here, so new glyphs have no place until the next OnRegisterSceneNode.
void CBillboardTextSceneNode::setText(const wchar_t* text)
{
	Text = text ? text : L"";
	Symbol.clear();
	if (!Mesh)
		return;

	for (u32 i = 0; i < Mesh->getMeshBufferCount(); ++i)
	{
		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(i));
		buffer->Indices.set_used(0);
		buffer->Vertices.set_used(0);
	}

	gui::IGUISpriteBank* bank = Font ? Font->getSpriteBank() : nullptr;
	if (!bank)
		return;
	const core::array<core::rect<s32>>& rects = bank->getPositions();
	const core::array<gui::SBankSprite>& sprites = bank->getSprites();

	for (u32 i = 0; i < Text.size(); ++i)
	{
		const u32 spriteNo = Font->getSpriteNoFromChar(&Text.c_str()[i]);
		// Glyphs whose sprite, rectangle or texture does not exist are left out.
		if (spriteNo >= sprites.size() || sprites[spriteNo].Frames.empty())
			continue;
		const u32 texNo = sprites[spriteNo].Frames[0].textureNumber;
		const u32 rectNo = sprites[spriteNo].Frames[0].rectNumber;
		if (texNo >= Mesh->getMeshBufferCount() || rectNo >= rects.size())
			continue;

		const core::rect<s32>& s = rects[rectNo];
		const video::ITexture* texture = bank->getTexture(texNo);
		const core::dimension2d<s32> texSize = texture ? texture->getSize() : core::dimension2d<s32>(1, 1);
		// Size of one texel in texture coordinates. In a texture 256 wide, a glyph from 10 to 20
		// ends up spanning 9.5/256 to 20.5/256. A missing texture or a zero extent counts as 1,
		// which keeps the division valid.
		const f32 dW = 1.f / static_cast<f32>(texSize.Width > 0 ? texSize.Width : 1);
		const f32 dH = 1.f / static_cast<f32>(texSize.Height > 0 ? texSize.Height : 1);

		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(texNo));
		// Taken before the arrays grow, so these are the positions of the new quad's first index
		// and vertex.
		const u32 firstInd = buffer->Indices.size();
		const u32 firstVert = buffer->Vertices.size();
		buffer->Indices.set_used(firstInd + 6);
		buffer->Vertices.set_used(firstVert + 4);

		// Half a texel wider on every side.
		const f32 uR = static_cast<f32>(s.LowerRightCorner.X) * dW + 0.5f * dW;
		const f32 vB = static_cast<f32>(s.LowerRightCorner.Y) * dH + 0.5f * dH;
		const f32 vT = static_cast<f32>(s.UpperLeftCorner.Y) * dH - 0.5f * dH;
		const f32 uL = static_cast<f32>(s.UpperLeftCorner.X) * dW - 0.5f * dW;

		video::S3DVertex* v = &buffer->Vertices[firstVert];
		v[0].TCoords.set(uR, vB);
		v[1].TCoords.set(uR, vT);
		v[2].TCoords.set(uL, vT);
		v[3].TCoords.set(uL, vB);
		v[0].Color = ColorBottom;
		v[3].Color = ColorBottom;
		v[1].Color = ColorTop;
		v[2].Color = ColorTop;

		u16* ind = &buffer->Indices[firstInd];
		// Vertex numbers count within the buffer, not within the text. The second glyph in a
		// buffer starts at vertex 4 and gets the triangles 4, 6, 5 and 4, 7, 6.
		ind[0] = static_cast<u16>(firstVert + 0);
		ind[1] = static_cast<u16>(firstVert + 2);
		ind[2] = static_cast<u16>(firstVert + 1);
		ind[3] = static_cast<u16>(firstVert + 0);
		ind[4] = static_cast<u16>(firstVert + 3);
		ind[5] = static_cast<u16>(firstVert + 2);

		// Only glyphs that got a quad are recorded, so an index into Symbol is not a position in
		// Text. Offsets are kept instead of pointers because the vertex and index arrays can move
		// as they grow.
		SSymbolInfo info;
		info.bufNo = texNo;
		info.Width = static_cast<f32>(s.LowerRightCorner.X - s.UpperLeftCorner.X);
		// The previous character is taken from Text, so it counts here even if its own glyph was
		// left out.
		info.Kerning =
		    static_cast<f32>(Font->getKerningWidth(&Text.c_str()[i], i > 0 ? &Text.c_str()[i - 1] : nullptr));
		info.firstInd = firstInd;
		info.firstVert = firstVert;
		Symbol.push_back(info);
	}
}

// Lays the text out again on each call, since the quads have to follow the camera. Without a font,
// mesh, scene manager or active camera nothing is registered.
void CBillboardTextSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible || !Font || !Mesh || !SceneManager)
		return;
	ICameraSceneNode* camera = SceneManager->getActiveCamera();
	if (!camera)
		return;

	// Widths and kernings are in texels. Only their share of this sum matters, so the whole line
	// always fills Size.Width, however long the text is.
	f32 textLength = 0.f;
	for (u32 i = 0; i < Symbol.size(); ++i)
		textLength += Symbol[i].Kerning + Symbol[i].Width;
	// A text without extent would divide by zero below.
	if (textLength <= 0.f)
		textLength = 1.f;

	core::vector3df pos = getAbsolutePosition();
	core::vector3df campos = camera->getAbsolutePosition();
	core::vector3df target = camera->getTarget();
	core::vector3df up = camera->getUpVector();
	core::vector3df view = target - campos;
	view.normalize();

	core::vector3df horizontal = up.crossProduct(view);
	if (horizontal.getLength() == 0.f)
		horizontal.set(up.Y, up.X, up.Z);
	horizontal.normalize();
	// Kept at unit length for all steps along the line, before horizontal is scaled to half the
	// width.
	const core::vector3df space = horizontal;
	horizontal *= 0.5f * Size.Width;

	core::vector3df vertical = horizontal.crossProduct(view);
	vertical.normalize();
	vertical *= 0.5f * Size.Height;

	// Reversed only after the cross products, which need the direction into the scene; the normals
	// point back to the camera.
	view *= -1.0f;

	// Start at the left end of the line, half the width from the node's position.
	pos += space * (Size.Width * -0.5f);

	for (u32 i = 0; i < Symbol.size(); ++i)
	{
		const SSymbolInfo& info = Symbol[i];
		const f32 infw = info.Width / textLength;
		const f32 infk = info.Kerning / textLength;
		const f32 w = Size.Width * infw * 0.5f;
		// Moves to the middle of the glyph; the step at the end of the loop goes on to its right
		// edge plus kerning. With Size.Width 4, glyph widths 10 and 30 and no kerning, the first w
		// is 0.5 and its quad runs from -2 to -1. The second w is 1.5 and its quad runs from -1 to
		// 2.
		pos += space * w;

		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(info.bufNo));
		video::S3DVertex* v = &buffer->Vertices[info.firstVert];
		for (u32 k = 0; k < 4; ++k)
			v[k].Normal = view;
		// Vertical points down, so corners 0 and 3 are the lower ones, matching the colours and
		// texture coordinates from setText.
		v[0].Pos = pos + (space * w) + vertical;
		v[1].Pos = pos + (space * w) - vertical;
		v[2].Pos = pos - (space * w) - vertical;
		v[3].Pos = pos - (space * w) + vertical;

		pos += space * (Size.Width * infk + w);
	}

	// Buffers without glyphs would pull the box to the world origin: only
	// buffers with quads count.
	core::aabbox3df meshBox(0, 0, 0, 0, 0, 0);
	bool first = true;
	for (u32 i = 0; i < Mesh->getMeshBufferCount(); ++i)
	{
		IMeshBuffer* buffer = Mesh->getMeshBuffer(i);
		buffer->recalculateBoundingBox();
		if (buffer->getVertexCount() == 0)
			continue;
		if (first)
			meshBox = buffer->getBoundingBox();
		else
			meshBox.addInternalBox(buffer->getBoundingBox());
		first = false;
	}
	Mesh->setBoundingBox(meshBox);

	// The quads are in world space; the node's box is kept in its own space.
	BBox = Mesh->getBoundingBox();
	// Undoes the node's absolute transform, which would otherwise be applied a second time when
	// the box is taken to world space.
	const core::matrix4 inverse(AbsoluteTransformation, core::matrix4::EM4CONST_INVERSE);
	inverse.transformBoxEx(BBox);
	// BBox has just changed, so a transformed box made from the old one no longer fits.
	StateFlags |= ESNAF_TRANSFORMED_BOX_DIRTY;

	// The buffer number travels as render data, raised by one because render takes 0 as nothing to
	// draw: buffer 0 is sent as 1.
	for (u32 i = 0; i < Mesh->getMeshBufferCount(); ++i)
		SceneManager->registerNodeForRendering(this, &Mesh->getMeshBuffer(i)->getMaterial(),
		                                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(i + 1)),
		                                       ERP_TRANSPARENT, nullptr, 0x7fffffff);

	ISceneNode::OnRegisterSceneNode();
}

void CBillboardTextSceneNode::render(void* renderData)
{
	const std::uintptr_t data = reinterpret_cast<std::uintptr_t>(renderData);
	if (data == 0 || !Mesh || !SceneManager)
		return;
	const u32 b = static_cast<u32>(data - 1);
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	if (!driver || b >= Mesh->getMeshBufferCount())
		return;

	IMeshBuffer* buffer = Mesh->getMeshBuffer(b);
	// The vertices already hold world positions, so the world transform has to be identity.
	driver->setTransform(video::ETS_WORLD, core::matrix4());
	driver->setMaterial(buffer->getMaterial());
	driver->drawMeshBuffer(buffer);
}

// An index past the buffers yields the node's own material. Changing that one does not reach the
// buffers, which took their copies in the constructor.
video::SMaterial* CBillboardTextSceneNode::getMaterial(u32 i)
{
	if (Mesh && i < Mesh->getMeshBufferCount())
		return &Mesh->getMeshBuffer(i)->getMaterial();
	return &Material;
}

u32 CBillboardTextSceneNode::getMaterialCount() const
{
	return Mesh ? Mesh->getMeshBufferCount() : 0;
}

// Sets the extent of the whole line, not of one glyph. The quads take it up at the next
// registration.
void CBillboardTextSceneNode::setSize(const core::dimension2d<f32>& size)
{
	Size = size;
	if (Size.Width == 0.f)
		Size.Width = 1.f;
	if (Size.Height == 0.f)
		Size.Height = 1.f;
}

void CBillboardTextSceneNode::setColor(const video::SColor& overallColor)
{
	if (!Mesh)
		return;
	for (u32 i = 0; i < Symbol.size(); ++i)
	{
		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(Symbol[i].bufNo));
		for (u32 k = 0; k < 4; ++k)
			buffer->Vertices[Symbol[i].firstVert + k].Color = overallColor;
	}
}

// The pair is stored even without a mesh: getColor returns it, and setText paints new glyphs with
// it. Existing quads are recoloured in place through Symbol.
void CBillboardTextSceneNode::setColor(const video::SColor& topColor, const video::SColor& bottomColor)
{
	ColorTop = topColor;
	ColorBottom = bottomColor;
	if (!Mesh)
		return;
	for (u32 i = 0; i < Symbol.size(); ++i)
	{
		SMeshBuffer* buffer = static_cast<SMeshBuffer*>(Mesh->getMeshBuffer(Symbol[i].bufNo));
		video::S3DVertex* v = &buffer->Vertices[Symbol[i].firstVert];
		v[0].Color = bottomColor;
		v[3].Color = bottomColor;
		v[1].Color = topColor;
		v[2].Color = topColor;
	}
}

void CBillboardTextSceneNode::getColor(video::SColor& topColor, video::SColor& bottomColor) const
{
	topColor = ColorTop;
	bottomColor = ColorBottom;
}
} // namespace zov::scene
