/*
 * Provides the doubles and builders that let scene node tests run without a graphics device. The
 * fixture joins a NodeDriver to a scene manager; nodes drawn through it first set a material and a
 * world transform, then issue draws, and the driver stores each draw together with that state.
 * Mesh builders return objects holding one reference, which the caller must drop. Recorded
 * pointers are mostly held without a reference, so compare them while their objects are still
 * alive.
 */
#pragma once

// Doubles for the node-kind tests: a driver that keeps the arguments of the
// draws the nodes make, a bitmap font over a sprite bank, a collision manager
// with a fixed answer, small meshes, and a fixture with a scene manager.
#include "SceneTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zov::test
{
// Most overrides call the recording base class first, so its call log stays complete, and then
// keep typed copies of the arguments. The lists grow until clearDraws is called.
class NodeDriver : public SceneTestDriver
{
public:
	// Vertices and indices are copied, because the caller may reuse or free its arrays once the
	// draw returns. The texture is a plain pointer.
	struct PrimitiveDraw
	{
		std::vector<video::S3DVertex> Vertices;
		std::vector<u16> Indices;
		u32 PrimitiveCount = 0;
		scene::E_PRIMITIVE_TYPE Type = scene::EPT_TRIANGLES;
		video::ITexture* Texture = nullptr;
		core::matrix4 World;
	};
	struct ImageDraw
	{
		const video::ITexture* Texture = nullptr;
		core::rect<s32> Dest;
		core::rect<s32> Source;
	};
	// Material and transform are stored by value, so later state changes don't alter a recorded
	// draw.
	struct BufferDraw
	{
		const scene::IMeshBuffer* Buffer = nullptr;
		video::SMaterial Material;
		core::matrix4 World;
	};

	// The manipulator is created with one reference, which the destructor drops.
	// getMeshManipulator hands it out without adding another, so callers must not drop it.
	NodeDriver() : Manipulator(new scene::CMeshManipulator()) {}
	~NodeDriver() override { Manipulator->drop(); }

	void setMaterial(const video::SMaterial& material) override
	{
		RecordingVideoDriver::setMaterial(material);
		// Current plays the part of the device state: a later draw takes its material or texture
		// from here, so a node has to set its material before drawing.
		Current = material;
		Materials.push_back(material);
	}
	void drawVertexPrimitiveList(const void* vertices, const void* indices, u32 vertexStart, u32 vertexEnd,
	                             u32 primitiveCount, video::E_VERTEX_TYPE vType,
	                             scene::E_PRIMITIVE_TYPE pType, video::E_INDEX_TYPE iType,
	                             video::IDriverBinding** binding) override
	{
		RecordingVideoDriver::drawVertexPrimitiveList(vertices, indices, vertexStart, vertexEnd,
		                                              primitiveCount, vType, pType, iType, binding);
		PrimitiveDraw d;
		// The casts don't look at vType or iType, so this double fits only nodes that draw
		// S3DVertex data with 16-bit indices.
		const auto* v = static_cast<const video::S3DVertex*>(vertices);
		// vertexEnd is treated as exclusive: start 0 and end 4 copy vertices 0 to 3.
		d.Vertices.assign(v + vertexStart, v + vertexEnd);
		const auto* i = static_cast<const u16*>(indices);
		// Takes one index per vertex in the range, whatever primitiveCount says: a range of 4
		// copies the first 4 indices. The index array must hold at least that many.
		d.Indices.assign(i, i + (vertexEnd - vertexStart));
		d.PrimitiveCount = primitiveCount;
		d.Type = pType;
		d.Texture = Current.getTexture(0);
		d.World = Transforms[video::ETS_WORLD];
		Primitives.push_back(d);
	}
	void drawMeshBuffer(const scene::IMeshBuffer* mb) override
	{
		RecordingVideoDriver::drawMeshBuffer(mb);
		Buffers.push_back({mb, Current, Transforms[video::ETS_WORLD]});
	}
	void draw2DImage(const video::ITexture* texture, const core::rect<s32>& destRect,
	                 const core::rect<s32>& sourceRect, const core::rect<s32>* clipRect,
	                 const video::SColor* colors, bool useAlpha) override
	{
		RecordingVideoDriver::draw2DImage(texture, destRect, sourceRect, clipRect, colors, useAlpha);
		Images.push_back({texture, destRect, sourceRect});
	}
	void draw3DBox(const core::aabbox3df& box, video::SColor color) override
	{
		RecordingVideoDriver::draw3DBox(box, color);
		Boxes.push_back(box);
		// Boxes and BoxColors grow together, so entry i of one belongs to entry i of the other.
		// Lines and LineColors are paired in the same way.
		BoxColors.push_back(color.color());
	}
	void draw3DLine(const core::vector3df& start, const core::vector3df& end, video::SColor color) override
	{
		RecordingVideoDriver::draw3DLine(start, end, color);
		Lines.push_back({start, end});
		LineColors.push_back(color.color());
	}
	void addDynamicLight(const video::SLight& light) override
	{
		RecordingVideoDriver::addDynamicLight(light);
		Lights.push_back(light);
	}
	void deleteAllDynamicLights() override
	{
		RecordingVideoDriver::deleteAllDynamicLights();
		// Lights mirrors the set that is active now and is not a history: deleting the lights
		// empties it.
		Lights.clear();
	}
	bool queryFeature(video::E_VIDEO_DRIVER_FEATURE feature) const override
	{
		RecordingVideoDriver::queryFeature(feature);
		// Only the stencil buffer can be reported as present, and only after a test sets Stencil.
		// With the default, nodes take the path without stencil shadows.
		return feature == video::EVDF_STENCIL_BUFFER && Stencil;
	}
	scene::IMeshManipulator* getMeshManipulator() override
	{
		RecordingVideoDriver::getMeshManipulator();
		return Manipulator;
	}
	io::IAttributes* createAttributesFromMaterial(const video::SMaterial& material) override
	{
		RecordingVideoDriver::createAttributesFromMaterial(material);
		// The caller receives the only reference and must drop it. Only the type and the lighting
		// flag are written, so a material's other settings don't survive a round trip through
		// these attributes.
		io::CAttributes* a = new io::CAttributes(this);
		a->addInt("Type", static_cast<s32>(material.getMaterialType()));
		a->addBool("Lighting", material.getFlag(video::EMF_LIGHTING));
		return a;
	}
	void fillMaterialStructureFromAttributes(video::SMaterial& out, io::IAttributes* attributes) override
	{
		RecordingVideoDriver::fillMaterialStructureFromAttributes(out, attributes);
		out.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(attributes->getAttributeAsInt("Type")));
		out.setFlag(video::EMF_LIGHTING, attributes->getAttributeAsBool("Lighting"));
	}

	// Lights and Current are left alone: they describe state that lasts beyond a frame, not draws.
	void clearDraws()
	{
		clearCalls();
		Materials.clear();
		Primitives.clear();
		Buffers.clear();
		Images.clear();
		Boxes.clear();
		BoxColors.clear();
		Lines.clear();
		LineColors.clear();
	}

	video::SMaterial Current;
	std::vector<video::SMaterial> Materials;
	std::vector<PrimitiveDraw> Primitives;
	std::vector<BufferDraw> Buffers;
	std::vector<ImageDraw> Images;
	std::vector<core::aabbox3df> Boxes;
	std::vector<u32> BoxColors;
	std::vector<std::pair<core::vector3df, core::vector3df>> Lines;
	std::vector<u32> LineColors;
	std::vector<video::SLight> Lights;
	bool Stencil = false;
	scene::IMeshManipulator* Manipulator;
};

