/*
 * Runs the list of blobs for its owner, which has to call WakeThrown and Sleep itself, as these
 * alone add and remove the blobs' physics bodies.
 */
#include "AI/Thorn/ThrownBlobs.h"

#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CExudant.h"

#include <algorithm>
#include <iterator>

// Defined here, where CExudant is a complete type, because the unique_ptr list must be able to
// delete it.
ThrownBlobs::ThrownBlobs() = default;
ThrownBlobs::~ThrownBlobs() = default;

bool ThrownBlobs::Add(const CActor& owner, int kind)
{
	auto blob = CExudant::Make(owner, kind);
	if (!blob)
		return false;
	m_blobs.push_back(std::move(blob));
	return true;
}

void ThrownBlobs::Clear()
{
	m_blobs.clear();
}

void ThrownBlobs::SetVolleyDelays()
{
	constexpr int n = int(std::size(kVolleyDelays));
	// Blobs past the table reuse its last entry: index 9 becomes 7 and waits 400 ms.
	for (int i = 0; i < Size(); ++i)
		m_blobs[std::size_t(i)]->SetLaunchDelay(kVolleyDelays[std::min(i, n - 1)]);
}

void ThrownBlobs::Update(float ms)
{
	for (auto& blob : m_blobs)
		blob->Update(ms);
}

void ThrownBlobs::Draw()
{
	for (auto& blob : m_blobs)
		blob->Draw();
}

void ThrownBlobs::WakeThrown(unsigned elapsed)
{
	for (auto& blob : m_blobs)
		if (!blob->IsFree() && !blob->m_bActive && unsigned(blob->GetLaunchDelay()) <= elapsed)
		{
			blob->InitActorColBox();
			blob->Activate();
			CLevelActor::AddBody(blob.get());
		}
}

bool ThrownBlobs::Sleep(const zov::core::rect<float>& view)
{
	for (auto& blob : m_blobs)
		if (blob->CheckInActivate(view) && blob->m_bActive)
		{
			blob->InActivate();
			CLevelActor::RemoveBody(blob.get());
		}
	return AllFree();
}

bool ThrownBlobs::AllFree() const
{
	// An empty list counts as all free.
	return std::all_of(m_blobs.begin(), m_blobs.end(), [](const auto& b) { return b->IsFree(); });
}
