#pragma once

// Scene node of one textured quad of a given width and height, centred on the
// node, with four corner colours and an optional faint mirror image below it.
#include "scene/CMeshBuffer.h"
#include "scene/ISceneNode.h"

// Draw game nodes as wire frames (a debugging switch).
extern bool g_bWireMode;

class VK2DSceneNode : public zov::scene::ISceneNode
{
public:
	static constexpr const char* SceneNodeTypeName = "VK2DSceneNode";
	static constexpr zov::scene::ESCENE_NODE_TYPE SceneNodeType =
	    static_cast<zov::scene::ESCENE_NODE_TYPE>(zov::scene::MAKE_ZOV_ID('v', 'k', '2', 'd'));

	VK2DSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id, zov::s32 width,
	              zov::s32 height, const zov::core::vector3df& position = zov::core::vector3df(0, 0, 0),
	              const zov::core::quaternion& rotation = zov::core::quaternion(),
	              const zov::core::vector3df& scale = zov::core::vector3df(1.f, 1.f, 1.f));
	~VK2DSceneNode() override;

	// Rebuilds the four vertices and the box from the size and the colours.
	void ResizeMesh();

	void serializeAttributes(zov::io::IAttributes* out,
	                         zov::io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(zov::io::IAttributes* in,
	                           zov::io::SAttributeReadWriteOptions* options = nullptr) override;
	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const zov::core::aabbox3df& getBoundingBox() const override { return m_Mesh->getBoundingBox(); }
	zov::video::SMaterial* getMaterial(zov::u32) override { return &m_Mesh->getMaterial(); }
	zov::u32 getMaterialCount() const override { return 1; }
	zov::scene::ESCENE_NODE_TYPE getType() const override { return SceneNodeType; }
	using zov::scene::ISceneNode::clone;
	virtual zov::scene::ISceneNode* clone(zov::scene::ISceneNode* newParent,
	                                      zov::scene::ISceneManager* newManager);

	void SetSize(zov::s32 width, zov::s32 height);
	zov::s32 GetWidth() const { return m_Width; }
	zov::s32 GetHeight() const { return m_Height; }
	void SetColor(zov::u32 corner, zov::u32 argb);
	zov::u32 GetColor(zov::u32 corner) const { return corner < 4 ? m_Colors[corner] : 0; }
	void SetMirror(bool on) { m_Mirror = on; }
	bool GetMirror() const { return m_Mirror; }
	void SetAlpha(zov::u8 alpha) { m_Alpha = alpha; }
	zov::u8 GetAlpha() const { return m_Alpha; }
	const zov::scene::SMeshBuffer* GetMeshBuffer() const { return m_Mesh; }

private:
	void setVertexColors(zov::u32 argb);

	zov::scene::SMeshBuffer* m_Mesh;
	zov::s32 m_Width;
	zov::s32 m_Height;
	zov::u32 m_Colors[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
	bool m_Mirror = false;
	zov::u8 m_Alpha = 255;
};
