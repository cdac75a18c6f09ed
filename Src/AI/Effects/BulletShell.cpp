/*
 * Keeps a fixed set of shells and uses them over and over. Init takes them from the pool and hides
 * them, Play throws the first idle one, Update moves those in flight until they are below the
 * view, and Release hands them all back. The sprite's m_bAnimating flag marks a shell as in
 * flight, and Play, Update and Draw all go by it.
 */
#include "AI/Effects/BulletShell.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/IAttachActor.h"
#include "AI/Framework/IAttachActorPool.h"
#include "AI/Framework/TurnSprite.h"
#include "Common/Math.h"
#include "Utility/AnimObject2D.h"
#include "core/quaternion.h"

namespace
{
void Show(AnimObject2D& sprite, bool on)
{
	sprite.m_bAnimating = on;
	sprite.m_bVisible = on;
}
} // namespace

bool BulletShell::Init()
{
	for (int i = 0; i < SHELL_COUNT; ++i)
	{
		IAttachActor* shell = m_pool.CreateAttachActor(m_pLevel);
		if (shell && !shell->LoadRes("data/2d/lv_common/bonus.celpack"))
		{
			m_pool.ReleaseAttachActor(shell);
			shell = nullptr;
		}
		if (!shell)
		{
			// The shell that failed is not in m_shells, so this returns just the earlier ones.
			Release();
			return false;
		}
		m_shells[i] = shell;
		shell->Prepare(IAttachActor::MODE_BOUNCE_ONCE);
		AnimObject2D& sprite = shell->GetSprite();
		sprite.SetAnimation(ANIM, 1, true);
		Show(sprite, false);
		m_pool.AddToPhysics(shell);
		m_spin[i] = 0.f;
	}
	return true;
}

void BulletShell::Reset()
{
	for (int i = 0; i < SHELL_COUNT; ++i)
	{
		if (m_shells[i])
			Show(m_shells[i]->GetSprite(), false);
		m_spin[i] = 0.f;
	}
}

void BulletShell::Play(float x, float y, float z, const zov::core::vector2df& direction)
{
	if (Math::Rand(0, 100) <= 89)
		return;
	for (int i = 0; i < SHELL_COUNT; ++i)
	{
		IAttachActor* shell = m_shells[i];
		if (!shell || shell->GetSprite().m_bAnimating)
			continue;
		AnimObject2D& sprite = shell->GetSprite();
		Show(sprite, true);
		sprite.m_fPosX = x;
		sprite.m_fPosY = y;
		sprite.m_fPosZ = z;
		const float speed = static_cast<float>(Math::Rand(0, 400) + 200);
		// Only the sideways part of the shot counts: a shot to the right throws the shell left at
		// 200 to 600, and a straight upward one lets it simply drop.
		shell->SetMotion({speed * -direction.X, 0.f}, {0.f, 2200.f});
		m_spin[i] = -direction.X;
		return;
	}
}

void BulletShell::Update(float ms)
{
	const IActorLevel* level = m_pLevel;
	if (!level || !level->HasCamera())
		return;
	const float limit = level->GetCameraRect().LowerRightCorner.Y + 200.f;
	for (int i = 0; i < SHELL_COUNT; ++i)
	{
		IAttachActor* shell = m_shells[i];
		if (!shell || !shell->GetSprite().m_bAnimating)
			continue;
		shell->Update(ms);
		// The angle grows by half a radian per update, whatever ms is, and keeps the sign Play
		// gave it: a shot to the right runs -1, -1.5, -2.
		m_spin[i] += m_spin[i] >= 0.f ? 0.5f : -0.5f;
		if (shell->GetSprite().m_fPosY > limit)
		{
			Show(shell->GetSprite(), false);
			shell->EndFlight();
		}
	}
}

void BulletShell::Draw()
{
	for (int i = 0; i < SHELL_COUNT; ++i)
	{
		IAttachActor* shell = m_shells[i];
		if (!shell || !shell->GetSprite().m_bAnimating)
			continue;
		AnimObject2D& sprite = shell->GetSprite();
		zov::core::quaternion q;
		q.fromAngleAxis(m_spin[i], zov::core::vector3df(0.f, 0.f, 1.f));
		TurnAboutItsPlace(sprite, q);
		shell->Draw();
	}
}

void BulletShell::Release()
{
	for (IAttachActor*& shell : m_shells)
	{
		if (!shell)
			continue;
		// Each shell leaves the physics before it returns to the pool. Clearing the slot makes a
		// second Release, such as the destructor's, do nothing.
		m_pool.RemoveFromPhysics(shell);
		m_pool.ReleaseAttachActor(shell);
		shell = nullptr;
	}
}
