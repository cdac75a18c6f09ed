#pragma once
// A blob a thorn creature throws: it falls until it lands. A venom hurts
// the heroes it touches and splashes; an egg is harmless and vanishes (a
// vulnus's egg hatches a swarm). Its thrower keeps, wakes, moves and draws it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"

#include <memory>

class CExudant final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = 71;
	static constexpr const char* kBank = "data/2d/lv_thron/blood.celpack";
	static constexpr int KIND_VENOM = 0;
	static constexpr int KIND_EGG = 1;
	// The hero's damage table row of a venom (the swarm's).
	static constexpr int ATTACK_VENOM = 26;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_EXUDANT};

	CExudant();

	// A free blob of the kind at the owner's place; null when it cannot load.
	static std::unique_ptr<CExudant> Make(const CActor& owner, int kind);

	bool InitFromRecord(const ActorRecord& record) override;
	// The blob's class has no row: it names its bank itself.
	bool LoadRes() override { return Load(kBank, true); }
	void Reset() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool IsDead() override { return m_free; }
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return !m_free; }
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// Thrown from (x, y): moving, falling, out of the pool (with the throw's
	// sound unless `sound` is false).
	void Throw(float x, float y, const zov::core::vector2df& v, const zov::core::vector2df& a,
	           bool sound = true);
	// Back into the pool, hidden.
	void Free();
	bool IsFree() const { return m_free; }
	bool IsEgg() const { return m_kind != KIND_VENOM; }
	int GetKind() const { return m_kind; }
	void SetKind(int kind) { m_kind = kind; }
	bool HasLanded() const { return m_landed; }
	void ClearLanded() { m_landed = false; }
	// How long after its owner's throw it may wake (ms).
	int GetLaunchDelay() const { return m_launchDelay; }
	void SetLaunchDelay(int ms) { m_launchDelay = ms; }
	bool IsCollisionWithHero(int index);
	// Hurts the first hero a venom touches; false when none.
	bool Attack();

private:
	int m_kind = KIND_VENOM;
	int m_launchDelay = 0;
	bool m_free = true;
	bool m_landed = false;
};
