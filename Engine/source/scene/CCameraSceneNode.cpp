/*
 * Keeps a camera's projection and view matrices in ViewArea and hands them to the driver. Changing
 * a lens value rebuilds the projection at once, while the view matrix is rebuilt from position,
 * target and up vector on each registration of a visible camera. The view area is then
 * recalculated from both matrices, and render only uploads them. The aspect ratio is taken from
 * the render target when the scene manager changes or attributes are loaded.
 */
#include "scene/CCameraSceneNode.h"

#include "io/IAttributes.h"
#include "scene/ISceneManager.h"
#include "scene/ISceneNodeAnimator.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::scene
{
CCameraSceneNode::CCameraSceneNode(s32 id, const core::vector3df& position, const core::vector3df& lookat)
    : ICameraSceneNode(id, position), Target(lookat)
{
	recalculateProjectionMatrix();
}

f32 CCameraSceneNode::renderTargetAspect() const
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return 1.3333334f;
	const core::dimension2d<s32>& size = driver->getCurrentRenderTargetSize();
	// A target without area has no ratio: keep the default rather than divide by zero.
	if (size.Width <= 0 || size.Height <= 0)
		return 1.3333334f;
	return static_cast<f32>(size.Width) / static_cast<f32>(size.Height);
}

// The matrix given here lasts only until the next rebuild: any lens setter replaces it with one
// computed from the fields.
void CCameraSceneNode::setProjectionMatrix(const core::matrix4& projection, bool isOrthogonal)
{
	IsOrthogonal = isOrthogonal;
	ViewArea.getTransform(video::ETS_PROJECTION) = projection;
	ViewArea.setTransformState(video::ETS_PROJECTION);
}

void CCameraSceneNode::setNearValue(f32 zn)
{
	ZNear = zn;
	recalculateProjectionMatrix();
}

void CCameraSceneNode::setFarValue(f32 zf)
{
	ZFar = zf;
	recalculateProjectionMatrix();
}

void CCameraSceneNode::setAspectRatio(f32 aspect)
{
	Aspect = aspect;
	recalculateProjectionMatrix();
}

void CCameraSceneNode::setFOV(f32 fovy)
{
	Fovy = fovy;
	recalculateProjectionMatrix();
}

// Shares Fovy with setFOV. In an orthogonal view that field is half the visible height, not an
// angle.
void CCameraSceneNode::setMAG(f32 mag)
{
	Fovy = mag;
	recalculateProjectionMatrix();
}

// Needs ZFar different from ZNear and non-zero Fovy and Aspect, since all of them end up in
// divisors.
void CCameraSceneNode::recalculateProjectionMatrix()
{
	core::matrix4& m = ViewArea.getTransform(video::ETS_PROJECTION);
	m = 0.f;
	if (IsOrthogonal)
	{
		// A view 2*Fovy high and 2*Fovy*Aspect wide.
		m[0] = 1.f / (Fovy * Aspect);
		m[5] = 1.f / Fovy;
		// Maps depth ZNear to 0 and ZFar to 1.
		m[10] = 1.f / (ZFar - ZNear);
		m[14] = ZNear / (ZNear - ZFar);
		m[15] = 1.f;
	}
	else
	{
		// Fovy is the full vertical angle in radians; a right angle gives h = 1.
		const f64 h = 1.0 / std::tan(static_cast<f64>(Fovy) * 0.5);
		m[0] = static_cast<f32>(h / Aspect);
		m[5] = static_cast<f32>(h);
		// With ZNear 1 and ZFar 101, m[10] is 1.01 and m[14] is -1.01. Depth 1 gives 0; depth 101
		// gives 101, which the divide by w turns into 1. The 1 in m[11] is what puts the depth
		// into w.
		m[10] = ZFar / (ZFar - ZNear);
		m[11] = 1.f;
		m[14] = -ZNear * ZFar / (ZFar - ZNear);
	}
	m.setDefinitelyIdentityMatrix(false);

	if (SceneManager)
		if (video::IVideoDriver* driver = SceneManager->getVideoDriver())
			driver->Orientation3DProjectionTransform(m.pointer(), driver->getOrientation3D());

	// Comes last, once the driver's orientation step has finished with the matrix.
	ViewArea.setTransformState(video::ETS_PROJECTION);
}

