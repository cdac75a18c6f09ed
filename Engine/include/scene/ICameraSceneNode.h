#pragma once

// A scene node that looks at a target: holds a projection, builds its view from
// its absolute position, target and up vector, keeps a view frustum for culling
// and loads both matrices into the video driver when rendered.
#include "IEventReceiver.h"
#include "scene/ISceneNode.h"
#include "scene/SViewFrustum.h"

namespace zov::scene
{
class ICameraSceneNode : public ISceneNode, public IEventReceiver
{
public:
	explicit ICameraSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                          const core::quaternion& rotation = core::quaternion(),
	                          const core::vector3df& scale = core::vector3df(1.f, 1.f, 1.f))
	    : ISceneNode(id, position, rotation, scale)
	{
	}

	// Stores the matrix as given; nothing else is recomputed.
	virtual void setProjectionMatrix(const core::matrix4& projection, bool isOrthogonal = false) = 0;
	virtual const core::matrix4& getProjectionMatrix() const = 0;
	virtual const core::matrix4& getViewMatrix() const = 0;
	bool OnEvent(const SEvent& event) override = 0;
	// The view follows at the next OnRegisterSceneNode.
	virtual void setTarget(const core::vector3df& pos) = 0;
	virtual const core::vector3df& getTarget() const = 0;
	virtual const ISceneNode* getTargetNode() const { return nullptr; }
	virtual ISceneNode* getTargetNode() { return nullptr; }
	virtual void setUpVector(const core::vector3df& pos) = 0;
	virtual const core::vector3df& getUpVector() const = 0;
	virtual f32 getNearValue() const = 0;
	virtual f32 getFarValue() const = 0;
	virtual f32 getAspectRatio() const = 0;
	virtual f32 getFOV() const = 0;
	virtual void setNearValue(f32 zn) = 0;
	virtual void setFarValue(f32 zf) = 0;
	virtual void setAspectRatio(f32 aspect) = 0;
	// Vertical angle in radians; half the view height for an orthographic camera.
	virtual void setFOV(f32 fovy) = 0;
	virtual const SViewFrustum* getViewFrustum() const = 0;
	virtual void setInputReceiverEnabled(bool enabled) = 0;
	virtual bool isInputReceiverEnabled() const = 0;
	virtual bool isOrthogonal() const = 0;
};
} // namespace zov::scene
