/*
 * Holds an ordered list of named, typed attributes and converts it to and from XML. Adding appends
 * without looking for the name, setting by name changes or adds, setting by index only changes,
 * and getting by value falls back to a fixed value. Kinds held by value go through add, setOrAdd,
 * setAt and valueOf, which use Kind to pick the accessor. In XML the type string of an attribute
 * is its element name, so write and readAttributeFromXML have to agree on these names. The list
 * owns one reference to each attribute and one to the driver.
 */
#include "io/CAttributes.h"

#include "AttributeText.h"
#include "core/zovMemory.h"
#include "io/CBBoxAttribute.h"
#include "io/CBinaryAttribute.h"
#include "io/CBoolAttribute.h"
#include "io/CColorAttribute.h"
#include "io/CColorfAttribute.h"
#include "io/CEnumAttribute.h"
#include "io/CFloatAttribute.h"
#include "io/CIntAttribute.h"
#include "io/CLine2dAttribute.h"
#include "io/CLine3dAttribute.h"
#include "io/CMatrixAttribute.h"
#include "io/CPlaneAttribute.h"
#include "io/CPosition2DAttribute.h"
#include "io/CQuaternionAttribute.h"
#include "io/CRectAttribute.h"
#include "io/CStringAttribute.h"
#include "io/CStringWArrayAttribute.h"
#include "io/CTextureAttribute.h"
#include "io/CTriangleAttribute.h"
#include "io/CUserPointerAttribute.h"
#include "io/CVector3DAttribute.h"
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"
#include "os/Printer.h"
#include "video/IVideoDriver.h"

#include <cstring>
#include <cwchar>
#include <type_traits>

