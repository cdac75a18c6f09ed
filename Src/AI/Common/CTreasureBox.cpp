/*
 * Turns strikes on the trigger's rectangle into falling pickups, and into enemies once its
 * allowance is used up. While the box is active, Update tests the heroes' attack boxes against the
 * rectangle and then updates the pickups already out. PutOutTreasure goes by its running count to
 * choose between GetBonusTreasure and AddShadow.
 */
#include "AI/Common/CTreasureBox.h"

#include "AI/Common/CBonusActor.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "Common/Math.h"

CTreasureBox::CTreasureBox(const TriggerRecord& record, BonusManager& manager, ActorSpawner spawner)
    : CTrigger({record.left, record.top, record.right, record.bottom}), m_rManager(manager),
      m_spawner(std::move(spawner))
{
	SetLoadedRecord(record);
	m_nTriggerID = record.id;
	m_nTriggerType = record.type;
	m_nSysFlag = record.flags;
	m_Tuning.ReadFromScript();
}

CTreasureBox::~CTreasureBox()
{
	// The pickups' bodies go with them: they have none outside the physics step.
	while (!m_Treasures.empty())
		m_Treasures.pop_back();
}

void CTreasureBox::Update()
{
	if (!m_bActive)
		return;
	if (IActorLevel* level = Level())
		for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		{
			CWorm* hero = level->GetMainWorm(i);
			if (!hero)
				continue;
			if (hero->HasAttackBox())
			{
				if (!m_bHitLatch && hero->GetAttackBoxInWorld().isRectCollided(m_Rect))
				{
					PutOutTreasure();
					m_bHitLatch = true;
				}
			}
			else
				m_bHitLatch = false;
		}
	for (auto& treasure : m_Treasures)
		treasure->Update(float(treasure->GetFrameTime()));
}

void CTreasureBox::PutOutTreasure()
{
	const IActorLevel* level = Level();
	const int players = level ? level->GetMainPlayerCount() : 1;
	// Two heroes allow 5 * 2 = 10 pickups; without a level one hero is assumed.
	if (m_nPutOutCount >= kTreasuresPerPlayer * players)
	{
		AddShadow();
		return;
	}
	if (CBonusActor* actor = GetBonusTreasure())
	{
		actor->Activate();
		actor->InitActorColBox();
		const auto centre = m_Rect.getCenter();
		actor->SetPosition(float(centre.X), float(centre.Y), 0.f);
		actor->SetA(0.f, m_Tuning.treasureGravity);
	}
	// Counted even when the pickup's bank failed to load, so the box still runs empty.
	++m_nPutOutCount;
}

CBonusActor* CTreasureBox::GetBonusTreasure()
{
	auto actor = CActor::BuildIn<CBonusActor>(Level(), static_cast<EBONUS_TYPE>(Math::Rand(5)), m_rManager);
	if (!actor->LoadRes())
		return nullptr;
	// The box owns the pickup from here. The returned pointer outlives growth of the vector, which
	// moves the owning pointers and not the actors.
	m_Treasures.push_back(std::move(actor));
	return m_Treasures.back().get();
}

void CTreasureBox::AddShadow()
{
	ActorRecord record;
	for (auto& w : record.words)
		w = -1;
	const auto centre = m_Rect.getCenter();
	record.words[ActorRecord::CLASS_ID] = kShadowClassId;
	// A box centred at (400, 300) calls the enemy out at (250, 400), to its lower left.
	record.words[ActorRecord::POSX] = static_cast<int16_t>(centre.X - 150);
	record.words[ActorRecord::POSY] = static_cast<int16_t>(centre.Y + 100);
	record.words[ActorRecord::EX_FLAGS] = 0;
	record.words[ActorRecord::FRAME_ID] = 0;
	record.words[ActorRecord::HP_ID] = 100;
	// The spawner may be empty, and calling an empty std::function would throw.
	if (m_spawner)
		m_spawner(record);
}
