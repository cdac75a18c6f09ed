#pragma once

// A fixed count of numbers, held as integers or as floats, behind every
// geometry and colour kind. Each typed setter writes its value's components in
// a fixed order (the rest 0) and each getter reads them back in that order, so
// any of these kinds can be read as any other. The text form is the numbers
// separated by ", ".
#include "io/IAttribute.h"

#include <initializer_list>

namespace zov::io
{
class CNumbersAttribute : public IAttribute
{
public:
	CNumbersAttribute(const char* name, u32 count, bool isFloat, bool creationFlag = false);

	// Number 0 (0 when there is none).
	s32 getInt() const override;
	f32 getFloat() const override;
	video::SColorf getColorf() const override;
	video::SColor getColor() const override;
	core::stringc getString() const override;
	core::stringw getStringW() const override;
	// True when any number is not 0.
	bool getBool() const override;
	core::vector3df getVector() const override;
	core::position2di getPosition() const override;
	core::recti getRect() const override;
	core::quaternion getQuaternion() const override;
	core::matrix4 getMatrix() const override;
	core::triangle3df getTriangle() const override;
	core::vector2df getVector2d() const override;
	core::vector2di getVector2di() const override;
	core::line2df getLine2d() const override;
	core::line2di getLine2di() const override;
	core::line3df getLine3d() const override;
	core::line3di getLine3di() const override;
	core::dimension2di getDimension2d() const override;
	core::aabbox3df getBBox() const override;
	core::plane3df getPlane() const override;

	// Every number becomes the value.
	void setInt(s32 value) override;
	void setFloat(f32 value) override;
	using IAttribute::setString;
	// Reads numbers in order from the text; separators are anything but '-' and digits.
	void setString(const char* text) override;
	void setColor(video::SColorf color) override;
	void setColor(video::SColor color) override;
	void setBool(bool value) override;
	void setVector(const core::vector3df& v) override;
	void setPosition(const core::position2di& v) override;
	void setRect(const core::recti& v) override;
	void setQuaternion(const core::quaternion& v) override;
	void setMatrix(const core::matrix4& v) override;
	void setTriangle(const core::triangle3df& v) override;
	void setVector2d(const core::vector2df& v) override;
	void setVector2d(const core::vector2di& v) override;
	void setLine2d(const core::line2df& v) override;
	void setLine2d(const core::line2di& v) override;
	void setLine3d(const core::line3df& v) override;
	void setLine3d(const core::line3di& v) override;
	void setDimension2d(const core::dimension2di& v) override;
	void setBBox(const core::aabbox3df& v) override;
	void setPlane(const core::plane3df& v) override;

	E_ATTRIBUTE_TYPE getType() const override { return IsFloat ? EAT_FLOATLIST : EAT_INTLIST; }
	const wchar_t* getTypeString() const override { return IsFloat ? L"floatlist" : L"intlist"; }

	virtual core::array<f32> getFloatArray() const;
	virtual core::array<s32> getIntArray() const;
	virtual void setBoundingBox(const core::aabbox3df& box);
	virtual void setTriangle3d(const core::triangle3df& triangle);
	// A shorter list leaves the rest 0; a longer one is cut.
	virtual void setFloatArray(const core::array<f32>& values);
	virtual void setIntArray(const core::array<s32>& values);
	virtual bool isNumberList() const { return true; }
	virtual bool isFloat() const { return IsFloat; }

	// The numbers the text gives (as setString), and how many it gave.
	u32 readNumbers(const char* text);
	u32 getCount() const { return Count; }

protected:
	void clearNumbers();
	// Clears, then writes the values as numbers 0, 1, ... as far as Count reaches.
	void putFloats(std::initializer_list<f32> values);
	void putInts(std::initializer_list<s32> values);
	// Number i in either form; 0 when it does not exist.
	f32 floatAt(u32 i) const;
	s32 intAt(u32 i) const;

	// The colour kinds' integer form: ARGB.
	s32 colorInt() const;
	void setColorInt(s32 argb);
	// A float taken as an ARGB value: toward zero, values past the signed range
	// taken as unsigned (a colour's getFloat gives the unsigned value).
	static s32 colorFromFloat(f32 value);

	core::array<s32> IntValues;
	core::array<f32> FloatValues;
	u32 Count;
	bool IsFloat;
};
} // namespace zov::io
