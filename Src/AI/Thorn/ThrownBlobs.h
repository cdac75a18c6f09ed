#pragma once
// The blobs a thorn creature keeps and throws (blood drops, venoms, eggs):
// built free at its place, updated and drawn with it, woken into the
// physics world once thrown (each after its own delay) and put back to
// sleep once they have landed or left the view.
#include "core/rect.h"

#include <memory>
#include <vector>

class CActor;
class CExudant;

class ThrownBlobs
{
public:
	// The delays (ms) of a volley of eight, in list order.
	static constexpr int kVolleyDelays[] = {60, 120, 180, 240, 280, 320, 360, 400};

	ThrownBlobs();
	~ThrownBlobs();
	ThrownBlobs(const ThrownBlobs&) = delete;
	ThrownBlobs& operator=(const ThrownBlobs&) = delete;

	// `count` free blobs at the owner's place, blob i of kind kinds(i);
	// false (none kept) when one cannot load.
	template <class KindOf>
	bool Make(const CActor& owner, int count, KindOf kinds)
	{
		Clear();
		for (int i = 0; i < count; ++i)
			if (!Add(owner, kinds(i)))
			{
				Clear();
				return false;
			}
		return true;
	}
	void Clear();
	int Size() const { return int(m_blobs.size()); }
	CExudant* operator[](int i) const { return m_blobs[std::size_t(i)].get(); }
	// The volley delays by index (the last one repeats).
	void SetVolleyDelays();

	void Update(float ms);
	void Draw();
	// Thrown blobs still asleep whose delay is within `elapsed` ms wake.
	void WakeThrown(unsigned elapsed);
	// Blobs that leave sleep; true when every one is free (back in the pool).
	bool Sleep(const zov::core::rect<float>& view);
	bool AllFree() const;

private:
	bool Add(const CActor& owner, int kind);

	std::vector<std::unique_ptr<CExudant>> m_blobs;
};
