#pragma once
// A host's pooled projectile template and the clones of it in flight: the
// template reads the host's bank; each clone starts at a point in a state
// of the host's choosing, flies until it ends or leaves the area, and goes
// back to the pool put away (stopped and out of the physics), since the
// pool hands an actor out again as it gets it back.
#include <vector>

class CActor;
class CAttachActor;
class CState;

class CAttachClones final
{
public:
	CAttachClones() = default;
	~CAttachClones() { Release(); }
	CAttachClones(const CAttachClones&) = delete;
	CAttachClones& operator=(const CAttachClones&) = delete;

	// The template from the pool (kept when it has one), on the bank, hosted
	// by host at its place; false when the pool or the bank fails.
	bool LoadTemplate(CActor& host, const char* bank);
	CAttachActor* Template() const { return m_pTemplate; }
	// A clone of the template started at (x, y) in the state, in the physics.
	CAttachActor* Launch(float x, float y, CState* state);
	void Update(float ms);
	void Draw();
	// Clones that ended or left the area around (cx, cy) go back.
	void Sweep(float cx, float cy);
	// Every clone back.
	void ReleaseClones();
	// The clones and the template back.
	void Release();
	const std::vector<CAttachActor*>& Clones() const { return m_clones; }

	static void PutAway(CAttachActor* actor);

private:
	CAttachActor* m_pTemplate = nullptr;
	std::vector<CAttachActor*> m_clones;
};