namespace zov::io
{
CAttributes::CAttributes(video::IVideoDriver* driver) : Driver(driver)
{
	Attributes.setAllocStrategyGranularity(1);
	// The driver may be null; when given it is held for the life of the list, because add hands it
	// to the texture attributes created later.
	if (Driver)
		Driver->grab();
}

CAttributes::~CAttributes()
{
	// The attributes go first, while the driver that texture attributes were created with is still
	// held.
	clear();
	if (Driver)
		Driver->drop();
}

// --- Storage and lookup ---

IAttribute* CAttributes::getAttributeP(const char* attributeName) const
{
	if (!attributeName)
		return nullptr;
	const std::size_t length = std::strlen(attributeName);
	for (u32 i = 0; i < Attributes.size(); ++i)
	{
		const core::stringc& name = Attributes[i]->Name;
		// The sizes must agree before the bytes are compared, so a name is matched in full and
		// with case: Id does not find Id2 or ID. Where a name occurs twice, the first one is
		// found.
		if (name.size() == length && std::memcmp(name.c_str(), attributeName, length) == 0)
			return Attributes[i];
	}
	return nullptr;
}

IAttribute* CAttributes::getAttributeP(s32 index) const
{
	// An index outside the list gives null, so the -1 of findAttribute may be passed straight on
	// to the getters and setters by index.
	if (index < 0 || static_cast<u32>(index) >= Attributes.size())
		return nullptr;
	return Attributes[static_cast<u32>(index)];
}

void CAttributes::append(IAttribute* attribute)
{
	// Takes over the reference the new attribute was created with, so there is no grab here.
	// Duplicate names are not looked for; lookups by name reach the first of them only.
	Attributes.push_back(attribute);
}

void CAttributes::removeAttribute(const char* attributeName)
{
	const s32 index = findAttribute(attributeName);
	if (index < 0)
		return;
	// The array holds bare pointers, so the reference must be given back before the slot
	// disappears. Later attributes move down by one, and indexes taken earlier no longer fit them.
	Attributes[static_cast<u32>(index)]->drop();
	Attributes.erase(static_cast<u32>(index));
}

u32 CAttributes::getAttributeCount() const
{
	return Attributes.size();
}

const char* CAttributes::getAttributeName(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	// The text belongs to the attribute, so the pointer is good only as long as the attribute
	// lives and keeps its name.
	return attribute ? attribute->Name.c_str() : nullptr;
}

E_ATTRIBUTE_TYPE CAttributes::getAttributeType(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getType() : EAT_UNKNOWN;
}

E_ATTRIBUTE_TYPE CAttributes::getAttributeType(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getType() : EAT_UNKNOWN;
}

const wchar_t* CAttributes::getAttributeTypeString(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getTypeString() : L"unknown";
}

const wchar_t* CAttributes::getAttributeTypeString(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getTypeString() : L"unknown";
}

bool CAttributes::existsAttribute(const char* attributeName)
{
	return getAttributeP(attributeName) != nullptr;
}

s32 CAttributes::findAttribute(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	if (!attribute)
		return -1;
	for (u32 i = 0; i < Attributes.size(); ++i)
		if (Attributes[i] == attribute)
			return static_cast<s32>(i);
	return -1;
}

void CAttributes::clear()
{
	for (u32 i = 0; i < Attributes.size(); ++i)
		Attributes[i]->drop();
	Attributes.clear();
}

// --- Text and wide text ---

namespace
{
// The text of an attribute in the width asked for; the empty text when there is none.
template <typename Char>
core::string<Char> textOf(const IAttribute* attribute)
{
	if (!attribute)
		return core::string<Char>();
	// The branch is chosen at compile time, so a narrow request goes to getString and a wide one
	// to getStringW without passing through the other width here.
	if constexpr (std::is_same_v<Char, char>)
		return attribute->getString();
	else
		return attribute->getStringW();
}
} // namespace

// An attribute that exists keeps its kind and is handed the text to interpret; a string attribute
// is created only where the name is new, with a creation flag of false.
template <typename Char>
void CAttributes::setText(const char* attributeName, const Char* value)
{
	// A null text removes the attribute.
	if (!value)
		removeAttribute(attributeName);
	else if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setString(value);
	else
		addString(attributeName, value, false);
}

// Unlike in setText, a null value does not remove anything here; it is passed to setString. An
// index outside the list is ignored, as there is no name to add under.
template <typename Char>
void CAttributes::setTextAt(s32 index, const Char* value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setString(value);
}

void CAttributes::addString(const char* attributeName, const char* value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CStringAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const char* value)
{
	setText(attributeName, value);
}

core::stringc CAttributes::getAttributeAsString(const char* attributeName)
{
	return textOf<char>(getAttributeP(attributeName));
}

void CAttributes::getAttributeAsString(const char* attributeName, char* target, u32 targetSize)
{
	// A missing attribute copies as an empty text. With a target size of 4 the text hello arrives
	// as hel and its terminator.
	attributes::copyBounded(getAttributeAsString(attributeName), target, targetSize);
}

core::stringc CAttributes::getAttributeAsString(s32 index)
{
	return textOf<char>(getAttributeP(index));
}

void CAttributes::setAttribute(s32 index, const char* value)
{
	setTextAt(index, value);
}

void CAttributes::addString(const char* attributeName, const wchar_t* value, bool creationFlag)
{
	// The type of the text decides whether the attribute is built from narrow or wide characters,
	// a difference readAttributeFromXML relies on to keep characters beyond -128 to 127.
	append(new (EMH_DEFAULT) CStringAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const wchar_t* value)
{
	setText(attributeName, value);
}

core::stringw CAttributes::getAttributeAsStringW(const char* attributeName)
{
	return textOf<wchar_t>(getAttributeP(attributeName));
}

void CAttributes::getAttributeAsStringW(const char* attributeName, wchar_t* target, u32 targetSize)
{
	attributes::copyBounded(getAttributeAsStringW(attributeName), target, targetSize);
}

core::stringw CAttributes::getAttributeAsStringW(s32 index)
{
	return textOf<wchar_t>(getAttributeP(index));
}

void CAttributes::setAttribute(s32 index, const wchar_t* value)
{
	setTextAt(index, value);
}

// --- Binary data ---

void CAttributes::addBinary(const char* attributeName, void* data, s32 dataSizeInBytes, bool creationFlag)
{
	append(new (EMH_DEFAULT) CBinaryAttribute(attributeName, data, dataSizeInBytes, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, void* data, s32 dataSizeInBytes)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setBinary(data, dataSizeInBytes);
	else
		addBinary(attributeName, data, dataSizeInBytes, false);
}

void CAttributes::getAttributeAsBinaryData(const char* attributeName, void* outData, s32 maxSizeInBytes)
{
	// Without the attribute outData is left as it was, so a caller has to fill it beforehand to
	// notice.
	if (const IAttribute* attribute = getAttributeP(attributeName))
		attribute->getBinary(outData, maxSizeInBytes);
}

void CAttributes::getAttributeAsBinaryData(s32 index, void* outData, s32 maxSizeInBytes)
{
	if (const IAttribute* attribute = getAttributeP(index))
		attribute->getBinary(outData, maxSizeInBytes);
}

void CAttributes::setAttribute(s32 index, void* data, s32 dataSizeInBytes)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setBinary(data, dataSizeInBytes);
}

// --- Enumeration ---

void CAttributes::addEnum(const char* attributeName, const char* enumValue,
                          const char* const* enumerationLiterals, bool creationFlag)
{
	append(new (EMH_DEFAULT) CEnumAttribute(attributeName, enumValue, enumerationLiterals, creationFlag));
}

void CAttributes::addEnum(const char* attributeName, s32 enumValue, const char* const* enumerationLiterals,
                          bool creationFlag)
{
	// The attribute is created with its literals first, so that they are in place when the number
	// is set on the next line.
	addEnum(attributeName, "", enumerationLiterals, creationFlag);
	// append puts the new attribute at the end, which is why getLast finds it even where the name
	// already existed.
	Attributes.getLast()->setInt(enumValue);
}

void CAttributes::setAttribute(const char* attributeName, const char* enumValue,
                               const char* const* enumerationLiterals)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setEnum(enumValue, enumerationLiterals);
	else
		addEnum(attributeName, enumValue, enumerationLiterals, false);
}

const char* CAttributes::getAttributeAsEnumeration(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getEnum() : nullptr;
}

namespace
{
s32 literalIndex(const IAttribute* attribute, const char* const* literals)
{
	if (!attribute || !literals)
		return -1;
	const char* value = attribute->getEnum();
	if (!value)
		return -1;
	// The list of literals must end with a null pointer. With upperLeft, lowerRight, center, scale
	// the value center gives 2; a value in other case or not in the list gives -1.
	for (s32 i = 0; literals[i]; ++i)
		if (std::strcmp(literals[i], value) == 0)
			return i;
	return -1;
}

void copyLiterals(const IAttribute* attribute, core::array<core::stringc>& outLiterals)
{
	// The type is tested first because the cast is valid for an enumeration attribute alone; for
	// anything else outLiterals keeps its content.
	if (attribute && attribute->getType() == EAT_ENUM)
		outLiterals = static_cast<const CEnumAttribute*>(attribute)->Literals;
}
} // namespace

s32 CAttributes::getAttributeAsEnumeration(const char* attributeName, const char* const* enumerationLiterals)
{
	return literalIndex(getAttributeP(attributeName), enumerationLiterals);
}

s32 CAttributes::getAttributeAsEnumeration(s32 index, const char* const* enumerationLiterals)
{
	return literalIndex(getAttributeP(index), enumerationLiterals);
}

const char* CAttributes::getAttributeAsEnumeration(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getEnum() : nullptr;
}

void CAttributes::getAttributeEnumerationLiteralsOfEnumeration(const char* attributeName,
                                                               core::array<core::stringc>& outLiterals)
{
	copyLiterals(getAttributeP(attributeName), outLiterals);
}

void CAttributes::getAttributeEnumerationLiteralsOfEnumeration(s32 index,
                                                               core::array<core::stringc>& outLiterals)
{
	copyLiterals(getAttributeP(index), outLiterals);
}

void CAttributes::setAttribute(s32 index, const char* enumValue, const char* const* enumerationLiterals)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setEnum(enumValue, enumerationLiterals);
}

