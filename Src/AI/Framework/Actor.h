#pragma once
// The base of every level actor: an animated sprite with a position, a
// behaviour state machine and the attackable interface with its type tag.
// It keeps the level record, hit points, one attacker record, velocity and
// acceleration, at most one physics body, its bound triggers and its own
// sound list; the level activates, updates, draws and deactivates it. It owns
// its body in the physics world, rides the line ground and is what the camera
// follows.
#include "AI/Framework/Attackable.h"
#include "AI/Framework/MySoundManager.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Framework/StateMachine.h"
#include "Game/Camera/ICameraSubject.h"
#include "Game/LevelData/ActorRecord.h"
#include "Game/Physics/IBodyOwner.h"
#include "Game/Physics/ILineRider.h"
#include "Game/Physics/ShapeProperties.h"
#include "Utility/AnimObject2D.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <memory>
#include <utility>
#include <vector>

class b2World;
class b2Body;
class b2Fixture;
struct b2ContactPoint;
struct b2CircleDef;
class CTrigger;
class IActorLevel;
class UniqueTimer;

// Area modifiers of the activation and deactivation tests, and the plain
// half-extents some subclasses use.
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_LEFT = -740.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_RIGHT = 740.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_TOP = -460.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_BOTTOM = 460.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_LEFT = -820.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT = 820.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_TOP = -540.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM = 540.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT = -100.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT = 100.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP = -100.f;
inline constexpr float ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM = 100.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_MOD_LEFT = -200.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_MOD_RIGHT = 200.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_MOD_TOP = -200.f;
inline constexpr float ACTOR_DEFAULT_INACTIVATE_BOX_MOD_BOTTOM = 200.f;

// Bits of CActor::m_nFlag; the classes that use them define them.
using ACTOR_FLAG = int;

