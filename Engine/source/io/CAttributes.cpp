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

namespace zov::io
{
CAttributes::CAttributes(video::IVideoDriver* driver) : Driver(driver)
{
	Attributes.setAllocStrategyGranularity(1);
	if (Driver)
		Driver->grab();
}

CAttributes::~CAttributes()
{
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
		if (name.size() == length && std::memcmp(name.c_str(), attributeName, length) == 0)
			return Attributes[i];
	}
	return nullptr;
}

IAttribute* CAttributes::getAttributeP(s32 index) const
{
	if (index < 0 || static_cast<u32>(index) >= Attributes.size())
		return nullptr;
	return Attributes[static_cast<u32>(index)];
}

void CAttributes::append(IAttribute* attribute)
{
	Attributes.push_back(attribute);
}

void CAttributes::removeAttribute(const char* attributeName)
{
	const s32 index = findAttribute(attributeName);
	if (index < 0)
		return;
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

// --- Text ---

void CAttributes::addString(const char* attributeName, const char* value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CStringAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const char* value)
{
	if (!value)
	{
		removeAttribute(attributeName);
		return;
	}
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setString(value);
	else
		addString(attributeName, value, false);
}

core::stringc CAttributes::getAttributeAsString(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getString() : core::stringc();
}

void CAttributes::getAttributeAsString(const char* attributeName, char* target, u32 targetSize)
{
	attributes::copyBounded(getAttributeAsString(attributeName), target, targetSize);
}

core::stringc CAttributes::getAttributeAsString(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getString() : core::stringc();
}

void CAttributes::setAttribute(s32 index, const char* value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setString(value);
}

// --- Wide text ---

void CAttributes::addString(const char* attributeName, const wchar_t* value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CStringAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const wchar_t* value)
{
	if (!value)
	{
		removeAttribute(attributeName);
		return;
	}
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setString(value);
	else
		addString(attributeName, value, false);
}

core::stringw CAttributes::getAttributeAsStringW(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getStringW() : core::stringw();
}

void CAttributes::getAttributeAsStringW(const char* attributeName, wchar_t* target, u32 targetSize)
{
	attributes::copyBounded(getAttributeAsStringW(attributeName), target, targetSize);
}

core::stringw CAttributes::getAttributeAsStringW(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getStringW() : core::stringw();
}

void CAttributes::setAttribute(s32 index, const wchar_t* value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setString(value);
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
	addEnum(attributeName, "", enumerationLiterals, creationFlag);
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
	for (s32 i = 0; literals[i]; ++i)
		if (std::strcmp(literals[i], value) == 0)
			return i;
	return -1;
}

void copyLiterals(const IAttribute* attribute, core::array<core::stringc>& outLiterals)
{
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

// --- Int ---

void CAttributes::addInt(const char* attributeName, s32 value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CIntAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, s32 value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setInt(value);
	else
		addInt(attributeName, value, false);
}

s32 CAttributes::getAttributeAsInt(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getInt() : 0;
}

s32 CAttributes::getAttributeAsInt(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getInt() : 0;
}

void CAttributes::setAttribute(s32 index, s32 value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setInt(value);
}

// --- Float ---

void CAttributes::addFloat(const char* attributeName, f32 value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CFloatAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, f32 value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setFloat(value);
	else
		addFloat(attributeName, value, false);
}

f32 CAttributes::getAttributeAsFloat(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getFloat() : 0.f;
}

f32 CAttributes::getAttributeAsFloat(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getFloat() : 0.f;
}

void CAttributes::setAttribute(s32 index, f32 value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setFloat(value);
}

// --- Array ---

void CAttributes::addArray(const char* attributeName, const core::array<core::stringw>& value,
                           bool creationFlag)
{
	append(new (EMH_DEFAULT) CStringWArrayAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const core::array<core::stringw>& value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setArray(value);
	else
		addArray(attributeName, value, false);
}

core::array<core::stringw> CAttributes::getAttributeAsArray(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getArray() : core::array<core::stringw>();
}

core::array<core::stringw> CAttributes::getAttributeAsArray(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getArray() : core::array<core::stringw>();
}

void CAttributes::setAttribute(s32 index, const core::array<core::stringw>& value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setArray(value);
}

// --- Bool ---

void CAttributes::addBool(const char* attributeName, bool value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CBoolAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, bool value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setBool(value);
	else
		addBool(attributeName, value, false);
}

bool CAttributes::getAttributeAsBool(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getBool() : false;
}

bool CAttributes::getAttributeAsBool(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getBool() : false;
}

void CAttributes::setAttribute(s32 index, bool value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setBool(value);
}

// --- Color ---

void CAttributes::addColor(const char* attributeName, video::SColor value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CColorAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, video::SColor value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setColor(value);
	else
		addColor(attributeName, value, false);
}

video::SColor CAttributes::getAttributeAsColor(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getColor() : video::SColor(0);
}

video::SColor CAttributes::getAttributeAsColor(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getColor() : video::SColor(0);
}

void CAttributes::setAttribute(s32 index, video::SColor value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setColor(value);
}

// --- Colorf ---

void CAttributes::addColorf(const char* attributeName, video::SColorf value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CColorfAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, video::SColorf value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setColor(value);
	else
		addColorf(attributeName, value, false);
}

video::SColorf CAttributes::getAttributeAsColorf(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getColorf() : video::SColorf(0.f, 0.f, 0.f, 1.f);
}

video::SColorf CAttributes::getAttributeAsColorf(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getColorf() : video::SColorf(0.f, 0.f, 0.f, 1.f);
}

void CAttributes::setAttribute(s32 index, video::SColorf value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setColor(value);
}

// --- Vector3d ---

void CAttributes::addVector3d(const char* attributeName, core::vector3df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CVector3DAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::vector3df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setVector(value);
	else
		addVector3d(attributeName, value, false);
}

core::vector3df CAttributes::getAttributeAsVector3d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getVector() : core::vector3df(0.f, 0.f, 0.f);
}

core::vector3df CAttributes::getAttributeAsVector3d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getVector() : core::vector3df(0.f, 0.f, 0.f);
}

void CAttributes::setAttribute(s32 index, core::vector3df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setVector(value);
}

// --- Position2d ---

void CAttributes::addPosition2d(const char* attributeName, core::position2di value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CPosition2DAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::position2di value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setPosition(value);
	else
		addPosition2d(attributeName, value, false);
}

core::position2di CAttributes::getAttributeAsPosition2d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getPosition() : core::position2di(0, 0);
}

