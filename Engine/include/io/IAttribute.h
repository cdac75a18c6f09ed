#pragma once

// One named value of an attribute list. Every kind answers every getter and
// setter: a kind converts what it can and leaves the rest to the defaults
// here (the documented neutral values; setters that do not apply do nothing).
#include "IReferenceCounted.h"
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
#include "core/dimension2d.h"
#include "core/line2d.h"
#include "core/line3d.h"
#include "core/plane3d.h"
#include "core/quaternion.h"
#include "core/rect.h"
#include "core/triangle3d.h"
#include "core/vector2d.h"
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "io/EAttributeTypes.h"
#include "video/SColor.h"

namespace zov::video
{
class ITexture;
} // namespace zov::video

namespace zov::io
{
class IAttribute : public virtual IReferenceCounted
{
public:
	~IAttribute() override = default;

	virtual s32 getInt() const { return 0; }
	virtual f32 getFloat() const { return 0.f; }
	virtual video::SColorf getColorf() const { return video::SColorf(1.f, 1.f, 1.f, 1.f); }
	virtual video::SColor getColor() const { return video::SColor(255, 255, 255, 255); }
	// By default the wide text cut to its low bytes.
	virtual core::stringc getString() const;
	virtual core::stringw getStringW() const { return core::stringw(); }
	virtual core::array<core::stringw> getArray() const { return core::array<core::stringw>(); }
	virtual bool getBool() const { return false; }
	// Writes at most maxLength bytes; by default writes nothing.
	virtual void getBinary(void* outData, s32 maxLength) const
	{
		(void)outData;
		(void)maxLength;
	}
	virtual core::vector3df getVector() const { return core::vector3df(); }
	virtual core::position2di getPosition() const { return core::position2di(); }
	virtual core::recti getRect() const { return core::recti(); }
	virtual core::quaternion getQuaternion() const { return core::quaternion(); }
	virtual core::matrix4 getMatrix() const { return core::matrix4(); }
	virtual core::triangle3df getTriangle() const { return core::triangle3df(); }
	virtual core::vector2df getVector2d() const { return core::vector2df(); }
	virtual core::vector2di getVector2di() const { return core::vector2di(); }
	virtual core::line2df getLine2d() const { return core::line2df(); }
	virtual core::line2di getLine2di() const { return core::line2di(); }
	virtual core::line3df getLine3d() const { return core::line3df(); }
	virtual core::line3di getLine3di() const { return core::line3di(); }
	virtual core::dimension2di getDimension2d() const { return core::dimension2di(); }
	virtual core::aabbox3df getBBox() const { return core::aabbox3df(); }
	virtual core::plane3df getPlane() const { return core::plane3df(); }
	virtual video::ITexture* getTexture() const { return nullptr; }
	virtual const char* getEnum() const { return nullptr; }
	virtual void* getUserPointer() const { return nullptr; }

	virtual void setInt(s32) {}
	virtual void setFloat(f32) {}
	virtual void setString(const char*) {}
	// By default the text cut to its low bytes goes to the narrow form.
	virtual void setString(const wchar_t* text);
	virtual void setArray(const core::array<core::stringw>&) {}
	virtual void setColor(video::SColorf) {}
	virtual void setColor(video::SColor) {}
	virtual void setBool(bool) {}
	virtual void setBinary(const void*, s32) {}
	virtual void setVector(const core::vector3df&) {}
	virtual void setPosition(const core::position2di&) {}
	virtual void setRect(const core::recti&) {}
	virtual void setQuaternion(const core::quaternion&) {}
	virtual void setMatrix(const core::matrix4&) {}
	virtual void setTriangle(const core::triangle3df&) {}
	virtual void setVector2d(const core::vector2df&) {}
	virtual void setVector2d(const core::vector2di&) {}
	virtual void setLine2d(const core::line2df&) {}
	virtual void setLine2d(const core::line2di&) {}
	virtual void setLine3d(const core::line3df&) {}
	virtual void setLine3d(const core::line3di&) {}
	virtual void setDimension2d(const core::dimension2di&) {}
	virtual void setBBox(const core::aabbox3df&) {}
	virtual void setPlane(const core::plane3df&) {}
	virtual void setUserPointer(void*) {}
	// literals: a list ended by a null pointer.
	virtual void setEnum(const char*, const char* const*) {}
	virtual void setTexture(video::ITexture*) {}

	virtual E_ATTRIBUTE_TYPE getType() const = 0;
	virtual const wchar_t* getTypeString() const = 0;

	core::stringc Name;
	// Given by whoever added the attribute; nothing reads it.
	bool CreationFlag = false;
};
} // namespace zov::io
