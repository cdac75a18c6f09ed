/*
 * Orbits a camera around a target by mouse drags: left turns, right pans, and middle or left with
 * right zooms. OnEvent records button states and the mouse position, and animateNode interprets
 * them once per step. Each gesture stores its starting position on its first step, shows a value
 * derived from the whole drag while it lasts, and adds that to the stored zoom, target or angles
 * when it ends. The camera is then placed afresh from target, zoom and angles, so those values,
 * not the camera's own position, carry the state.
 */
#include "scene/CSceneNodeAnimatorCameraMaya.h"

#include "gui/ICursorControl.h"
#include "scene/ICameraSceneNode.h"
#include "scene/ISceneManager.h"
#include "scene/SViewFrustum.h"
#include "video/IVideoDriver.h"

#include <cmath>

namespace zov::scene
{
namespace
{
struct SinCos
{
	f32 s;
	f32 c;
};

SinCos sinCosDegrees(f32 degrees)
{
	const f64 radians = degrees * 0.017453292519943295;
	return {static_cast<f32>(std::sin(radians)), static_cast<f32>(std::cos(radians))};
}

// Turns v about the centre in the XY plane and leaves Z alone: (1, 0) turned by 90 about the
// origin becomes (0, 1). Both differences are taken before v is written, as each result needs both
// old coordinates.
void turnXY(core::vector3df& v, f32 degrees, const core::vector3df& centre)
{
	const SinCos t = sinCosDegrees(degrees);
	const f32 dx = v.X - centre.X;
	const f32 dy = v.Y - centre.Y;
	v.X = dx * t.c - dy * t.s + centre.X;
	v.Y = dx * t.s + dy * t.c + centre.Y;
}

// The same turn in the XZ plane, from +X towards +Z, leaving Y alone.
void turnXZ(core::vector3df& v, f32 degrees, const core::vector3df& centre)
{
	const SinCos t = sinCosDegrees(degrees);
	const f32 dx = v.X - centre.X;
	const f32 dz = v.Z - centre.Z;
	v.X = dx * t.c - dz * t.s + centre.X;
	v.Z = dx * t.s + dz * t.c + centre.Z;
}

// Where the line along which the bottom and far planes meet crosses a side
// plane; the origin where the planes give no such point.
core::vector3df farBottomCorner(const SViewFrustum& frustum, u32 sidePlane)
{
	const core::plane3df& bottom = frustum.planes[SViewFrustum::VF_BOTTOM_PLANE];
	const core::plane3df& farPlane = frustum.planes[SViewFrustum::VF_FAR_PLANE];
	// The point on the common line is sought as c0 · bottom normal + c1 · far normal, which gives
	// two linear equations. The lengths stand in for squared lengths, which holds for unit
	// normals. If the normals are perpendicular, n01 is 0, det is 1, and the factors are simply
	// the negated D values.
	const f64 n00 = bottom.Normal.getLength();
	const f64 n01 = bottom.Normal.dotProduct(farPlane.Normal);
	const f64 n11 = farPlane.Normal.getLength();
	const f64 det = n00 * n11 - n01 * n01;
	// Parallel planes make det vanish and share no single line, so the division must not be
	// reached.
	if (std::fabs(det) < 1e-8)
		return core::vector3df(0, 0, 0);
	const f64 inv = 1.0 / det;
	const f64 c0 = (n11 * -bottom.D + n01 * farPlane.D) * inv;
	const f64 c1 = (n00 * -farPlane.D + n01 * bottom.D) * inv;
	const core::vector3df linePoint =
	    bottom.Normal * static_cast<f32>(c0) + farPlane.Normal * static_cast<f32>(c1);
	const core::vector3df lineVect = bottom.Normal.crossProduct(farPlane.Normal);
	core::vector3df corner;
	if (!frustum.planes[sidePlane].getIntersectionWithLine(linePoint, lineVect, corner))
		return core::vector3df(0, 0, 0);
	return corner;
}
} // namespace

CSceneNodeAnimatorCameraMaya::CSceneNodeAnimatorCameraMaya(gui::ICursorControl* cursor, f32 rotateSpeed,
                                                           f32 zoomSpeed, f32 translationSpeed)
    : CursorControl(cursor), ZoomSpeed(zoomSpeed), RotateSpeed(rotateSpeed), TranslateSpeed(translationSpeed)
{
	if (CursorControl)
	{
		CursorControl->grab();
		// Starts from the real cursor position instead of the field's initial value.
		MousePos = CursorControl->getRelativePosition();
	}
}

CSceneNodeAnimatorCameraMaya::~CSceneNodeAnimatorCameraMaya()
{
	if (CursorControl)
		CursorControl->drop();
}

bool CSceneNodeAnimatorCameraMaya::OnEvent(const SEvent& event)
{
	if (event.EventType != EET_MOUSE_INPUT_EVENT)
		return false;
	// The cast allows a case label one past a named event value. MouseKeys holds left at 0, middle
	// at 1 and right at 2.
	switch (static_cast<u32>(event.MouseInput.Event))
	{
	case EMIE_LMOUSE_PRESSED_DOWN:
		MouseKeys[0] = true;
		return true;
	case EMIE_RMOUSE_PRESSED_DOWN:
		MouseKeys[2] = true;
		return true;
	case EMIE_MMOUSE_PRESSED_DOWN:
		MouseKeys[1] = true;
		return true;
	case EMIE_LMOUSE_LEFT_UP:
		MouseKeys[0] = false;
		return true;
	case EMIE_RMOUSE_LEFT_UP:
		MouseKeys[2] = false;
		return true;
	case EMIE_MMOUSE_LEFT_UP:
		MouseKeys[1] = false;
		return true;
	case EMIE_MOUSE_MOVED:
		if (CursorControl)
			MousePos = CursorControl->getRelativePosition();
		else
		{
			// The screen size is reached only through the node's scene manager, so the pixels wait
			// here until animateNode calls takePixelPosition.
			MousePixels.set(event.MouseInput.X, event.MouseInput.Y);
			PixelsPending = true;
		}
		return true;
	case EMIE_MOUSE_WHEEL:
	case EMIE_MOUSE_WHEEL + 1:
		return false;
	default:
		return true;
	}
}

// Turns stored pixels into a fraction of the screen: 400 on a width of 800 gives 0.5. If the
// driver or a usable size is lacking, the pixels stay pending and the next step tries again.
void CSceneNodeAnimatorCameraMaya::takePixelPosition(ISceneNode* node)
{
	if (!PixelsPending)
		return;
	ISceneManager* manager = node->getSceneManager();
	video::IVideoDriver* driver = manager ? manager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	const core::dimension2d<s32>& screen = driver->getScreenSize();
	if (screen.Width <= 0 || screen.Height <= 0)
		return;
	MousePos.set(static_cast<f32>(MousePixels.X) / static_cast<f32>(screen.Width),
	             static_cast<f32>(MousePixels.Y) / static_cast<f32>(screen.Height));
	PixelsPending = false;
}

void CSceneNodeAnimatorCameraMaya::animateNode(ISceneNode* node, u32 /*timeMs*/)
{
	if (!node || node->getType() != ESNT_CAMERA)
		return;
	auto* camera = static_cast<ICameraSceneNode*>(node);
	takePixelPosition(node);

	// A camera not seen on the last step brings its own target as the new pan base; zoom and
	// angles carry on unchanged.
	if (LastCameraNode != node)
	{
		OldTarget = camera->getTarget();
		LastCameraNode = node;
	}

	Target = camera->getTarget();
	const SViewFrustum* frustum = camera->getViewFrustum();
	f32 newRotX = RotX;
	f32 newRotY = RotY;
	f32 newZoom = CurrentZoom;

	// Zoom.
	if ((isMouseKeyDown(0) && isMouseKeyDown(2)) || isMouseKeyDown(1))
	{
		// The preview starts from the unchanged CurrentZoom on each step, so the drag is not added
		// up repeatedly. With a zoom of 70 and a speed of 200, dragging from X = 0.5 to 0.4 shows
		// 90.
		if (!Zooming)
		{
			ZoomStart = MousePos;
			Zooming = true;
		}
		else
		{
			newZoom = CurrentZoom + (ZoomStart.X - MousePos.X) * ZoomSpeed;
			if (newZoom < 0.1f)
				newZoom = 0.1f;
		}
	}
	else
	{
		// The zoom ends here, and the drag is added to CurrentZoom unless the sum is negative.
		// Zooming is settled before pan and turn look at it, so a button still held can start its
		// own gesture in this same step.
		if (Zooming)
		{
			const f32 old = CurrentZoom;
			CurrentZoom = CurrentZoom + (ZoomStart.X - MousePos.X) * ZoomSpeed;
			if (CurrentZoom < 0)
				CurrentZoom = old;
		}
		newZoom = CurrentZoom;
		Zooming = false;
	}

	// Pan directions across the view.
	core::vector3df translate = OldTarget;
	const core::vector3df up = camera->getUpVector();
	// OldCamera is the position set by the previous step. The first pan axis is square to the view
	// line and the up vector.
	core::vector3df panX = (OldCamera - Target).crossProduct(up);
	panX.normalize();
	const core::vector3df farLeftDown = farBottomCorner(*frustum, SViewFrustum::VF_LEFT_PLANE);
	const core::vector3df farRightDown = farBottomCorner(*frustum, SViewFrustum::VF_RIGHT_PLANE);
	// The second axis is square to the view line and the far bottom edge of the view. Swapping the
	// view line's sign when up does not point upwards reverses it for an overturned camera.
	core::vector3df panY =
	    (farLeftDown - farRightDown).crossProduct(up.Y > 0 ? OldCamera - Target : Target - OldCamera);
	panY.normalize();

	// Pan.
	const core::vector3df panOffset = panX * ((TranslateStart.X - MousePos.X) * TranslateSpeed) +
	                                  panY * ((TranslateStart.Y - MousePos.Y) * TranslateSpeed);
	// While the button is held only the local translate moves; OldTarget stays the base from which
	// the whole drag is measured.
	if (isMouseKeyDown(2) && !Zooming)
	{
		if (!Translating)
		{
			TranslateStart = MousePos;
			Translating = true;
		}
		else
			translate = OldTarget + panOffset;
	}
	else
	{
		// Also reached when a zoom begins during a pan, so the distance panned so far is kept.
		if (Translating)
		{
			translate = OldTarget + panOffset;
			OldTarget = translate;
		}
		Translating = false;
	}

	// Turn.
	const f32 turnX = (RotateStart.X - MousePos.X) * RotateSpeed;
	const f32 turnY = (RotateStart.Y - MousePos.Y) * RotateSpeed;
	// The first step only notes the start, because turnX and turnY were computed from an older
	// RotateStart. Later steps add the whole drag to the stored angles.
	if (isMouseKeyDown(0) && !Zooming)
	{
		if (!Rotating)
		{
			RotateStart = MousePos;
			Rotating = true;
			newRotX = RotX;
			newRotY = RotY;
		}
		else
		{
			newRotX = RotX + turnX;
			newRotY = RotY + turnY;
		}
	}
	else
	{
		// Adds the finished drag to the stored angles, the base for the next turn.
		if (Rotating)
		{
			RotX += turnX;
			RotY += turnY;
			newRotX = RotX;
			newRotY = RotY;
		}
		Rotating = false;
	}

	// Place the camera on its orbit.
	Target = translate;
	// The camera starts on the +X side of the target, is tilted in the XY plane and then swung
	// around the vertical axis. The tilt must come first, while the offset still lies in that
	// plane. A zoom of 10 with RotY 30 and RotX 0 gives an offset of about (8.66, 5, 0).
	core::vector3df position = translate;
	position.X += newZoom;
	turnXY(position, newRotY, translate);
	turnXZ(position, -newRotX, translate);

	// Takes the up vector through matching turns so that it stays square to the view line. For
	// RotY 30 and RotX 0 it becomes about (−0.5, 0.87, 0). As it follows the tilt, the view can
	// pass over the pole.
	core::vector3df upVector(0, 1, 0);
	turnXY(upVector, -newRotY, core::vector3df(0, 0, 0));
	turnXZ(upVector, 180.0f - newRotX, core::vector3df(0, 0, 0));

	camera->setPosition(position);
	camera->setTarget(Target);
	camera->setUpVector(upVector);
	OldCamera = position;
}

ISceneNodeAnimator* CSceneNodeAnimatorCameraMaya::createClone()
{
	// Cursor control and speeds are handed on; the clone's zoom, angles and gestures start anew.
	return new (EMH_DEFAULT)
	    CSceneNodeAnimatorCameraMaya(CursorControl, RotateSpeed, ZoomSpeed, TranslateSpeed);
}
} // namespace zov::scene