core::position2di CAttributes::getAttributeAsPosition2d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getPosition() : core::position2di(0, 0);
}

void CAttributes::setAttribute(s32 index, core::position2di value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setPosition(value);
}

// --- Rect ---

void CAttributes::addRect(const char* attributeName, core::recti value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CRectAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::recti value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setRect(value);
	else
		addRect(attributeName, value, false);
}

core::recti CAttributes::getAttributeAsRect(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getRect() : core::recti(0, 0, 0, 0);
}

core::recti CAttributes::getAttributeAsRect(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getRect() : core::recti(0, 0, 0, 0);
}

void CAttributes::setAttribute(s32 index, core::recti value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setRect(value);
}

// --- Matrix ---

void CAttributes::addMatrix(const char* attributeName, const core::matrix4& value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CMatrixAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, const core::matrix4& value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setMatrix(value);
	else
		addMatrix(attributeName, value, false);
}

core::matrix4 CAttributes::getAttributeAsMatrix(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getMatrix() : core::matrix4();
}

core::matrix4 CAttributes::getAttributeAsMatrix(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getMatrix() : core::matrix4();
}

void CAttributes::setAttribute(s32 index, const core::matrix4& value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setMatrix(value);
}

// --- Quaternion ---

void CAttributes::addQuaternion(const char* attributeName, core::quaternion value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CQuaternionAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::quaternion value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setQuaternion(value);
	else
		addQuaternion(attributeName, value, false);
}

core::quaternion CAttributes::getAttributeAsQuaternion(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getQuaternion() : core::quaternion(0.f, 1.f, 0.f, 0.f);
}