// A sprite bank whose lists the test fills.
class FakeSpriteBank : public gui::IGUISpriteBank
{
public:
	~FakeSpriteBank() override
	{
		for (video::ITexture* t : Textures)
			if (t)
				t->drop();
	}
	core::array<core::rect<s32>>& getPositions() override { return Rects; }
	core::array<gui::SBankSprite>& getSprites() override { return Sprites; }
	u32 getTextureCount() const override { return static_cast<u32>(Textures.size()); }
	// An index past the end gives null, the same answer as for an entry that was added as null.
	video::ITexture* getTexture(u32 index) const override
	{
		return index < Textures.size() ? Textures[index] : nullptr;
	}

	// Grabs the texture.
	void addTexture(video::ITexture* t) override
	{
		// A null texture is stored too, without a grab, so the numbers of later textures still
		// match the order of adding. The destructor skips such entries.
		if (t)
			t->grab();
		Textures.push_back(t);
	}
	void setTexture(u32, video::ITexture*) override {}
	void draw2DSprite(u32, const core::position2d<s32>&, const core::rect<s32>*, const video::SColor&, u32,
	                  u32, bool, bool) override
	{
	}
	// A one-frame sprite on a texture over a new rectangle.
	void addGlyph(u32 texture, const core::rect<s32>& r)
	{
		// The rectangle goes in first, because the frame refers to it by the last index. The first
		// glyph of an empty bank gets rectangle 0 and sprite 0, the second gets 1 and 1, which is
		// the numbering FakeFont expects.
		Rects.push_back(r);
		gui::SBankSprite sprite;
		gui::SBankSpriteFrame frame;
		frame.textureNumber = texture;
		frame.rectNumber = Rects.size() - 1;
		sprite.Frames.push_back(frame);
		Sprites.push_back(sprite);
	}

