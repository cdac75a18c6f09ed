#pragma once

// Questions the engine asks the operating system: version, clipboard,
// processor speed and memory.
#include "IReferenceCounted.h"
#include "core/zovString.h"

namespace zov
{
class IOSOperator : public virtual IReferenceCounted
{
public:
	~IOSOperator() override = default;

	virtual const core::stringw& getOperationSystemVersion() const = 0;
	virtual void copyToClipboard(const c8* text) const = 0;
	// Null when the clipboard holds no text.
	virtual const c8* getTextFromClipboard() const = 0;
	// False when the system does not tell; `mhz` may be null.
	virtual bool getProcessorSpeedMHz(u32* mhz) const = 0;
	virtual bool getSystemMemory(u32* total, u32* available) const = 0;
};
} // namespace zov
