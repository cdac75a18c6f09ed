#pragma once

// The moving band of a conveyor or transfer belt: a flat strip of slices
// with a half roller at each end, one textured mesh whose texture scrolls
// with the belt speed or shows the current frame of a sprite animation.
#include "scene/CMeshBuffer.h"
#include "scene/ISceneNode.h"

#include <array>

class AnimObject2D;
class UniqueTimer;

// The belt actors' record, read from their "conveybelt_property" table.
struct BeltProperty_t
{
	zov::s32 sliceNum = 36;      // strip slices N
	zov::s32 cylinderSlice = 10; // slices of each roller M
	float leftIncline = 0.2f;    // horizontal shift per unit of height
	float rightIncline = 0.2f;
	float cylinderRadius = 20.f;
	float beltWidth = 870.f;
	float sliceHeight = 32.f;
};

class CConveyBeltSceneNode : public zov::scene::ISceneNode
{
public:
	// 16-bit indices address at most 65536 vertices, four a quad.
	static constexpr int MAX_QUADS = 16384;

	// Placed at (x, 0, y), turned by `angle` radians about the vertical axis.
	CConveyBeltSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id,
	                     const UniqueTimer* clock, const BeltProperty_t& property, zov::s32 x, zov::s32 y,
	                     zov::s32 angle);
	~CConveyBeltSceneNode() override;

	// Units of height per second.
	void SetSpeed(float speed) { m_fSpeed = speed; }
	void SetTexture(zov::video::ITexture* texture);
	// Shows the object's current frame instead of scrolling; not owned.
	void SetAnimation(AnimObject2D* object);
	// Bottom-left, bottom-right, top-left and top-right of the strip.
	const std::array<zov::video::S3DVertex, 4>& GetShapeVertices() const { return m_shape; }

	using zov::scene::ISceneNode::setPosition;
	// Moves the geometry with the node; without keepOrientation it is also
	// mirrored, turning an upright belt into a lying one (and back).
	virtual void setPosition(float x, float y, float z, bool keepOrientation);
	virtual void setPosition(const zov::core::vector3df& position, bool keepOrientation);

	void OnRegisterSceneNode() override;
	void render(void* renderData) override;
	const zov::core::aabbox3df& getBoundingBox() const override { return m_box; }
	zov::video::SMaterial* getMaterial(zov::u32) override { return &m_material; }
	zov::u32 getMaterialCount() const override { return 1; }
	const zov::scene::SMeshBuffer* GetMeshBuffer() const { return m_pBuffer; }

private:
	void BuildGeometry();
	void CopyShape();
	// Texture coordinates of the frame the animation shows, or of the scroll.
	void UpdateTexCoords();

	zov::core::aabbox3df m_box;
	std::array<zov::video::S3DVertex, 4> m_shape{};
	zov::video::SMaterial m_material;
	zov::scene::SMeshBuffer* m_pBuffer;
	float m_fSpeed = 50.f;
	zov::s32 m_nSliceHeight;
	zov::s32 m_nBeltWidth;
	const UniqueTimer* m_pClock;
	zov::s32 m_nSlices;
	zov::s32 m_nRollerSlices;
	float m_fLeftIncline;
	float m_fRightIncline;
	float m_fRadius;
	AnimObject2D* m_pAnim = nullptr;
};