core::quaternion CAttributes::getAttributeAsQuaternion(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getQuaternion() : core::quaternion(0.f, 1.f, 0.f, 0.f);
}

void CAttributes::setAttribute(s32 index, core::quaternion value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setQuaternion(value);
}

// --- Box3d ---

void CAttributes::addBox3d(const char* attributeName, core::aabbox3df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CBBoxAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::aabbox3df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setBBox(value);
	else
		addBox3d(attributeName, value, false);
}

core::aabbox3df CAttributes::getAttributeAsBox3d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getBBox() : core::aabbox3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f);
}

core::aabbox3df CAttributes::getAttributeAsBox3d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getBBox() : core::aabbox3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f);
}

void CAttributes::setAttribute(s32 index, core::aabbox3df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setBBox(value);
}

// --- Plane3d ---

void CAttributes::addPlane3d(const char* attributeName, core::plane3df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CPlaneAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::plane3df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setPlane(value);
	else
		addPlane3d(attributeName, value, false);
}

core::plane3df CAttributes::getAttributeAsPlane3d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getPlane() : core::plane3df();
}

core::plane3df CAttributes::getAttributeAsPlane3d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getPlane() : core::plane3df();
}

void CAttributes::setAttribute(s32 index, core::plane3df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setPlane(value);
}

// --- Triangle3d ---

void CAttributes::addTriangle3d(const char* attributeName, core::triangle3df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CTriangleAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::triangle3df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setTriangle(value);
	else
		addTriangle3d(attributeName, value, false);
}

core::triangle3df CAttributes::getAttributeAsTriangle3d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getTriangle() : core::triangle3df();
}

core::triangle3df CAttributes::getAttributeAsTriangle3d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getTriangle() : core::triangle3df();
}

void CAttributes::setAttribute(s32 index, core::triangle3df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setTriangle(value);
}

// --- Line2d ---

void CAttributes::addLine2d(const char* attributeName, core::line2df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CLine2dAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::line2df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setLine2d(value);
	else
		addLine2d(attributeName, value, false);
}

core::line2df CAttributes::getAttributeAsLine2d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getLine2d() : core::line2df(0.f, 0.f, 0.f, 0.f);
}

core::line2df CAttributes::getAttributeAsLine2d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getLine2d() : core::line2df(0.f, 0.f, 0.f, 0.f);
}

void CAttributes::setAttribute(s32 index, core::line2df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setLine2d(value);
}

// --- Line3d ---

void CAttributes::addLine3d(const char* attributeName, core::line3df value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CLine3dAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, core::line3df value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setLine3d(value);
	else
		addLine3d(attributeName, value, false);
}

core::line3df CAttributes::getAttributeAsLine3d(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getLine3d() : core::line3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f);
}

core::line3df CAttributes::getAttributeAsLine3d(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getLine3d() : core::line3df(0.f, 0.f, 0.f, 0.f, 0.f, 0.f);
}

void CAttributes::setAttribute(s32 index, core::line3df value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setLine3d(value);
}

// --- Texture ---

