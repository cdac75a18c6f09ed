#pragma once

// The engine's camera: perspective or orthographic projection (left-handed),
// a look-at view rebuilt at registration, both adjusted for the driver's
// screen orientation.
#include "scene/ICameraSceneNode.h"

namespace zov::scene
{
class CCameraSceneNode : public ICameraSceneNode
{
public:
	CCameraSceneNode(s32 id = -1, const core::vector3df& position = core::vector3df(0, 0, 0),
	                 const core::vector3df& lookat = core::vector3df(0, 0, 100));

	void serializeAttributes(io::IAttributes* out,
	                         io::SAttributeReadWriteOptions* options = nullptr) const override;
	void deserializeAttributes(io::IAttributes* in,
	                           io::SAttributeReadWriteOptions* options = nullptr) override;
	~CCameraSceneNode() override = default;

	// Rebuilds the view and the frustum; registers for the camera pass when
	// this is the manager's active camera.
	void OnRegisterSceneNode() override;
	// Loads projection and view into the driver.
	void render(void* renderData) override;
	// The frustum's box.
	const core::aabbox3df& getBoundingBox() const override { return ViewArea.getBoundingBox(); }
	ESCENE_NODE_TYPE getType() const override { return ESNT_CAMERA; }
	// Takes the aspect of the new manager's render target.
	void onChangedSceneManager() override;

	void setProjectionMatrix(const core::matrix4& projection, bool isOrthogonal = false) override;
	const core::matrix4& getProjectionMatrix() const override
	{
		return ViewArea.getTransform(video::ETS_PROJECTION);
	}
	const core::matrix4& getViewMatrix() const override { return ViewArea.getTransform(video::ETS_VIEW); }
	// Offered to the animators in list order; false while input is disabled.
	bool OnEvent(const SEvent& event) override;
	void setTarget(const core::vector3df& pos) override { Target = pos; }
	const core::vector3df& getTarget() const override { return Target; }
	void setUpVector(const core::vector3df& pos) override { UpVector = pos; }
	const core::vector3df& getUpVector() const override { return UpVector; }
	f32 getNearValue() const override { return ZNear; }
	f32 getFarValue() const override { return ZFar; }
	f32 getAspectRatio() const override { return Aspect; }
	f32 getFOV() const override { return Fovy; }
	void setNearValue(f32 zn) override;
	void setFarValue(f32 zf) override;
	void setAspectRatio(f32 aspect) override;
	void setFOV(f32 fovy) override;
	const SViewFrustum* getViewFrustum() const override { return &ViewArea; }
	void setInputReceiverEnabled(bool enabled) override { InputReceiverEnabled = enabled; }
	bool isInputReceiverEnabled() const override { return InputReceiverEnabled; }
	bool isOrthogonal() const override { return IsOrthogonal; }

	// Stores into the field of view (the orthographic half-height).
	virtual void setMAG(f32 mag);
	virtual void recalculateProjectionMatrix();

protected:
	void recalculateViewArea();
	// Render-target width / height of the manager's driver; 4:3 without one.
	f32 renderTargetAspect() const;

	bool IsOrthogonal = false;
	core::vector3df Target;
	core::vector3df UpVector = core::vector3df(0.f, 1.f, 0.f);
	f32 Fovy = 1.2566371f;
	f32 Aspect = 1.3333334f;
	f32 ZNear = 1.f;
	f32 ZFar = 3000.f;
	SViewFrustum ViewArea;
	bool InputReceiverEnabled = true;
};
} // namespace zov::scene
