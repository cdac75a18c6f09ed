#pragma once
// A pulley on the level's line ground (class 39). A falling hero whose hand
// comes near takes hold of it; on a self-running line it then rolls along
// with him, speeding up; on a hand-driven line his gun's recoil pushes it. At
// the line's end it lets the hero go and falls away.
#include "AI/CPlaceholderActor.h"
#include "AI/MessagePool.h"

#include <cstdint>

class CState;
class CStateMachine;

class CWheel : public CPlaceholderActor
{
public:
	static constexpr int kAnimRunning = 1;
	static constexpr int kAnimDropping = 2;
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

	struct Params
	{
		float handX1 = 0.f, handX2 = 0.f, handY1 = 0.f, handY2 = 0.f, handCoefficientV = 0.f;
		float autoAccelerate = 0.f, autoDecelerate = 0.f, autoSpeedMin = 0.f, autoSpeedMax = 0.f;
		float speedX = 0.f, slowSpeedX = 0.f, accelerate = 0.f, g = 0.f, keyPointOffset = 0.f;
	};

	CWheel();
	~CWheel() override;

	using CPlaceholderActor::Update;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	void Reset() override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_Pool.ReceiveMsg(msg); }
	void RefreshLua() override;
	zov::core::vector2df GetKeyPoint(int lineType) override;
	zov::core::vector2df ConvertKeyPoint2ActorPoint(int lineType, const zov::core::vector2df& point) override;

	bool IsCanHang();
	// The falling hero's check: a pulley told him it is in reach and no one
	// else took it this frame; a bare hero cannot hold on.
	static CState* IsHeroCanHang(CStateMachine* machine);
	void SetIsHanded(bool handed, const CActor* actor);
	void CheckAndSendHandNotify();
	void SendDropNotify();
	// The hand reach box around the pulley for a hero moving at v.
	static zov::core::rect<float> HandBox(const zov::core::vector2df& v);
	// One frame on the line: the line pack and hero pack of this frame.
	void MoveOnLine(const RQ_MESSAGE_PACK& line, const RQ_MESSAGE_PACK* hero, float seconds);
	void Drop();

	static const Params& GetParams() { return s_params; }
	static void SetParams(const Params& p) { s_params = p; }

	CMessagePool m_Pool;
	bool m_bIsHanded = false;
	std::uint32_t m_nHandNotifyMask = 0xFFFFFFFFu;
	float m_fSpeed = 0.f;
	bool m_bDropping = false;
	float m_fFrameMs = 0.f;

private:
	void Move(float distance, float speed);

	static Params s_params;
	inline static bool s_bLuaRead = false;
};