	core::array<core::rect<s32>> Rects;
	core::array<gui::SBankSprite> Sprites;
	std::vector<video::ITexture*> Textures;
};

// The font calls the node tests do not look at, answered with nothing.
template <class Font>
class StubFont : public Font
{
public:
	void draw(const char*, const core::rect<s32>&, video::SColor, bool, bool, const core::rect<s32>*) override
	{
	}
	void drawInTexture(const wchar_t*, video::ITexture*, const core::rect<s32>&, video::SColor, bool,
	                   bool) override
	{
	}
	void drawInTexture(const char*, video::ITexture*, const core::rect<s32>&, video::SColor, bool,
	                   bool) override
	{
	}
	core::dimension2d<s32> getDimension(const wchar_t*) const override { return {0, 0}; }
	core::dimension2d<s32> getDimension(const char*) const override { return {0, 0}; }
	s32 getCharacterFromPos(const wchar_t*, s32) const override { return -1; }
	void setKerningWidth(s32) override {}
	void setKerningHeight(s32) override {}
	void setBorder(s32, video::SColor) override {}
	s32 getKerningHeight() const override { return 0; }
	void setTracking(s32) override {}
	s32 getTracking() const override { return 0; }
};

// A bitmap font: character 'A' + k is sprite k; the kerning is a fixed width
// plus 1 when a previous letter is given. Records what it draws.
class FakeFont : public StubFont<gui::IGUIFontBitmap>
{
public:
	using StubFont::draw;
	// The text is copied, so it outlives the caller's string. Of the clip rectangle only its
	// presence is kept.
	struct Draw
	{
		std::wstring Text;
		core::rect<s32> Position;
		u32 Color;
		bool HCenter;
		bool VCenter;
		bool Clipped;
	};

	// The bank is optional. When given it is grabbed, so the test may drop its own reference while
	// the font is in use.
	explicit FakeFont(FakeSpriteBank* bank = nullptr) : Bank(bank)
	{
		if (Bank)
			Bank->grab();
	}
	~FakeFont() override
	{
		if (Bank)
			Bank->drop();
	}

	// Only this wide-character overload records; the char overload inherited from StubFont does
	// nothing. The text must not be null, since a std::wstring is built from it.
	void draw(const wchar_t* text, const core::rect<s32>& position, video::SColor color, bool hcenter,
	          bool vcenter, const core::rect<s32>* clip) override
	{
		Draws.push_back({text, position, color.color(), hcenter, vcenter, clip != nullptr});
	}
	gui::EGUI_FONT_TYPE getType() const override { return Type; }
	s32 getKerningWidth(const wchar_t* thisLetter, const wchar_t* previousLetter) const override
	{
		// With the default Kerning of 2, a first letter gives 2, a letter after another gives 3
		// and a null letter gives 0. The extra 1 shows whether a caller passed the previous
		// letter.
		return thisLetter ? Kerning + (previousLetter ? 1 : 0) : 0;
	}
	gui::IGUISpriteBank* getSpriteBank() const override { return Bank; }
	// 'A' gives 0 and 'C' gives 2. The pointer must not be null, and a character below 'A' wraps
	// to a huge sprite number.
	u32 getSpriteNoFromChar(const wchar_t* c) const override { return static_cast<u32>(*c - L'A'); }

	FakeSpriteBank* Bank;
	gui::EGUI_FONT_TYPE Type = gui::EGFT_BITMAP;
	s32 Kerning = 2;
	std::vector<Draw> Draws;
};

// A font that is not a bitmap font.
class PlainFont : public StubFont<gui::IGUIFont>
{
public:
	using StubFont::draw;
	void draw(const wchar_t*, const core::rect<s32>&, video::SColor, bool, bool,
	          const core::rect<s32>*) override
	{
	}
	s32 getKerningWidth(const wchar_t*, const wchar_t*) const override { return 0; }
	gui::EGUI_FONT_TYPE getType() const override { return Type; }

	// Tests can change the reported type, which lets them separate what a font claims to be from
	// the interface it implements.
	gui::EGUI_FONT_TYPE Type = gui::EGFT_CUSTOM;
};

