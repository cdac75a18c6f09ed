#pragma once

// The hero's ejected shell casings: seven pooled attach actors thrown back
// out of the gun now and then, spinning as they fall out of the view.
#include "core/vector2d.h"
#include "generated/LvCommonBonusAnim.h"

#include <array>

class IAttachActor;
class IAttachActorPool;
class IActorLevel;

class BulletShell final
{
public:
	static constexpr int SHELL_COUNT = 7;
	static constexpr int ANIM = LvCommonBonusAnim::casing;

	BulletShell(IAttachActorPool& pool, IActorLevel* level) : m_pool(pool), m_pLevel(level) {}
	~BulletShell() { Release(); }
	BulletShell(const BulletShell&) = delete;
	BulletShell& operator=(const BulletShell&) = delete;

	// Takes and prepares the seven actors; false (every actor returned) when
	// the pool runs dry or the bank does not load.
	bool Init();
	void Reset();
	// Ejects one shell against the shot's direction, on 11 draws in 101.
	void Play(float x, float y, float z, const zov::core::vector2df& direction);
	// Needs its level's camera: shells stop below its view.
	void Update(float ms);
	void Draw();
	void Release();

	IAttachActor* GetShell(int i) const { return m_shells[i]; }
	float GetSpin(int i) const { return m_spin[i]; }

private:
	IAttachActorPool& m_pool;
	IActorLevel* m_pLevel;
	std::array<IAttachActor*, SHELL_COUNT> m_shells{};
	std::array<float, SHELL_COUNT> m_spin{};
};
