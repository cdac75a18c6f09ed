#pragma once
// A pulley on the level's line ground (class 39). A falling hero whose hand
// comes near takes hold of it; on a self-running line it then rolls along
// with him, speeding up; on a hand-driven line his gun's recoil pushes it. At
// the line's end it lets the hero go and falls away. Its states are in
// CWheelStates.
#include "AI/Common/CWheelTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "Game/LevelData/ActorClassIds.h"

#include <cstdint>

class CWheel final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CWheel;
	// Line kinds the line ground reports.
	static constexpr int kLineAuto = 8;
	static constexpr int kLineManual = 16;
	static constexpr int kLineLeft = 2;
	// Hero pack kinds.
	static constexpr int kHeroTakes = 1;
	static constexpr int kHeroLetsGo = 2;
	static constexpr int kHeroPushLeft = 4;
	static constexpr int kHeroPushRight = 8;
	// Pulley pack kinds to the hero.
	static constexpr int kInReach = 1;
	static constexpr int kDrop = 2;

	CWheel();
	~CWheel() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_WHEEL};

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;
	bool Init() override;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_Pool.ReceiveMsg(msg); }
	void RefreshLua() override;
	zov::core::vector2df GetKeyPoint(int lineType) override;
	zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point) override;

	// No hero hangs on and none took hold this frame.
	bool IsCanHang();
	// A hero took hold or let go: he is not told of the pulley again until
	// his hand has left the reach box.
	void SetIsHanded(bool handed, const CActor* actor);
	bool IsHanded() const { return m_bIsHanded; }
	// The speed along its line.
	float GetSpeed() const { return m_fSpeed; }
	// The messages received this frame.
	CMessagePool& GetMessages() { return m_Pool; }
	// The hand reach box around the pulley for a hero moving at v.
	zov::core::rect<float> HandBox(const zov::core::vector2df& v) const;

	const CWheelTuning& GetParams() const { return m_Tuning; }
	void SetParams(const CWheelTuning& p) { m_Tuning = p; }

private:
	friend class CWheelStateWait;
	friend class CWheelStateDrop;

	// Tells each hero whose hand has just come into reach.
	void CheckAndSendHandNotify();
	// Lets the rider go.
	void SendDropNotify();

	CMessagePool m_Pool;
	bool m_bIsHanded = false;
	std::uint32_t m_nHandNotifyMask = 0xFFFFFFFFu;
	float m_fSpeed = 0.f;
	CWheelTuning m_Tuning;
};