class CActor : public AnimObject2D,
               public CStateMachine,
               public CAttackable,
               public IBodyOwner,
               public ILineRider,
               public ICameraSubject
{
public:
	CActor();
	~CActor() override;
	// Copies every member as it stands, owned pointers included: the copier
	// replaces them before the copy is used.
	CActor(const CActor&) = default;
	CActor& operator=(const CActor&) = default;

	// The actor that owns a machine; a null machine stops the program.
	static CActor* CastPointer(CStateMachine* machine);

	// The level the actor lives in, handed over when it was created; null for
	// an actor built outside a level.
	IActorLevel* Level() const { return m_pLevel; }
	void SetLevel(IActorLevel* level) { m_pLevel = level; }
	// The level of the actor that owns a machine (shared states reach it so).
	static IActorLevel* LevelOf(CStateMachine* machine) { return CastPointer(machine)->Level(); }
	// Hands a level to the constructors of the actors built while it stands:
	// many classes initialise from their constructor, which already asks the
	// level (its camera, heroes and damage table). Outside one, a new actor
	// starts without a level.
	class BuiltIn
	{
	public:
		explicit BuiltIn(IActorLevel* level) : m_previous(s_pBuildingLevel) { s_pBuildingLevel = level; }
		~BuiltIn() { s_pBuildingLevel = m_previous; }
		BuiltIn(const BuiltIn&) = delete;
		BuiltIn& operator=(const BuiltIn&) = delete;

	private:
		IActorLevel* m_previous;
	};
	// A new actor of class T built in the level.
	template <class T, class... Args>
	static std::unique_ptr<T> BuildIn(IActorLevel* level, Args&&... args)
	{
		const BuiltIn building(level);
		return std::make_unique<T>(std::forward<Args>(args)...);
	}

	using AnimObject2D::Update;
	void Draw() override;
	// ReadParams, then the class's sprite bank; true when it loaded.
	virtual bool Init(const short* record);
	virtual bool LoadRes();
	virtual void Reset();
	void Update() override;
	virtual void PostUpdate() {}
	// A penetrating contact of the actor's shape with other.
	void CheckCollision(b2Fixture* /*other*/, const b2ContactPoint* /*point*/) override {}
	zov::core::vector2df GetWorldPos() const override { return {m_fPosX, m_fPosY}; }
	virtual void SetPosition(float x, float y, float z = 0.f);
	virtual bool IsDead() { return m_nHP <= 0; }
	void AddAttacker(const AttackerInfo& info) override;
	void AddAttacker(CActor* attacker, int damage, int attackType) override;
	virtual const AttackerInfo& GetAttackerInfo(int n);
	virtual void CleanAttackerInfo();
	virtual bool HasAttacker() { return m_AttackerInfo.pAttacker != nullptr; }
	// Whether the hero's attacks of mode n may pick this actor.
	virtual bool IsAutoAimingTarget(int mode);
	virtual int GetHP() const { return m_nHP; }
	virtual void SetHP(int hp);
	virtual void AddHP(int n);
	virtual void DecreaseHP(int n);
	virtual int GetMaxHP() { return m_nMaxHP; }
	// The main player a kill by this actor scores for; 0 for any but a hero.
	virtual int GetScoringPlayer() const { return 0; }
	// What enemy attack `attack` (a row of the game's damage table) takes off
	// this actor; only a hero takes any.
	virtual int GetEnemyAttackDamage(int /*attack*/) { return 0; }
	virtual bool HasCollision() { return false; }
	virtual void Activate();
	virtual void InActivate();
	virtual void ActivateByTrigger() {}
	// (cx, cy): the camera centre.
	virtual bool CheckActivate(float cx, float cy);
	virtual bool CheckInActivate(float cx, float cy);
	// Creates the body once at the actor position (the actor as its owner)
	// and the shape from the shape definition, whose user record is
	// m_ShapeProperties (owner = this). Called by Physics::AddActor.
	void CreatePhysics(b2World* world) override;
	// Destroys the body; called by Physics::RemoveActor.
	void DestroyPhysics(b2World* world) override;
	virtual void InitActorColBox();
	zov::core::rect<int> GetActorColBoxInWorld() override;
	// The point of the actor that rides on a line of the type, and back.
	zov::core::vector2df GetKeyPoint(int lineType) override;
	zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point) override;
	// The line ground's reports arrive as line messages (RQ_MESSAGE_TAG_LINE).
	void OnLine(int slopeType, int height, int resting) override;
	void OnLeftLine() override;
	bool IsLineEnabled() const override { return m_bLineEnabled; }
	void SetLineEnabled(bool enabled) override { m_bLineEnabled = enabled; }
	float GetVelocityY() const override { return m_V.Y; }
	virtual void ReceiveMsg(RQ_MESSAGE_PACK& /*msg*/) {}
	virtual void RefreshLua() {}
	virtual void* GenerateNetPack() { return nullptr; }
	virtual void ProcessNetPack(void*) {}
	// Where the body must stand this frame.
	zov::core::vector2df GetPhysicsPos() override { return GetWorldPos(); }
	float GetPhysicsAngle() const override { return m_fAngle; }
	// The actor owning a shape's record (every body owner is an actor); null
	// for the ground's shapes.
	static CActor* OwnerOf(const ShapeProperties* props)
	{
		return props ? static_cast<CActor*>(props->owner) : nullptr;
	}
	bool Init() override;
	bool Release() override;
	// The bounding box of the current sprite frame, relative to the position
	// (m_frameBox while no bank is loaded).
	zov::core::rect<int> GetFrameBox() override;
	zov::core::vector2df GetSubjectPos() const override { return {m_fPosX, m_fPosY}; }

	void SetV(const zov::core::vector2df& v) { m_V = v; }
	void SetV(float x, float y) { m_V.set(x, y); }
	zov::core::vector2df& GetV() { return m_V; }
	void ResetVX() { m_V.X = 0.f; }
	void ResetVY() { m_V.Y = 0.f; }
	void SetA(const zov::core::vector2df& a) { m_A = a; }
	void SetA(float x, float y) { m_A.set(x, y); }
	zov::core::vector2df& GetA() { return m_A; }
	void ResetVLimit() { m_VLimit = zov::core::rect<float>(-50000.f, -50000.f, 50000.f, 50000.f); }
	bool IsFace2Right() const { return m_bFace2Right; }
	void SetFace2(bool right, bool = false);
	void SetFlag(int bits) { m_nFlag |= bits; }
	void CleanFlag(ACTOR_FLAG bits) { m_nFlag &= ~bits; }
	bool IsFlagSet(ACTOR_FLAG bits) const { return (m_nFlag & bits) != 0; }
	void CleanAllFlag() { m_nFlag = 0; }
	unsigned short GetActorSysFlag() const { return GetActorSysFlag(m_Params); }
	static unsigned short GetActorSysFlag(const short* record)
	{
		return static_cast<unsigned short>(record[ActorRecord::EX_FLAGS]);
	}
	void BandTriggerID(int id);
	void UnBandTriggerID(int id);
	const std::vector<int>& GetBandTriggerIDs() const { return m_BandTriggerIDs; }
	void BandTrigger(CTrigger* trigger);
	// The trigger object is going away: the actor drops its pointer (the id stays).
	void ForgetTrigger(const CTrigger* trigger);
	void ReadParams(const short* record);
	// The record words as read (kill score as the editor set it), for the editor to save.
	ActorRecord GetRecord() const;
	void UpdatePosition(float ms);
	void CalculateScores();
	zov::core::rect<int> GetActorColBox();
	zov::core::rect<int> GetAttackBox();
	zov::core::rect<int> GetAttackBoxInWorld();
	bool HasAttackBox();
	bool CheckIsInArea(const zov::core::rect<int>& box, float cx, float cy,
	                   const zov::core::rect<float>& mods);
	bool CheckActivateArea(float cx, float cy, const zov::core::rect<float>& mods);
	bool CheckInActivateArea(float cx, float cy, const zov::core::rect<float>& mods);
	// The activation tests with the class's own area modifiers.
	bool CheckActivateWith(float cx, float cy, const zov::core::rect<float>& mods);
	bool CheckInActivateWith(float cx, float cy, const zov::core::rect<float>& mods);
	CSoundHandel playSound(const char* name, bool once, bool cuttable, bool exclusive, int n);
	void stopSound(const char* name);
	// The frame time in ms of the application's clock (0 without one).
	unsigned GetFrameTime();

	float GetX() const { return m_fPosX; }
	float GetY() const { return m_fPosY; }
	b2Body* GetBody() const { return m_pBody; }

	short m_Params[ActorRecord::WordCount] = {};
	zov::core::vector2df m_V;
	zov::core::vector2df m_A;
	// Velocity limits: min x, min y, max x, max y.
	zov::core::rect<float> m_VLimit;
	CActor* m_pLinkActor = nullptr;
	// Set by the polyline ground when the actor registers; while clear the
	// ground releases the actor from its line.
	bool m_bLineEnabled = false;
	bool m_bFace2Right = false;
	int m_nHP = 0;
	unsigned m_nAutoAimingMask = 0xFFFFFFFFu;
	bool m_bActive = false;
	bool m_bCanActivate = true;
	// Ended (death states set it): never activates again until Reset.
	bool m_bFinished = false;
	AttackerInfo m_AttackerInfo;
	zov::core::vector2df m_vStartPos;
	bool m_bStartFace2Right = false;
	int m_nMaxHP = 500;
	int m_nStartAnimID = 0;
	int m_nStartFrameID = 0;
	int m_nClassID = 0;
	int m_nID = 0;
	b2Body* m_pBody = nullptr;
	b2CircleDef* m_pShapeDef = nullptr;
	b2Fixture* m_pShape = nullptr;
	ShapeProperties m_ShapeProperties;
	std::vector<CActor*> m_ChildActors;
	CMySoundManager* m_pSoundManager = nullptr;
	int m_nFlag = 0;
	std::vector<int> m_BandTriggerIDs;
	std::vector<CTrigger*> m_BandTriggers;
	float m_fDepth = 0.f;
	// Body angle the physics step gives the body (radians).
	float m_fAngle = 0.f;
	int m_nKillScore = 0;
	UniqueTimer* m_pTimer = nullptr;
	// Boxes relative to the position used while no sprite bank is loaded.
	zov::core::rect<int> m_colBox;
	zov::core::rect<int> m_frameBox;
	// The kill has been scored (one score per death, until Reset).
	bool m_bScored = false;

private:
	IActorLevel* m_pLevel = s_pBuildingLevel;
	inline static IActorLevel* s_pBuildingLevel = nullptr;
};
