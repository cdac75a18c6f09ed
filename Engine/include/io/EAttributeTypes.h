#pragma once

// The kinds of value an attribute list holds. 9 and 24 belong to no kind.
namespace zov::io
{
enum E_ATTRIBUTE_TYPE
{
	EAT_INT = 0,
	EAT_FLOAT = 1,
	EAT_STRING = 2,
	EAT_BOOL = 3,
	EAT_ENUM = 4,
	EAT_COLOR = 5,
	EAT_COLORF = 6,
	EAT_VECTOR3D = 7,
	EAT_POSITION = 8,
	EAT_RECT = 10,
	EAT_MATRIX = 11,
	EAT_QUATERNION = 12,
	EAT_BOX3D = 13,
	EAT_PLANE = 14,
	EAT_TRIANGLE = 15,
	EAT_LINE2D = 16,
	EAT_LINE3D = 17,
	EAT_STRINGWARRAY = 18,
	EAT_FLOATLIST = 19,
	EAT_INTLIST = 20,
	EAT_BINARY = 21,
	EAT_TEXTURE = 22,
	EAT_USERPOINTER = 23,
	EAT_UNKNOWN = 25
};
} // namespace zov::io