// --- Kinds held by value ---

namespace
{
// How the list reaches the value of each attribute class held by value: the
// IAttribute accessors that read and write it, and what a missing attribute
// reads as.
template <class Attribute>
struct Kind;

// The accessors go through IAttribute, so the stored attribute need not be a CIntAttribute: the
// class named here says which view of the value is wanted, and the attribute answers with its own
// getInt.
template <>
struct Kind<CIntAttribute>
{
	static s32 get(const IAttribute& attribute) { return attribute.getInt(); }
	static void set(IAttribute& attribute, s32 value) { attribute.setInt(value); }
	static s32 missing() { return 0; }
};

template <>
struct Kind<CFloatAttribute>
{
	static f32 get(const IAttribute& attribute) { return attribute.getFloat(); }
	static void set(IAttribute& attribute, f32 value) { attribute.setFloat(value); }
	static f32 missing() { return 0.f; }
};

template <>
struct Kind<CStringWArrayAttribute>
{
	// Returned by value, so the caller gets an array of its own and changes to it do not reach the
	// list.
	static core::array<core::stringw> get(const IAttribute& attribute) { return attribute.getArray(); }
	static void set(IAttribute& attribute, const core::array<core::stringw>& value)
	{
		attribute.setArray(value);
	}
	static core::array<core::stringw> missing() { return core::array<core::stringw>(); }
};

template <>
struct Kind<CBoolAttribute>
{
	static bool get(const IAttribute& attribute) { return attribute.getBool(); }
	static void set(IAttribute& attribute, bool value) { attribute.setBool(value); }
	static bool missing() { return false; }
};

template <>
struct Kind<CColorAttribute>
{
	static video::SColor get(const IAttribute& attribute) { return attribute.getColor(); }
	static void set(IAttribute& attribute, video::SColor value) { attribute.setColor(value); }
	// All bits are zero, alpha included: a missing SColor is transparent black, while a missing
	// SColorf is opaque black.
	static video::SColor missing() { return video::SColor(0); }
};

template <>
struct Kind<CColorfAttribute>
{
	static video::SColorf get(const IAttribute& attribute) { return attribute.getColorf(); }
	static void set(IAttribute& attribute, video::SColorf value) { attribute.setColor(value); }
	static video::SColorf missing() { return video::SColorf(0.f, 0.f, 0.f, 1.f); }
};

template <>
struct Kind<CVector3DAttribute>
{
	static core::vector3df get(const IAttribute& attribute) { return attribute.getVector(); }
	static void set(IAttribute& attribute, core::vector3df value) { attribute.setVector(value); }
	static core::vector3df missing() { return core::vector3df(0.f, 0.f, 0.f); }
};

template <>
struct Kind<CPosition2DAttribute>
{
	static core::position2di get(const IAttribute& attribute) { return attribute.getPosition(); }
	static void set(IAttribute& attribute, core::position2di value) { attribute.setPosition(value); }
	static core::position2di missing() { return core::position2di(0, 0); }
};

template <>
struct Kind<CRectAttribute>
{
	static core::recti get(const IAttribute& attribute) { return attribute.getRect(); }
	static void set(IAttribute& attribute, core::recti value) { attribute.setRect(value); }
	static core::recti missing() { return core::recti(0, 0, 0, 0); }
};

template <>
struct Kind<CMatrixAttribute>
{
	static core::matrix4 get(const IAttribute& attribute) { return attribute.getMatrix(); }
	static void set(IAttribute& attribute, const core::matrix4& value) { attribute.setMatrix(value); }
	static core::matrix4 missing() { return core::matrix4(); }
};

template <>
struct Kind<CQuaternionAttribute>
{
	static core::quaternion get(const IAttribute& attribute) { return attribute.getQuaternion(); }
	static void set(IAttribute& attribute, core::quaternion value) { attribute.setQuaternion(value); }
	static core::quaternion missing() { return core::quaternion(0.f, 1.f, 0.f, 0.f); }
};

template <>
struct Kind<CBBoxAttribute>
{
	static core::aabbox3df get(const IAttribute& attribute) { return attribute.getBBox(); }
	static void set(IAttribute& attribute, core::aabbox3df value) { attribute.setBBox(value); }
	static core::aabbox3df missing() { return core::aabbox3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f); }
};

template <>
struct Kind<CPlaneAttribute>
{
	static core::plane3df get(const IAttribute& attribute) { return attribute.getPlane(); }
	static void set(IAttribute& attribute, core::plane3df value) { attribute.setPlane(value); }
	static core::plane3df missing() { return core::plane3df(); }
};

template <>
struct Kind<CTriangleAttribute>
{
	static core::triangle3df get(const IAttribute& attribute) { return attribute.getTriangle(); }
	static void set(IAttribute& attribute, core::triangle3df value) { attribute.setTriangle(value); }
	static core::triangle3df missing() { return core::triangle3df(); }
};

template <>
struct Kind<CLine2dAttribute>
{
	static core::line2df get(const IAttribute& attribute) { return attribute.getLine2d(); }
	static void set(IAttribute& attribute, core::line2df value) { attribute.setLine2d(value); }
	static core::line2df missing() { return core::line2df(0.f, 0.f, 0.f, 0.f); }
};

