/*
 * Turns a rectangle into a camera limit while the view overlaps it. Update asks LockFor for the
 * limit and its mode, lets HoldsEveryHero turn down a blocker, and passes both to the camera. It
 * does so again on every update with an overlap, and IsBlockerEdge tells other code whether a
 * given edge belongs to an active blocker.
 */
#include "AI/Trigger/CTriggerCameraLock.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/RQMessage.h"
#include "AI/Hero/CWorm.h"
#include "AI/Trigger/TriggerPlayers.h"
#include "Game/Camera/Camera.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"

#include <cwchar>
#include <iterator>

namespace
{
struct Named
{
	const wchar_t* text;
	int value;
};
constexpr Named kDirections[] = {{L"right", CTriggerCameraLock::LOCK_RIGHT},
                                 {L"left", CTriggerCameraLock::LOCK_LEFT},
                                 {L"up", CTriggerCameraLock::LOCK_UP},
                                 {L"down", CTriggerCameraLock::LOCK_DOWN}};
constexpr Named kTypes[] = {{L"blocker", CTriggerCameraLock::LOCK_BLOCKER},
                            {L"locker", CTriggerCameraLock::LOCK_LOCKER}};

template <std::size_t N>
void ReadNamed(const Named (&names)[N], const wchar_t* text, int& member)
{
	// A missing attribute or an unknown word leaves the member as it was, so the default or the
	// earlier value stands.
	if (!text)
		return;
	for (const Named& n : names)
		if (std::wcscmp(n.text, text) == 0)
			member = n.value;
}

template <std::size_t N>
const wchar_t* NameOf(const Named (&names)[N], int value)
{
	for (const Named& n : names)
		if (n.value == value)
			return n.text;
	return nullptr;
}
} // namespace

CTriggerCameraLock::CTriggerCameraLock(const zov::core::rect<int>& rect) : CTrigger(rect)
{
	m_nTriggerType = RQ_MESSAGE_TAG_TRIGGER_CAMERA_LOCK;
}

// Fills `lock` and returns the camera mode that says which of its edges count. A blocker limits
// one side at the trigger's centre; a locker pins both sides of one axis, one view size apart.
int CTriggerCameraLock::LockFor(float camW, float camH, zov::core::rect<float>& lock) const
{
	const zov::core::vector2d<int> centre = m_Rect.getCenter();
	const float cx = static_cast<float>(centre.X), cy = static_cast<float>(centre.Y);
	// Edges the mode does not use stay zero and must not be read as limits.
	lock = {0.f, 0.f, 0.f, 0.f};
	float& left = lock.UpperLeftCorner.X;
	float& top = lock.UpperLeftCorner.Y;
	float& right = lock.LowerRightCorner.X;
	float& bottom = lock.LowerRightCorner.Y;
	if (m_nLockType == LOCK_BLOCKER)
	{
		switch (m_nLockDirection)
		{
		case LOCK_RIGHT:
			right = cx;
			break;
		case LOCK_LEFT:
			left = cx;
			break;
		case LOCK_UP:
			top = cy;
			break;
		case LOCK_DOWN:
			bottom = cy;
			break;
		default:
			break;
		}
		// The direction itself serves as the mode, so the LOCK_ directions have to agree with the
		// Camera flags that HoldsEveryHero tests.
		return m_nLockDirection;
	}
	if (m_nLockType != LOCK_LOCKER)
		return 0;
	switch (m_nLockDirection)
	{
	case LOCK_DOWN:
		bottom = cy;
		// With the centre at y 900 and a view 720 high, the view is held between 180 and 900.
		top = cy - camH;
		return 12;
	case LOCK_UP:
		top = cy;
		bottom = cy + camH;
		return 12;
	case LOCK_LEFT:
		left = cx;
		right = cx + camW;
		return 3;
	case LOCK_RIGHT:
		right = cx;
		left = cx - camW;
		return 3;
	default:
		// Locker modes follow the axis; without a direction there is none.
		return 0;
	}
}

