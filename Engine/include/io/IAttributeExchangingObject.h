#pragma once

// Base of objects that write their settings to an attribute list and read them
// back (scene nodes, animators, particle emitters and affectors, GUI elements).
#include "IReferenceCounted.h"

namespace zov::io
{
class IAttributes;

// Flags of attribute reading and writing.
enum E_ATTRIBUTE_READ_WRITE_FLAGS : s32
{
	// Written or read for an editor: extra entries an editor can fill.
	EARWF_FOR_EDITOR = 2
};

// Options handed to attribute writing and reading; callers may pass none.
struct SAttributeReadWriteOptions
{
	s32 Flags = 0;
	const char* Filename = nullptr;
};

class IAttributeExchangingObject : public virtual IReferenceCounted
{
public:
	// The base writes nothing.
	virtual void serializeAttributes(IAttributes* /*out*/, SAttributeReadWriteOptions* /*options*/ = nullptr) const
	{
	}
	// The base reads nothing.
	virtual void deserializeAttributes(IAttributes* /*in*/, SAttributeReadWriteOptions* /*options*/ = nullptr) {}

	~IAttributeExchangingObject() override = default;
};
} // namespace zov::io
