#pragma once
// The camera of a running level: the view centre in world pixels. It follows
// the heroes, one chosen actor or the bungee heroes, stays inside the level
// area and the edges camera-lock triggers set, shakes on request, and converts
// between world and screen coordinates.
#include "core/rect.h"
#include "core/vector2d.h"

#include <optional>

class ICameraLevel;
class ICameraSubject;

class Camera
{
public:
	enum MODE
	{
		MODE_STATIC = 0,
		MODE_FREE = 1,
		MODE_FOLLOW = 2,
		MODE_FOLLOW_ACTOR = 3,
		MODE_BUNGEE = 4,
	};
	enum FIXED_MODE
	{
		LOCK_RIGHT = 1,
		LOCK_LEFT = 2,
		LOCK_TOP = 4,
		LOCK_BOTTOM = 8,
	};
	enum SHAKE_MODE
	{
		SHAKE_NONE = 0,
		SHAKE_HEAVY = 1,
		SHAKE_LIGHT = 2,
	};

	// Design-space size of the view at world scale 1.
	static constexpr int CAMERA_WIDTH = 1080;
	static constexpr int CAMERA_HEIGHT = 720;

	// Reads the "CameraCfg" tuning: a level's camera goes by the script as it
	// stands when the level starts.
	explicit Camera(ICameraLevel* level = nullptr);

	// The level the follow modes read; null: they do nothing.
	void SetLevel(ICameraLevel* level) { m_pLevel = level; }
	// One frame.
	void Update();

	void SetCameraMode(int mode) { m_mode = mode; }
	int GetCameraMode() const { return m_mode; }
	void ShakeMe(int shakeMode);
	int GetShakeMode() const { return m_shakeMode; }
	// Bits 0 clear every lock; otherwise the bits are added for this frame
	// and the matching edges taken from rect.
	void SetCameraLockMode(int bits, const zov::core::rect<float>& rect);
	// Locks are set for this frame or held the view in the last update (the
	// lock triggers set them after the actors have moved).
	bool IsLocked() const { return m_lockBits != 0 || m_lockedLastUpdate; }
	// The left and right edges locks held the view at in its last update,
	// where one did: the heroes stop there as at walls.
	struct HeldSides
	{
		std::optional<float> left, right;
	};
	HeldSides GetHeldSides() const { return m_heldSides; }
	// Cleared while a hero rides the submarine or the iron cage, set again
	// when he gets off (true from the start).
	void SetHeroOnFoot(bool onFoot) { m_heroOnFoot = onFoot; }
	bool IsHeroOnFoot() const { return m_heroOnFoot; }
	void SetFollowActor(ICameraSubject* actor) { m_pFollowActor = actor; }
	ICameraSubject* GetFollowActor() const { return m_pFollowActor; }
	// The level forgets a deleted actor here too.
	void ForgetActor(const ICameraSubject* actor);

	void ResetTargetOffsetX();
	void ResetTargetOffsetY();
	void ResetSightOffsetX();

	void SetPosition(float x, float y)
	{
		m_x = x;
		m_y = y;
	}
	float GetX() const { return m_x; }
	float GetY() const { return m_y; }
	int GetCameraPosX() const { return static_cast<int>(m_x); }
	int GetCameraPosY() const { return static_cast<int>(m_y); }
	int GetCameraWidth() const;
	int GetCameraHeight() const;
	zov::core::rect<float> GetCameraRect() const;
	zov::core::vector2df GetScreenPosition(const zov::core::vector2df& world) const;
	zov::core::vector2df GetWorldPosition(const zov::core::vector2df& screen) const;
	bool IsInCamera(ICameraSubject* actor) const;
	bool IsZoomed() const { return m_zoom; }

	// Changed directly by actors, reset with the calls above.
	float m_targetOffsetX = 0.f;
	float m_targetOffsetY = 0.f;
	float m_sightOffsetX = 150.f;

private:
	// The "CameraCfg" table: shake interval, the target's offset above the
	// hero, the follow's speed bounds and coefficients, the actor follow's speeds.
	struct Tuning
	{
		float shakeInterval = 0.f;
		int targetOffsetY = 0;
		float speedMaxX = 0.f;
		float speedMaxY = 0.f;
		float speedMinX = 0.f;
		float speedMinY = 0.f;
		float coefficientX = 0.f;
		float coefficientY = 0.f;
		float followActorX = 0.f;
		float followActorY = 0.f;

		void ReadFromScript();
	};

	void FollowHeroes(float seconds);
	void FollowActor(float seconds);
	void FreeCamera();
	void Bungee();
	void ApplyLocks();
	void ClampToLevelArea();
	void UpdateShake(int intervalMs);
	static float WorldScale();

	float m_x = 0.f;
	float m_y = 0.f;
	int m_mode = MODE_STATIC;
	int m_lockBits = 0;
	bool m_lockedLastUpdate = false;
	HeldSides m_heldSides;
	bool m_heroOnFoot = true;
	int m_shakeMode = SHAKE_NONE;
	bool m_zoom = true;
	float m_lockLeft = 0.f;
	float m_lockTop = 0.f;
	float m_lockRight = 0.f;
	float m_lockBottom = 0.f;
	// The hero's last facing while following one hero, and how far the
	// horizontal follow has come back up to speed since he turned (0 to 1).
	bool m_lastFace2Right = true;
	float m_followEase = 1.f;
	// A hit has thrown the lone hero and he has not stood since.
	bool m_heroThrown = false;
	int m_shakeStep = 0;
	unsigned m_shakeTimer = 0;
	ICameraSubject* m_pFollowActor = nullptr;
	ICameraLevel* m_pLevel = nullptr;
	Tuning m_tuning;
};
