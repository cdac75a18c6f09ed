#pragma once

// OS operator of this platform: no clipboard, no memory figures; the version
// text comes from the kernel.
#include "IOSOperator.h"

namespace zov
{
class COSOperator : public IOSOperator
{
public:
	// `osVersion` may be null (an empty version).
	explicit COSOperator(const c8* osVersion);

	const core::stringw& getOperationSystemVersion() const override;
	void copyToClipboard(const c8* text) const override;
	const c8* getTextFromClipboard() const override;
	bool getProcessorSpeedMHz(u32* mhz) const override;
	bool getSystemMemory(u32* total, u32* available) const override;

private:
	core::stringw OperatingSystem;
};
} // namespace zov