// Returns Answer for every position, so a test can compute where a node should draw, and keeps the
// last arguments to show what the node asked for. The camera is stored without a reference.
class FixedCollisionManager : public scene::ISceneCollisionManager
{
public:
	core::position2d<s32> getScreenCoordinatesFrom3DPosition(const core::vector3df& pos,
	                                                         scene::ICameraSceneNode* camera) override
	{
		LastPosition = pos;
		LastCamera = camera;
		return Answer;
	}

	core::position2d<s32> Answer = core::position2d<s32>(100, 50);
	core::vector3df LastPosition;
	scene::ICameraSceneNode* LastCamera = nullptr;
};

// A buffer of the quad x in [-1, 1], z in [-1, 1] at height y, with a material type.
inline scene::SMeshBuffer* makeQuadBuffer(f32 y = 0.f, video::E_MATERIAL_TYPE type = video::EMT_SOLID)
{
	scene::SMeshBuffer* b = new scene::SMeshBuffer();
	const video::SColor white(0xFFFFFFFF);
	b->Vertices.push_back(video::S3DVertex(-1, y, -1, 0, 1, 0, white, 0, 0));
	b->Vertices.push_back(video::S3DVertex(1, y, -1, 0, 1, 0, white, 1, 0));
	b->Vertices.push_back(video::S3DVertex(1, y, 1, 0, 1, 0, white, 1, 1));
	b->Vertices.push_back(video::S3DVertex(-1, y, 1, 0, 1, 0, white, 0, 1));
	// The triangles 0, 2, 1 and 0, 3, 2 are wound so that the cross product of their edges points
	// to +y, in line with the stored normals. Another order would flip recalculated normals.
	for (u16 i : {0, 2, 1, 0, 3, 2})
		b->Indices.push_back(i);
	b->Material.setMaterialType(type);
	// The box is computed from the vertices, so this has to follow the pushes above.
	b->recalculateBoundingBox();
	return b;
}

// A mesh of quad buffers, one per material type given.
inline scene::SMesh* makeMesh(std::initializer_list<video::E_MATERIAL_TYPE> types, f32 y = 0.f)
{
	scene::SMesh* mesh = new scene::SMesh();
	for (video::E_MATERIAL_TYPE t : types)
	{
		scene::SMeshBuffer* b = makeQuadBuffer(y, t);
		mesh->addMeshBuffer(b);
		// The mesh holds its own reference, so this drop leaves it as the buffer's only owner.
		b->drop();
	}
	mesh->recalculateBoundingBox();
	return mesh;
}

// An animated mesh of `frames` frames; frame k is a quad at height k.
inline scene::SAnimatedMesh* makeAnimatedMesh(u32 frames)
{
	scene::SAnimatedMesh* animated = new scene::SAnimatedMesh();
	for (u32 k = 0; k < frames; ++k)
	{
		scene::SMesh* frame = makeMesh({video::EMT_SOLID}, static_cast<f32>(k));
		animated->addMesh(frame);
		frame->drop();
	}
	// This has to follow the loop, so that the box takes in the added frames.
	animated->recalculateBoundingBox();
	return animated;
}

// Registers renderers 0..n-1; types in `transparent` report transparency.
inline void addRenderers(RecordingVideoDriver* driver, u32 n, std::initializer_list<u32> transparent)
{
	for (u32 i = 0; i < n; ++i)
	{
		// The driver numbers renderers in the order they are added, so position i answers for
		// material type i. With n = 27 and {13, 14}, types 0 to 26 exist and only those two are
		// transparent; n must exceed the highest type a test uses.
		bool t = false;
		for (u32 x : transparent)
			t = t || x == i;
		TestMaterialRenderer* r = new TestMaterialRenderer(t);
		driver->addMaterialRenderer(r);
		r->drop();
	}
}
// A scene manager over a NodeDriver and a file system of the real disk.
class NodeSceneTest : public ::testing::Test
{
protected:
	// The scene manager is built last because it takes the other two. A derived fixture that
	// overrides SetUp must call this one before touching the pointers, which are null until then.
	void SetUp() override
	{
		driver = new NodeDriver();
		fileSystem = new io::CFileSystem();
		smgr = new scene::CSceneManager(driver, fileSystem, nullptr);
	}
	void TearDown() override
	{
		// Released in the reverse order, so the scene manager and its nodes can still reach the
		// driver and the file system while they are torn down.
		smgr->drop();
		fileSystem->drop();
		driver->drop();
	}

	NodeDriver* driver = nullptr;
	io::IFileSystem* fileSystem = nullptr;
	scene::ISceneManager* smgr = nullptr;
};
} // namespace zov::test
