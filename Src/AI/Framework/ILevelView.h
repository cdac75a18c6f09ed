#pragma once
// The running level as it is shown: its camera and area (the camera's own
// reads of the level included), the shake of the view and what plays across
// it (the big title, the flying cow, the end credits). One of the roles of
// IActorLevel.
#include "Game/Camera/ICameraLevel.h"
#include "core/rect.h"
#include "core/vector2d.h"

class Camera;

class ILevelView : public ICameraLevel
{
public:
	~ILevelView() override = default;

	// The camera centre and the view size in world units.
	virtual zov::core::vector2df GetCameraCenter() const = 0;
	virtual int GetCameraWidth() const = 0;
	virtual int GetCameraHeight() const = 0;
	// False while the level has no camera; the camera calls then mean nothing.
	virtual bool HasCamera() const = 0;
	// The camera's view rectangle in world units (left, top, right, bottom).
	virtual zov::core::rect<float> GetCameraRect() const = 0;
	// The camera's centre, whole units.
	virtual int GetCameraPosX() const = 0;
	virtual int GetCameraPosY() const = 0;
	virtual Camera* GetLevelCamera() = 0;
	// Shakes the view while on.
	virtual void ShakeScreen(bool on) = 0;

	// The big title animation across the view.
	virtual void SetTextEffect(int animation) = 0;
	virtual bool HasTextEffectEnded() const = 0;
	// The cow flies once across the background.
	virtual void StartFlyingCow() = 0;
	// The level's foreground animations: with `restart` every one starts over
	// as the level table sets it; without, those the table holds back start.
	virtual void PlayForeground(bool restart) = 0;
	// The final level's end credits have scrolled to their end.
	virtual bool HaveEndCreditsFinished() const = 0;
	// The final level's end credits start scrolling.
	virtual void ShowEndCredits() = 0;
};

// The level's camera; null without a level or a camera.
inline Camera* CameraOf(ILevelView* level)
{
	return level ? level->GetLevelCamera() : nullptr;
}
