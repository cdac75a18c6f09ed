#pragma once

// The scene graph's manager. Only the operations the device calls are declared so far.
#include "IReferenceCounted.h"
#include "SEvent.h"

namespace zov::scene
{
class ISceneManager : public virtual IReferenceCounted
{
public:
	~ISceneManager() override = default;

	// Hands an input event to the active camera; false when there is none.
	virtual bool postEventFromUser(const SEvent& event) = 0;
};
} // namespace zov::scene