template <>
struct Kind<CLine3dAttribute>
{
	static core::line3df get(const IAttribute& attribute) { return attribute.getLine3d(); }
	static void set(IAttribute& attribute, core::line3df value) { attribute.setLine3d(value); }
	static core::line3df missing() { return core::line3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f); }
};

template <>
struct Kind<CTextureAttribute>
{
	static video::ITexture* get(const IAttribute& attribute) { return attribute.getTexture(); }
	static void set(IAttribute& attribute, video::ITexture* value) { attribute.setTexture(value); }
	static video::ITexture* missing() { return nullptr; }
};

template <>
struct Kind<CUserPointerAttribute>
{
	static void* get(const IAttribute& attribute) { return attribute.getUserPointer(); }
	static void set(IAttribute& attribute, void* value) { attribute.setUserPointer(value); }
	static void* missing() { return nullptr; }
};

} // namespace

// Creates the attribute class named by the template argument and appends it. CTextureAttribute
// takes the driver as an extra constructor argument, and if constexpr keeps the branch that does
// not fit a class from being compiled for it.
template <class Attribute, typename Value>
void CAttributes::add(const char* attributeName, const Value& value, bool creationFlag)
{
	if constexpr (std::is_same_v<Attribute, CTextureAttribute>)
		append(new (EMH_DEFAULT) CTextureAttribute(attributeName, value, Driver, creationFlag));
	else
		append(new (EMH_DEFAULT) Attribute(attributeName, value, creationFlag));
}

// Changes the first attribute of that name through its own setter or, if there is none, adds one
// with a creation flag of false. Setting an int on an existing float attribute calls its setInt
// and leaves it a float attribute.
template <class Attribute, typename Value>
void CAttributes::setOrAdd(const char* attributeName, const Value& value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		Kind<Attribute>::set(*attribute, value);
	else
		add<Attribute>(attributeName, value, false);
}

// Cannot add, since an index carries no name; an index outside the list is silently ignored.
template <class Attribute, typename Value>
void CAttributes::setAt(s32 index, const Value& value)
{
	if (IAttribute* attribute = getAttributeP(index))
		Kind<Attribute>::set(*attribute, value);
}

// Key is a name or an s32 index and selects the matching getAttributeP. The return type is
// deduced, so get and missing of a Kind should return the same type, and this definition has to
// stay above its uses.
template <class Attribute, typename Key>
auto CAttributes::valueOf(Key nameOrIndex) const
{
	const IAttribute* attribute = getAttributeP(nameOrIndex);
	return attribute ? Kind<Attribute>::get(*attribute) : Kind<Attribute>::missing();
}

// --- Int ---

void CAttributes::addInt(const char* attributeName, s32 value, bool creationFlag)
{
	add<CIntAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, s32 value)
{
	setOrAdd<CIntAttribute>(attributeName, value);
}

s32 CAttributes::getAttributeAsInt(const char* attributeName)
{
	// 0 may be a stored value or a missing attribute; existsAttribute tells them apart.
	return valueOf<CIntAttribute>(attributeName);
}

s32 CAttributes::getAttributeAsInt(s32 index)
{
	return valueOf<CIntAttribute>(index);
}

void CAttributes::setAttribute(s32 index, s32 value)
{
	setAt<CIntAttribute>(index, value);
}

// --- Float ---

void CAttributes::addFloat(const char* attributeName, f32 value, bool creationFlag)
{
	add<CFloatAttribute>(attributeName, value, creationFlag);
}

// The value should be an f32 by type: a double converts equally well to s32, f32 and bool, so the
// call would be ambiguous.
void CAttributes::setAttribute(const char* attributeName, f32 value)
{
	setOrAdd<CFloatAttribute>(attributeName, value);
}

f32 CAttributes::getAttributeAsFloat(const char* attributeName)
{
	return valueOf<CFloatAttribute>(attributeName);
}

f32 CAttributes::getAttributeAsFloat(s32 index)
{
	return valueOf<CFloatAttribute>(index);
}

void CAttributes::setAttribute(s32 index, f32 value)
{
	setAt<CFloatAttribute>(index, value);
}

// --- Array ---

void CAttributes::addArray(const char* attributeName, const core::array<core::stringw>& value,
                           bool creationFlag)
{
	add<CStringWArrayAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, const core::array<core::stringw>& value)
{
	setOrAdd<CStringWArrayAttribute>(attributeName, value);
}

core::array<core::stringw> CAttributes::getAttributeAsArray(const char* attributeName)
{
	return valueOf<CStringWArrayAttribute>(attributeName);
}

core::array<core::stringw> CAttributes::getAttributeAsArray(s32 index)
{
	return valueOf<CStringWArrayAttribute>(index);
}

void CAttributes::setAttribute(s32 index, const core::array<core::stringw>& value)
{
	setAt<CStringWArrayAttribute>(index, value);
}

// --- Bool ---

void CAttributes::addBool(const char* attributeName, bool value, bool creationFlag)
{
	add<CBoolAttribute>(attributeName, value, creationFlag);
}

// A pointer to const other than text would land here, as it converts to bool but not to void*.
void CAttributes::setAttribute(const char* attributeName, bool value)
{
	setOrAdd<CBoolAttribute>(attributeName, value);
}

bool CAttributes::getAttributeAsBool(const char* attributeName)
{
	// A missing attribute reads as false, so an IGUIElement gets false for visible and enabled
	// when its file lacks those entries.
	return valueOf<CBoolAttribute>(attributeName);
}

bool CAttributes::getAttributeAsBool(s32 index)
{
	return valueOf<CBoolAttribute>(index);
}

