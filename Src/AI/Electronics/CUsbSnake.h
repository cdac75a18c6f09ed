#pragma once
// The USB snake's anchor (class 139): a socket fixed where the level puts
// it. After a wait, or at once for a hero passing under it, it drops its
// snake, which crawls to a hero and wraps him for a while. Only the anchor
// takes hits; destroyed, it lets a held hero go and takes the snake back.
#include "AI/Electronics/CUsbSnakeTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>

class CUsbSnakeBody;

class CUsbSnake final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CUsbSnake;
	// A hero this near in x (whole px) makes it drop at once.
	static constexpr int DROP_RANGE = 10;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_USB_SNAKE};

	CUsbSnake();
	~CUsbSnake() override;
	CUsbSnake(const CUsbSnake&) = delete;
	CUsbSnake& operator=(const CUsbSnake&) = delete;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Draw() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	void RefreshLua() override;
	bool Release() override;

	void StartWait() { m_waitStart = Now(); }
	unsigned GetStartWaitTime() const { return m_waitStart; }
	unsigned GetCurTime() { return Now(); }
	// Waited long enough, or a hero is right under it.
	bool IsTimeToDrop();
	// The snake out from the anchor's place.
	void Drop();
	// A hit that leaves it without hit points.
	bool CheckKilled();
	// A held hero let go unhurt; the snake back in the socket.
	void TakeBodyBack();
	CUsbSnakeBody* GetBody() const { return m_body.get(); }

private:
	CUsbSnakeTuning m_tuning;
	std::unique_ptr<CUsbSnakeBody> m_body;
	unsigned m_waitStart = 0;
};