void CTriggerCameraLock::Update()
{
	IActorLevel* level = Level();
	if (!m_bActive || !level || !level->GetLevelCamera())
		return;
	Camera& camera = *level->GetLevelCamera();
	const zov::core::rect<float> view = camera.GetCameraRect();
	const zov::core::rect<int> viewInt(
	    static_cast<int>(view.UpperLeftCorner.X), static_cast<int>(view.UpperLeftCorner.Y),
	    static_cast<int>(view.LowerRightCorner.X), static_cast<int>(view.LowerRightCorner.Y));
	// Only a trigger the view touches acts; the view's edges were cut to whole units for this
	// test.
	if (!IsColWithTrigger(viewInt))
		return;
	zov::core::rect<float> lock;
	const int mode = LockFor(view.getWidth(), view.getHeight(), lock);
	// A blocker never holds the view away from a hero in play.
	if (m_nLockType != LOCK_BLOCKER || HoldsEveryHero(*level, mode, lock))
		camera.SetCameraLockMode(mode, lock);
}

bool CTriggerCameraLock::IsBlockerEdge(const IActorLevel& level, bool left, float edge)
{
	for (const CTrigger* t : level.GetTriggers())
	{
		const auto* lock = dynamic_cast<const CTriggerCameraLock*>(t);
		if (!lock || !lock->m_bActive || lock->m_nLockType != LOCK_BLOCKER ||
		    lock->m_nLockDirection != (left ? LOCK_LEFT : LOCK_RIGHT))
			continue;
		// An exact comparison works for an edge that came from LockFor, since both convert the
		// same integer centre to float.
		if (static_cast<float>(lock->m_Rect.getCenter().X) == edge)
			return true;
	}
	return false;
}

bool CTriggerCameraLock::HoldsEveryHero(const IActorLevel& level, int mode,
                                        const zov::core::rect<float>& lock)
{
	for (int i = 0; i < level.GetMainPlayerCount(); ++i)
	{
		const CWorm* hero = level.GetMainWorm(i);
		// Heroes that are absent, inactive, without health or out of the game do not hold a
		// blocker back.
		if (!hero || !hero->m_bActive || hero->GetHP() < 1 || level.IsMainPlayerGameOver(i))
			continue;
		const float x = hero->GetX(), y = hero->GetY();
		// Only the sides named in the mode are tested. On the left and right a hero must also keep
		// kEndStop clear of the edge, while top and bottom have no such margin.
		if (((mode & Camera::LOCK_LEFT) && x < lock.UpperLeftCorner.X + CWorm::kEndStop) ||
		    ((mode & Camera::LOCK_RIGHT) && x > lock.LowerRightCorner.X - CWorm::kEndStop) ||
		    ((mode & Camera::LOCK_TOP) && y < lock.UpperLeftCorner.Y) ||
		    ((mode & Camera::LOCK_BOTTOM) && y > lock.LowerRightCorner.Y))
			return false;
	}
	// Also the answer when no hero is in play, so the blocker then applies.
	return true;
}

void CTriggerCameraLock::Save(zov::io::IXMLWriter* writer)
{
	CTrigger::Save(writer);
	// A direction without a name writes no lock element, and loading then keeps the defaults.
	if (const wchar_t* dir = NameOf(kDirections, m_nLockDirection))
		writer->writeElement(L"lock", true, L"dir", dir, L"type", NameOf(kTypes, m_nLockType));
	writer->writeLineBreak();
}

void CTriggerCameraLock::Load(Reader* reader)
{
	if (!IsElement(reader, L"lock"))
	{
		CTrigger::Load(reader);
		return;
	}
	ReadNamed(kDirections, reader->getAttributeValue(L"dir"), m_nLockDirection);
	ReadNamed(kTypes, reader->getAttributeValue(L"type"), m_nLockType);
}