void CAttributes::setAttribute(s32 index, bool value)
{
	setAt<CBoolAttribute>(index, value);
}

// --- Color ---

void CAttributes::addColor(const char* attributeName, video::SColor value, bool creationFlag)
{
	add<CColorAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, video::SColor value)
{
	setOrAdd<CColorAttribute>(attributeName, value);
}

video::SColor CAttributes::getAttributeAsColor(const char* attributeName)
{
	return valueOf<CColorAttribute>(attributeName);
}

video::SColor CAttributes::getAttributeAsColor(s32 index)
{
	return valueOf<CColorAttribute>(index);
}

void CAttributes::setAttribute(s32 index, video::SColor value)
{
	setAt<CColorAttribute>(index, value);
}

// --- Colorf ---

void CAttributes::addColorf(const char* attributeName, video::SColorf value, bool creationFlag)
{
	add<CColorfAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, video::SColorf value)
{
	setOrAdd<CColorfAttribute>(attributeName, value);
}

video::SColorf CAttributes::getAttributeAsColorf(const char* attributeName)
{
	return valueOf<CColorfAttribute>(attributeName);
}

video::SColorf CAttributes::getAttributeAsColorf(s32 index)
{
	return valueOf<CColorfAttribute>(index);
}

void CAttributes::setAttribute(s32 index, video::SColorf value)
{
	setAt<CColorfAttribute>(index, value);
}

// --- Vector3d ---

void CAttributes::addVector3d(const char* attributeName, core::vector3df value, bool creationFlag)
{
	add<CVector3DAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::vector3df value)
{
	setOrAdd<CVector3DAttribute>(attributeName, value);
}

core::vector3df CAttributes::getAttributeAsVector3d(const char* attributeName)
{
	// A missing vector reads as the origin, which suits positions but not scales: a caller reading
	// a scale has to check for the attribute first.
	return valueOf<CVector3DAttribute>(attributeName);
}

core::vector3df CAttributes::getAttributeAsVector3d(s32 index)
{
	return valueOf<CVector3DAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::vector3df value)
{
	setAt<CVector3DAttribute>(index, value);
}

// --- Position2d ---

void CAttributes::addPosition2d(const char* attributeName, core::position2di value, bool creationFlag)
{
	// Also carries sizes: IGUIElement stores its minimum and maximum size this way, with the width
	// in X and the height in Y.
	add<CPosition2DAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::position2di value)
{
	setOrAdd<CPosition2DAttribute>(attributeName, value);
}

core::position2di CAttributes::getAttributeAsPosition2d(const char* attributeName)
{
	// A missing attribute gives (0, 0). Read as MaxSize by IGUIElement this means no limit, and as
	// MinSize it is raised to 1 by 1.
	return valueOf<CPosition2DAttribute>(attributeName);
}

core::position2di CAttributes::getAttributeAsPosition2d(s32 index)
{
	return valueOf<CPosition2DAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::position2di value)
{
	setAt<CPosition2DAttribute>(index, value);
}

// --- Rect ---

void CAttributes::addRect(const char* attributeName, core::recti value, bool creationFlag)
{
	add<CRectAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::recti value)
{
	setOrAdd<CRectAttribute>(attributeName, value);
}

core::recti CAttributes::getAttributeAsRect(const char* attributeName)
{
	// A missing rectangle has all edges at 0, so an IGUIElement read without its Rect asks for an
	// empty area and is laid out at its minimum size.
	return valueOf<CRectAttribute>(attributeName);
}

core::recti CAttributes::getAttributeAsRect(s32 index)
{
	return valueOf<CRectAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::recti value)
{
	setAt<CRectAttribute>(index, value);
}

// --- Matrix ---

void CAttributes::addMatrix(const char* attributeName, const core::matrix4& value, bool creationFlag)
{
	add<CMatrixAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, const core::matrix4& value)
{
	setOrAdd<CMatrixAttribute>(attributeName, value);
}

core::matrix4 CAttributes::getAttributeAsMatrix(const char* attributeName)
{
	return valueOf<CMatrixAttribute>(attributeName);
}

core::matrix4 CAttributes::getAttributeAsMatrix(s32 index)
{
	return valueOf<CMatrixAttribute>(index);
}

void CAttributes::setAttribute(s32 index, const core::matrix4& value)
{
	setAt<CMatrixAttribute>(index, value);
}

// --- Quaternion ---

void CAttributes::addQuaternion(const char* attributeName, core::quaternion value, bool creationFlag)
{
	add<CQuaternionAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::quaternion value)
{
	setOrAdd<CQuaternionAttribute>(attributeName, value);
}

core::quaternion CAttributes::getAttributeAsQuaternion(const char* attributeName)
{
	return valueOf<CQuaternionAttribute>(attributeName);
}

core::quaternion CAttributes::getAttributeAsQuaternion(s32 index)
{
	return valueOf<CQuaternionAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::quaternion value)
{
	setAt<CQuaternionAttribute>(index, value);
}

// --- Box3d ---

void CAttributes::addBox3d(const char* attributeName, core::aabbox3df value, bool creationFlag)
{
	add<CBBoxAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::aabbox3df value)
{
	setOrAdd<CBBoxAttribute>(attributeName, value);
}

core::aabbox3df CAttributes::getAttributeAsBox3d(const char* attributeName)
{
	return valueOf<CBBoxAttribute>(attributeName);
}

core::aabbox3df CAttributes::getAttributeAsBox3d(s32 index)
{
	return valueOf<CBBoxAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::aabbox3df value)
{
	setAt<CBBoxAttribute>(index, value);
}

// --- Plane3d ---

void CAttributes::addPlane3d(const char* attributeName, core::plane3df value, bool creationFlag)
{
	add<CPlaneAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::plane3df value)
{
	setOrAdd<CPlaneAttribute>(attributeName, value);
}