void CCameraSceneNode::OnRegisterSceneNode()
{
	if (!IsVisible)
		return;

	const core::vector3df pos = getAbsolutePosition();
	core::vector3df forward = Target - pos;
	forward.normalize();
	core::vector3df up = UpVector;
	// Both vectors have unit length, so a dot product near 1 or -1 means they are parallel.
	// UpVector itself stays unchanged.
	up.normalize();
	// Looking along the up vector: tilt the working copy so the axes stay apart.
	if (core::equals(std::fabs(forward.dotProduct(up)), 1.f, 0.000001f))
		up.X += 0.5f;

	core::matrix4& view = ViewArea.getTransform(video::ETS_VIEW);
	view.buildCameraLookAtMatrixLH(pos, Target, up);

	if (SceneManager)
		if (video::IVideoDriver* driver = SceneManager->getVideoDriver())
			driver->Orientation3DViewTransform(view.pointer(), driver->getOrientation3D());

	ViewArea.setTransformState(video::ETS_VIEW);
	recalculateViewArea();

	// Cameras that are not active still get a fresh view matrix above, but only the active one is
	// queued to set the driver's transforms.
	if (SceneManager && SceneManager->getActiveCamera() == this)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_CAMERA, nullptr, 0x7fffffff);

	ISceneNode::OnRegisterSceneNode();
}

// Call after either matrix changes. The lens setters do not, so their effect on the view area
// waits for the next registration.
void CCameraSceneNode::recalculateViewArea()
{
	ViewArea.cameraPosition = getAbsolutePosition();
	ViewArea.recalculateFromViewProjection();
}

void CCameraSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	driver->setTransform(video::ETS_PROJECTION, ViewArea.getTransform(video::ETS_PROJECTION));
	driver->setTransform(video::ETS_VIEW, ViewArea.getTransform(video::ETS_VIEW));
}

bool CCameraSceneNode::OnEvent(const SEvent& event)
{
	if (!InputReceiverEnabled)
		return false;
	// Animators are asked in list order, and the first to consume the event ends the search.
	for (ISceneNodeAnimator* animator : Animators)
		if (animator->isEventReceiverEnabled() && animator->OnEvent(event))
			return true;
	return false;
}

void CCameraSceneNode::onChangedSceneManager()
{
	// Replaces any ratio set earlier through setAspectRatio.
	Aspect = renderTargetAspect();
	recalculateProjectionMatrix();
	recalculateViewArea();
}

void CCameraSceneNode::serializeAttributes(io::IAttributes* out,
                                           io::SAttributeReadWriteOptions* options) const
{
	ISceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addVector3d("Target", Target);
	out->addVector3d("UpVector", UpVector);
	out->addFloat("Fovy", Fovy);
	out->addFloat("Aspect", Aspect);
	out->addFloat("ZNear", ZNear);
	out->addFloat("ZFar", ZFar);
}

void CCameraSceneNode::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	ISceneNode::deserializeAttributes(in, options);
	if (!in)
		return;
	// Written straight to the fields so that the projection is rebuilt once, after all values are
	// in. The view matrix picks up the new target at the next registration.
	Target = in->getAttributeAsVector3d("Target");
	UpVector = in->getAttributeAsVector3d("UpVector");
	Fovy = in->getAttributeAsFloat("Fovy");
	// The aspect follows the render target, not the list.
	Aspect = renderTargetAspect();
	ZNear = in->getAttributeAsFloat("ZNear");
	ZFar = in->getAttributeAsFloat("ZFar");
	recalculateProjectionMatrix();
	recalculateViewArea();
}
} // namespace zov::scene