void CAttributes::addTexture(const char* attributeName, video::ITexture* value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CTextureAttribute(attributeName, value, Driver, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, video::ITexture* value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setTexture(value);
	else
		addTexture(attributeName, value, false);
}

video::ITexture* CAttributes::getAttributeAsTexture(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getTexture() : nullptr;
}

video::ITexture* CAttributes::getAttributeAsTexture(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getTexture() : nullptr;
}

void CAttributes::setAttribute(s32 index, video::ITexture* value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setTexture(value);
}

// --- UserPointer ---

void CAttributes::addUserPointer(const char* attributeName, void* value, bool creationFlag)
{
	append(new (EMH_DEFAULT) CUserPointerAttribute(attributeName, value, creationFlag));
}

void CAttributes::setAttribute(const char* attributeName, void* value)
{
	if (IAttribute* attribute = getAttributeP(attributeName))
		attribute->setUserPointer(value);
	else
		addUserPointer(attributeName, value, false);
}

void* CAttributes::getAttributeAsUserPointer(const char* attributeName)
{
	const IAttribute* attribute = getAttributeP(attributeName);
	return attribute ? attribute->getUserPointer() : nullptr;
}

void* CAttributes::getAttributeAsUserPointer(s32 index)
{
	const IAttribute* attribute = getAttributeP(index);
	return attribute ? attribute->getUserPointer() : nullptr;
}

void CAttributes::setAttribute(s32 index, void* value)
{
	if (IAttribute* attribute = getAttributeP(index))
		attribute->setUserPointer(value);
}
// --- XML form ---

bool CAttributes::write(IXMLWriter* writer, bool writeXMLHeader, const wchar_t* elementName)
{
	if (!writer)
		return false;
	if (writeXMLHeader)
		writer->writeXMLHeader();
	const wchar_t* element = elementName ? elementName : L"attributes";
	writer->writeElement(element, false);
	writer->writeLineBreak();

	for (u32 i = 0; i < Attributes.size(); ++i)
	{
		const IAttribute* attribute = Attributes[i];
		const core::stringw name = attributes::widen(attribute->Name);
		if (attribute->getType() == EAT_STRINGWARRAY)
		{
			const core::array<core::stringw> strings = attribute->getArray();
			core::array<core::stringw> names;
			core::array<core::stringw> values;
			names.push_back(core::stringw(L"name"));
			values.push_back(name);
			names.push_back(core::stringw(L"count"));
			values.push_back(core::stringw(static_cast<int>(strings.size())));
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
			const core::stringw value = attribute->getStringW();
			writer->writeElement(attribute->getTypeString(), true, L"name", name.c_str(), L"value",
			                     value.c_str());
		}
		writer->writeLineBreak();
	}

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
	for (; text && *text; ++text)
		if (*text < -128 || *text > 127)
			return true;
	return false;
}

// Whether the value text is what the kind writes (or close enough that nothing is lost).
bool isWellFormed(IAttribute* attribute, const core::stringc& text)
{
	const char* p = text.c_str();
	switch (attribute->getType())
	{
	case EAT_INT:
	{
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
		u32 count = 0;
		for (; isHexDigit(p[count]); ++count)
		{
		}
		return count >= 1 && count <= 8 && p[count] == 0;
	}
	case EAT_BINARY:
	{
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
		CNumbersAttribute* numbers = static_cast<CNumbersAttribute*>(attribute);
		return numbers->readNumbers(p) == numbers->getCount();
	}
	case EAT_TEXTURE:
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
	const wchar_t* nameText = reader->getAttributeValue(L"name");
	// Names are narrow: each character keeps its low byte.
	const core::stringc name(nameText);
	const char* n = name.c_str();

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
		if (count > available)
		{
			warn("Text list count larger than the texts given in XML", name);
			count = available;
		}
		core::array<core::stringw> strings;
		core::array<bool> found;
		for (s32 i = 0; i < count; ++i)
		{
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
			if (!*digits || (digits[0] == L'0' && digits[1]))
				continue;
			s64 index = 0;
			const wchar_t* d = digits;
			for (; *d >= L'0' && *d <= L'9' && index < count; ++d)
				index = index * 10 + (*d - L'0');
			if (*d || index >= count || found[static_cast<u32>(index)])
				continue;
			found[static_cast<u32>(index)] = true;
			strings[static_cast<u32>(index)] = reader->getAttributeValue(i);
		}
		addArray(n, strings, false);
		return;
	}

	const wchar_t* value = reader->getAttributeValue(L"value");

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
		return;
	}
	else
	{
		warn("Unknown attribute kind in XML, skipped", core::stringc(element.c_str()));
		return;
	}

	if (!nameText)
		warn("Attribute without a name in XML", core::stringc(element.c_str()));
	IAttribute* attribute = Attributes.getLast();
	attribute->setString(value);
	if (!value)
		warn("Attribute without a value in XML, using the default", name);
	else if (!isWellFormed(attribute, core::stringc(value)))
		warn("Malformed attribute value in XML, using what could be read", name);
}
} // namespace zov::io