core::plane3df CAttributes::getAttributeAsPlane3d(const char* attributeName)
{
	// A missing plane is a default-constructed one, the same that readAttributeFromXML starts
	// from.
	return valueOf<CPlaneAttribute>(attributeName);
}

core::plane3df CAttributes::getAttributeAsPlane3d(s32 index)
{
	return valueOf<CPlaneAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::plane3df value)
{
	setAt<CPlaneAttribute>(index, value);
}

// --- Triangle3d ---

void CAttributes::addTriangle3d(const char* attributeName, core::triangle3df value, bool creationFlag)
{
	add<CTriangleAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::triangle3df value)
{
	setOrAdd<CTriangleAttribute>(attributeName, value);
}

core::triangle3df CAttributes::getAttributeAsTriangle3d(const char* attributeName)
{
	return valueOf<CTriangleAttribute>(attributeName);
}

core::triangle3df CAttributes::getAttributeAsTriangle3d(s32 index)
{
	return valueOf<CTriangleAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::triangle3df value)
{
	setAt<CTriangleAttribute>(index, value);
}

// --- Line2d ---

void CAttributes::addLine2d(const char* attributeName, core::line2df value, bool creationFlag)
{
	add<CLine2dAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::line2df value)
{
	setOrAdd<CLine2dAttribute>(attributeName, value);
}

core::line2df CAttributes::getAttributeAsLine2d(const char* attributeName)
{
	// Start and end coincide at the origin for a missing line, so its length is 0.
	return valueOf<CLine2dAttribute>(attributeName);
}

core::line2df CAttributes::getAttributeAsLine2d(s32 index)
{
	return valueOf<CLine2dAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::line2df value)
{
	setAt<CLine2dAttribute>(index, value);
}

// --- Line3d ---

void CAttributes::addLine3d(const char* attributeName, core::line3df value, bool creationFlag)
{
	add<CLine3dAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, core::line3df value)
{
	setOrAdd<CLine3dAttribute>(attributeName, value);
}

core::line3df CAttributes::getAttributeAsLine3d(const char* attributeName)
{
	return valueOf<CLine3dAttribute>(attributeName);
}

core::line3df CAttributes::getAttributeAsLine3d(s32 index)
{
	return valueOf<CLine3dAttribute>(index);
}

void CAttributes::setAttribute(s32 index, core::line3df value)
{
	setAt<CLine3dAttribute>(index, value);
}

// --- Texture ---

void CAttributes::addTexture(const char* attributeName, video::ITexture* value, bool creationFlag)
{
	// add passes the list's driver along here, so a list made without a driver creates texture
	// attributes with a null one.
	add<CTextureAttribute>(attributeName, value, creationFlag);
}

void CAttributes::setAttribute(const char* attributeName, video::ITexture* value)
{
	setOrAdd<CTextureAttribute>(attributeName, value);
}

video::ITexture* CAttributes::getAttributeAsTexture(const char* attributeName)
{
	// A null texture does not tell a missing attribute from one that holds none; existsAttribute
	// does.
	return valueOf<CTextureAttribute>(attributeName);
}

video::ITexture* CAttributes::getAttributeAsTexture(s32 index)
{
	return valueOf<CTextureAttribute>(index);
}

void CAttributes::setAttribute(s32 index, video::ITexture* value)
{
	setAt<CTextureAttribute>(index, value);
}

// --- UserPointer ---

void CAttributes::addUserPointer(const char* attributeName, void* value, bool creationFlag)
{
	// A void pointer carries no type, so the list can neither hold nor free what it points to; the
	// owner must keep the object alive while the attribute is used.
	add<CUserPointerAttribute>(attributeName, value, creationFlag);
}

// Reached by a pointer to non-const that has no overload of its own, since the conversion to void*
// ranks before the one to bool.
void CAttributes::setAttribute(const char* attributeName, void* value)
{
	setOrAdd<CUserPointerAttribute>(attributeName, value);
}

void* CAttributes::getAttributeAsUserPointer(const char* attributeName)
{
	return valueOf<CUserPointerAttribute>(attributeName);
}

void* CAttributes::getAttributeAsUserPointer(s32 index)
{
	return valueOf<CUserPointerAttribute>(index);
}

void CAttributes::setAttribute(s32 index, void* value)
{
	setAt<CUserPointerAttribute>(index, value);
}

// --- XML form ---

bool CAttributes::write(IXMLWriter* writer, bool writeXMLHeader, const wchar_t* elementName)
{
	// False is returned for a null writer only; what the writer does with the output is not
	// checked.
	if (!writer)
		return false;
	if (writeXMLHeader)
		writer->writeXMLHeader();
	// read must be given the same element name, or it will look for the wrong tags.
	const wchar_t* element = elementName ? elementName : L"attributes";
	writer->writeElement(element, false);
	writer->writeLineBreak();

	for (u32 i = 0; i < Attributes.size(); ++i)
	{
		const IAttribute* attribute = Attributes[i];
		const core::stringw name = attributes::widen(attribute->Name);
		if (attribute->getType() == EAT_STRINGWARRAY)
		{
			// A text list does not fit into a single value, so each text becomes an XML attribute
			// of its own: the list a, b is written with count 2, value0 a and value1 b.
			const core::array<core::stringw> strings = attribute->getArray();
			core::array<core::stringw> names;
			core::array<core::stringw> values;
			names.push_back(core::stringw(L"name"));
			values.push_back(name);
			names.push_back(core::stringw(L"count"));
			values.push_back(core::stringw(static_cast<int>(strings.size())));
			// Numbers start at 0 and have no leading zeros, the form readAttributeFromXML accepts.
			for (u32 n = 0; n < strings.size(); ++n)
			{
				core::stringw valueName(L"value");
				valueName += n;
				names.push_back(valueName);
				values.push_back(strings[n]);
			}
			writer->writeElement(attribute->getTypeString(), true, names, values);
		}
		else
		{
			// The text has to be one that setString of the same kind understands, because reading
			// feeds it back there.
			const core::stringw value = attribute->getStringW();
			writer->writeElement(attribute->getTypeString(), true, L"name", name.c_str(), L"value",
			                     value.c_str());
		}
		writer->writeLineBreak();
	}

	// This closing tag is what ends the loop in read.
	writer->writeClosingTag(element);
	writer->writeLineBreak();
	return true;
}

