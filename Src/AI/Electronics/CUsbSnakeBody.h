#pragma once
// The USB snake itself: its anchor drops it, it falls, crawls toward the
// heroes and wraps the first that answers its grab; after a while it lets
// him go hurt and crawls on until the anchor drops it again. Only its
// anchor keeps, moves and draws it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"

#include <memory>

class CUsbSnake;

class CUsbSnakeBody final : public CLevelActor
{
public:
	static constexpr const char* kBank = "data/2d/lv_elect/usbsnake.celpack";
	// How long it holds a hero and crawls away after (ms).
	static constexpr unsigned WRAP_TIME = 2000;
	static constexpr unsigned LEAVE_TIME = 4000;
	static constexpr float GRAVITY = 200.f;
	static constexpr float MOVE_SPEED = 100.f;
	static constexpr int WRAP_DAMAGE = 20;
	// Crawled this far from the anchor it starts over (px).
	static constexpr int MAX_AWAY_X = 1000;
	static constexpr int MAX_AWAY_Y = 2000;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_USB_SNAKE};

	CUsbSnakeBody();

	// A hidden snake of the anchor at its place; null when its bank fails.
	static std::unique_ptr<CUsbSnakeBody> Make(CUsbSnake& anchor);

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override { return Load(kBank, true); }
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	// A hero's answer to its grab makes him the held hero.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	bool Release() override { return true; }

	CUsbSnake* Anchor() const { return m_anchor; }
	CActor* Held() const { return m_pLinkActor; }
	// Awake in the level's physics, first time only.
	void Wake();
	// Asleep, out of the physics.
	void Sleep();
	// Sends the held hero his let-go with the damage, holding nobody after.
	void LetGo(int damage);
	// Grab messages to every hero it touches, while it holds nobody.
	void TryToGrab();
	// Crawls the way of the heroes (the last one decides).
	void StartCrawl();
	void StartFall();
	bool Touched() const { return m_touched; }
	void SetTouched(bool on) { m_touched = on; }
	bool IsTooFarFromAnchor() const;
	float CrawlSpeed() const { return m_crawlSpeed; }

private:
	CUsbSnake* m_anchor = nullptr;
	float m_crawlSpeed = MOVE_SPEED;
	bool m_touched = false;
};
