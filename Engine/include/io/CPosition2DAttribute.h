/*
 * Holds a 2D position as two integers in the base's number list.
 */
#pragma once

// A 2D integer position: X, Y.
#include "io/CNumbersAttribute.h"

namespace zov::io
{
class CPosition2DAttribute : public CNumbersAttribute
{
public:
	CPosition2DAttribute(const char* name, const core::position2di& value, bool creationFlag = false)
	    : CNumbersAttribute(name, 2, false, creationFlag)
	{
		// Runs after the base constructor, whose count of 2 fits X and Y.
		setPosition(value);
	}

	E_ATTRIBUTE_TYPE getType() const override { return EAT_POSITION; }
	const wchar_t* getTypeString() const override { return L"position"; }
};
} // namespace zov::io