bool CAttributes::read(IZovXMLReader<wchar_t, IReferenceCounted>* reader, bool readCurrentElementOnly,
                       const wchar_t* elementName)
{
	if (!reader)
		return false;
	// Reading always replaces the content, also when it fails below.
	clear();
	const core::stringw element(elementName ? elementName : L"attributes");

	if (readCurrentElementOnly)
	{
		// Here the reader already stands on the list's opening tag, which the loop would not see
		// again; any other node means there is no list to read, and this list stays empty.
		const wchar_t* current = reader->getNodeName();
		if (!current || element != current)
			return false;
	}

	while (reader->read())
	{
		const wchar_t* nodeName = reader->getNodeName();
		switch (reader->getNodeType())
		{
		case EXN_ELEMENT:
			// The list's own opening tag, met when reading starts before it, is no attribute.
			if (!nodeName || element != nodeName)
				readAttributeFromXML(reader);
			break;
		case EXN_ELEMENT_END:
			// Only the closing tag of the list ends reading early, leaving the reader on it; what
			// follows in the document stays for the caller.
			if (nodeName && element == nodeName)
				return true;
			break;
		default:
			break;
		}
	}
	// The input ended inside the list: keep what was read.
	return true;
}

namespace
{
void warn(const char* text, const core::stringc& hint)
{
	os::Printer::log(text, hint.c_str(), ELL_WARNING);
}

bool isDigit(char c)
{
	return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
	return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Narrow texts widen to -128..127; anything beyond needs a wide attribute to survive.
bool needsWideText(const wchar_t* text)
{
	// Null text needs nothing. A character of 233 is beyond 127 and calls for wide text, a plain
	// letter such as 65 does not.
	for (; text && *text; ++text)
		if (*text < -128 || *text > 127)
			return true;
	return false;
}

// Whether the value text is what the kind writes (or close enough that nothing is lost).
bool isWellFormed(IAttribute* attribute, const core::stringc& text)
{
	// The answer only decides whether a warning is due; setString has already taken over what
	// could be read.
	const char* p = text.c_str();
	switch (attribute->getType())
	{
	case EAT_INT:
	{
		// Leading blanks and one sign are accepted, as in textToInt, but nothing may follow the
		// digits: -12 passes, 12px and an empty text do not.
		while (*p == ' ' || *p == '\t')
			++p;
		if (*p == '-' || *p == '+')
			++p;
		if (!isDigit(*p))
			return false;
		while (isDigit(*p))
			++p;
		return *p == 0;
	}
	case EAT_FLOAT:
	{
		// The value alone cannot tell 0 from a text without digits, so the first digit is looked
		// for separately: .5 and -3 pass, a lone minus sign does not, and 1.5x fails because
		// reading stops before the end.
		const char* q = *p == '-' ? p + 1 : p;
		const bool digits = isDigit(*q) || (*q == '.' && isDigit(q[1]));
		f32 value = 0.f;
		const char* end = attributes::readFloat(p, value);
		return digits && *end == 0;
	}
	case EAT_BOOL:
		return text == "true" || text == "false";
	case EAT_COLOR:
	{
		// One to eight hex digits, as eight fill 32 bits: ff00ff passes, nine digits do not.
		u32 count = 0;
		for (; isHexDigit(p[count]); ++count)
		{
		}
		return count >= 1 && count <= 8 && p[count] == 0;
	}
	case EAT_BINARY:
	{
		// Two digits make a byte, so an odd count such as a1b is refused; an empty text is zero
		// bytes and passes.
		u32 count = 0;
		for (; isHexDigit(p[count]); ++count)
		{
		}
		return p[count] == 0 && count % 2 == 0;
	}
	case EAT_COLORF:
	case EAT_VECTOR3D:
	case EAT_POSITION:
	case EAT_RECT:
	case EAT_MATRIX:
	case EAT_QUATERNION:
	case EAT_BOX3D:
	case EAT_PLANE:
	case EAT_TRIANGLE:
	case EAT_LINE2D:
	case EAT_LINE3D:
	{
		// The cast requires each kind listed above to derive from CNumbersAttribute. A text is
		// complete when it yields as many numbers as the kind holds, so a text that breaks off
		// early is reported.
		CNumbersAttribute* numbers = static_cast<CNumbersAttribute*>(attribute);
		return numbers->readNumbers(p) == numbers->getCount();
	}
	case EAT_TEXTURE:
		// An empty text means no texture. Any other text that leaves the attribute without a
		// texture is reported.
		return text.empty() || attribute->getTexture() != nullptr;
	default:
		return true;
	}
}
} // namespace

void CAttributes::readAttributeFromXML(IZovXMLReader<wchar_t, IReferenceCounted>* reader)
{
	if (!reader)
		return;
	const core::stringw element(reader->getNodeName());
	// Kept beside the narrow copy, because an element without a name must be told from one with an
	// empty name for the warning.
	const wchar_t* nameText = reader->getAttributeValue(L"name");
	// Names are narrow: each character keeps its low byte.
	const core::stringc name(nameText);
	const char* n = name.c_str();

	// Handled apart, since its texts sit in several XML attributes instead of one value.
	if (element == L"stringwarray")
	{
		if (!nameText)
			warn("Attribute without a name in XML", core::stringc(element.c_str()));
		const wchar_t* countText = reader->getAttributeValue(L"count");
		s32 count = reader->getAttributeValueAsInt(L"count");
		if (!countText)
			warn("Text list without a count in XML", name);
		// A list cannot hold more texts than the element has XML attributes.
		const s32 available = reader->getAttributeCount();
		// The number available includes name and count themselves, so the cap is generous: with
		// value0 and value1 given there are 4, and a count of 1000000 becomes 4, the last two
		// texts staying empty.
		if (count > available)
		{
			warn("Text list count larger than the texts given in XML", name);
			count = available;
		}
		core::array<core::stringw> strings;
		// Tells a text already filled with an empty value from one still waiting, so the first
		// valueN wins.
		core::array<bool> found;
		for (s32 i = 0; i < count; ++i)
		{
			// All places exist beforehand, so the texts may come in any order and a missing one
			// stays empty. A count of 0 or less makes an empty list.
			strings.push_back(core::stringw());
			found.push_back(false);
		}
		// One pass over the XML attributes: valueN fills text N (the first one of that name).
		for (s32 i = 0; i < available && count > 0; ++i)
		{
			const wchar_t* attributeName = reader->getAttributeName(i);
			if (!attributeName || std::wcsncmp(attributeName, L"value", 5) != 0)
				continue;
			const wchar_t* digits = attributeName + 5;
			// The bare word value and forms such as value01 are refused, while value0 is fine;
			// otherwise value1 and value01 would compete for one place.
			if (!*digits || (digits[0] == L'0' && digits[1]))
				continue;
			s64 index = 0;
			const wchar_t* d = digits;
			// Stopping once index reaches count keeps long numbers from overflowing. With a count
			// of 3, value123 stops at 12 with the 3 unread.
			for (; *d >= L'0' && *d <= L'9' && index < count; ++d)
				index = index * 10 + (*d - L'0');
			// Refuses other characters after the digits, places outside the list and a second text
			// for the same place.
			if (*d || index >= count || found[static_cast<u32>(index)])
				continue;
			found[static_cast<u32>(index)] = true;
			strings[static_cast<u32>(index)] = reader->getAttributeValue(i);
		}
		addArray(n, strings, false);
		return;
	}

	// Null where the element has no value; this is reported at the end, after the attribute has
	// been created.
	const wchar_t* value = reader->getAttributeValue(L"value");

	// The branches append an attribute of the matching kind with a default, and the text is put in
	// once, below. An enumeration gets no literals here, because the file gives the chosen name
	// but not the list it came from.
	if (element == L"enum")
		addEnum(n, static_cast<const char*>(nullptr), nullptr, false);
	else if (element == L"color")
		addColor(n, video::SColor(0), false);
	else if (element == L"colorf")
		addColorf(n, video::SColorf(0.f, 0.f, 0.f, 1.f), false);
	else if (element == L"float")
		addFloat(n, 0.f, false);
	else if (element == L"int")
		addInt(n, 0, false);
	else if (element == L"bool")
		addBool(n, false, false);
	else if (element == L"string")
	{
		// The file does not say whether the text was wide: keep it wide when a
		// narrow text would lose characters.
		if (needsWideText(value))
			addString(n, L"", false);
		else
			addString(n, "", false);
	}
	else if (element == L"texture")
		addTexture(n, nullptr, false);
	else if (element == L"vector3d")
		addVector3d(n, core::vector3df(0.f, 0.f, 0.f), false);
	else if (element == L"position")
		addPosition2d(n, core::position2di(0, 0), false);
	else if (element == L"rect")
		addRect(n, core::recti(0, 0, 0, 0), false);
	else if (element == L"matrix")
		addMatrix(n, core::matrix4(), false);
	else if (element == L"quaternion")
		addQuaternion(n, core::quaternion(0.f, 0.f, 0.f, 1.f), false);
	else if (element == L"box3d")
		addBox3d(n, core::aabbox3df(-1.f, -1.f, -1.f, 1.f, 1.f, 1.f), false);
	else if (element == L"plane")
		addPlane3d(n, core::plane3df(), false);
	else if (element == L"triangle")
		addTriangle3d(n, core::triangle3df(), false);
	else if (element == L"line2d")
		addLine2d(n, core::line2df(0.f, 0.f, 1.f, 1.f), false);
	else if (element == L"line3d")
		addLine3d(n, core::line3df(0.f, 0.f, 0.f, 1.f, 1.f, 1.f), false);
	else if (element == L"binary")
		addBinary(n, nullptr, 0, false);
	else if (element == L"userPointer")
	{
		// A pointer read from a file would point anywhere: the attribute comes back null.
		addUserPointer(n, nullptr, false);
		// Returns before setString, so the value in the file is not applied.
		return;
	}
	else
	{
		warn("Unknown attribute kind in XML, skipped", core::stringc(element.c_str()));
		// Nothing was appended, so going on would overwrite the attribute read before this one.
		return;
	}

	if (!nameText)
		warn("Attribute without a name in XML", core::stringc(element.c_str()));
	// The last one is the attribute just added, whatever its name; a search by name could find an
	// earlier duplicate.
	IAttribute* attribute = Attributes.getLast();
	// Comes before the check, which for a texture looks at what the attribute made of the text.
	attribute->setString(value);
	// Both cases leave the attribute in the list; the difference is only in what is reported.
	if (!value)
		warn("Attribute without a value in XML, using the default", name);
	else if (!isWellFormed(attribute, core::stringc(value)))
		warn("Malformed attribute value in XML, using what could be read", name);
}
} // namespace zov::io
