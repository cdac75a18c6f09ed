#pragma once

// Ordered list of named, typed values through which engine objects save and
// restore their settings, and its XML form. Names are case-sensitive and the
// first attribute of a name is the one every by-name operation reaches.
// Values convert on request: an attribute keeps the kind it was added with and
// converts whatever it is set to or read as. Missing names and invalid
// indices give neutral defaults and change nothing.
#include "IReferenceCounted.h"
#include "core/CMatrix4.h"
#include "core/aabbox3d.h"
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
class IXMLWriter;
template <class char_type, class super_class>
class IZovXMLReader;

class IAttributes : public virtual IReferenceCounted
{
public:
	virtual u32 getAttributeCount() const = 0;
	// Null for an invalid index.
	virtual const char* getAttributeName(s32 index) = 0;
	// EAT_UNKNOWN when missing.
	virtual E_ATTRIBUTE_TYPE getAttributeType(const char* attributeName) = 0;
	virtual E_ATTRIBUTE_TYPE getAttributeType(s32 index) = 0;
	// "unknown" when missing.
	virtual const wchar_t* getAttributeTypeString(const char* attributeName) = 0;
	virtual const wchar_t* getAttributeTypeString(s32 index) = 0;
	virtual bool existsAttribute(const char* attributeName) = 0;
	// -1 when missing.
	virtual s32 findAttribute(const char* attributeName) = 0;
	virtual void clear() = 0;

	// Replaces the content with the list element the reader reaches
	// (readCurrentElementOnly: the reader already stands on its opening tag).
	// elementName null means "attributes".
	virtual bool read(IZovXMLReader<wchar_t, IReferenceCounted>* reader, bool readCurrentElementOnly = false,
	                  const wchar_t* elementName = nullptr) = 0;
	// One element holding one empty child element per attribute.
	virtual bool write(IXMLWriter* writer, bool writeXMLHeader = false,
	                   const wchar_t* elementName = nullptr) = 0;

	// --- int ---
	virtual void addInt(const char* attributeName, s32 value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, s32 value) = 0;
	virtual s32 getAttributeAsInt(const char* attributeName) = 0;
	virtual s32 getAttributeAsInt(s32 index) = 0;
	virtual void setAttribute(s32 index, s32 value) = 0;

	// --- float ---
	virtual void addFloat(const char* attributeName, f32 value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, f32 value) = 0;
	virtual f32 getAttributeAsFloat(const char* attributeName) = 0;
	virtual f32 getAttributeAsFloat(s32 index) = 0;
	virtual void setAttribute(s32 index, f32 value) = 0;

	// --- text ---
	virtual void addString(const char* attributeName, const char* value, bool creationFlag = false) = 0;
	// A null text removes the attribute of that name.
	virtual void setAttribute(const char* attributeName, const char* value) = 0;
	virtual core::stringc getAttributeAsString(const char* attributeName) = 0;
	// Copies the text, cut to fit targetSize characters with its terminator.
	virtual void getAttributeAsString(const char* attributeName, char* target, u32 targetSize) = 0;
	virtual core::stringc getAttributeAsString(s32 index) = 0;
	virtual void setAttribute(s32 index, const char* value) = 0;

	// --- wide text ---
	virtual void addString(const char* attributeName, const wchar_t* value, bool creationFlag = false) = 0;
	// A null text removes the attribute of that name.
	virtual void setAttribute(const char* attributeName, const wchar_t* value) = 0;
	virtual core::stringw getAttributeAsStringW(const char* attributeName) = 0;
	// Copies the text, cut to fit targetSize characters with its terminator.
	virtual void getAttributeAsStringW(const char* attributeName, wchar_t* target, u32 targetSize) = 0;
	virtual core::stringw getAttributeAsStringW(s32 index) = 0;
	virtual void setAttribute(s32 index, const wchar_t* value) = 0;

	// --- binary data (held as hexadecimal text) ---
	virtual void addBinary(const char* attributeName, void* data, s32 dataSizeInBytes,
	                       bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, void* data, s32 dataSizeInBytes) = 0;
	// Writes at most maxSizeInBytes bytes.
	virtual void getAttributeAsBinaryData(const char* attributeName, void* outData, s32 maxSizeInBytes) = 0;
	virtual void getAttributeAsBinaryData(s32 index, void* outData, s32 maxSizeInBytes) = 0;
	virtual void setAttribute(s32 index, void* data, s32 dataSizeInBytes) = 0;

	// --- list of wide texts ---
	virtual void addArray(const char* attributeName, const core::array<core::stringw>& value,
	                      bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, const core::array<core::stringw>& value) = 0;
	virtual core::array<core::stringw> getAttributeAsArray(const char* attributeName) = 0;
	virtual core::array<core::stringw> getAttributeAsArray(s32 index) = 0;
	virtual void setAttribute(s32 index, const core::array<core::stringw>& value) = 0;

	// --- bool ---
	virtual void addBool(const char* attributeName, bool value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, bool value) = 0;
	virtual bool getAttributeAsBool(const char* attributeName) = 0;
	virtual bool getAttributeAsBool(s32 index) = 0;
	virtual void setAttribute(s32 index, bool value) = 0;

	// --- enumeration (literal lists end with a null pointer) ---
	virtual void addEnum(const char* attributeName, const char* enumValue,
	                     const char* const* enumerationLiterals, bool creationFlag = false) = 0;
	virtual void addEnum(const char* attributeName, s32 enumValue, const char* const* enumerationLiterals,
	                     bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, const char* enumValue,
	                          const char* const* enumerationLiterals) = 0;
	// The current literal text (owned by the attribute), or null.
	virtual const char* getAttributeAsEnumeration(const char* attributeName) = 0;
	// The index of the current text in the given list (exact match), or -1.
	virtual s32 getAttributeAsEnumeration(const char* attributeName,
	                                      const char* const* enumerationLiterals) = 0;
	virtual s32 getAttributeAsEnumeration(s32 index, const char* const* enumerationLiterals) = 0;
	virtual const char* getAttributeAsEnumeration(s32 index) = 0;
	// Leaves outLiterals unchanged unless the attribute is an enumeration.
	virtual void getAttributeEnumerationLiteralsOfEnumeration(const char* attributeName,
	                                                          core::array<core::stringc>& outLiterals) = 0;
	virtual void getAttributeEnumerationLiteralsOfEnumeration(s32 index,
	                                                          core::array<core::stringc>& outLiterals) = 0;
	virtual void setAttribute(s32 index, const char* enumValue, const char* const* enumerationLiterals) = 0;

	// --- colour ---
	virtual void addColor(const char* attributeName, video::SColor value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, video::SColor value) = 0;
	virtual video::SColor getAttributeAsColor(const char* attributeName) = 0;
	virtual video::SColor getAttributeAsColor(s32 index) = 0;
	virtual void setAttribute(s32 index, video::SColor value) = 0;

	// --- float colour ---
	virtual void addColorf(const char* attributeName, video::SColorf value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, video::SColorf value) = 0;
	virtual video::SColorf getAttributeAsColorf(const char* attributeName) = 0;
	virtual video::SColorf getAttributeAsColorf(s32 index) = 0;
	virtual void setAttribute(s32 index, video::SColorf value) = 0;

	// --- 3D vector ---
	virtual void addVector3d(const char* attributeName, core::vector3df value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::vector3df value) = 0;
	virtual core::vector3df getAttributeAsVector3d(const char* attributeName) = 0;
	virtual core::vector3df getAttributeAsVector3d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::vector3df value) = 0;

	// --- 2D integer position ---
	virtual void addPosition2d(const char* attributeName, core::position2di value,
	                           bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::position2di value) = 0;
	virtual core::position2di getAttributeAsPosition2d(const char* attributeName) = 0;
	virtual core::position2di getAttributeAsPosition2d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::position2di value) = 0;

	// --- integer rectangle ---
	virtual void addRect(const char* attributeName, core::recti value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::recti value) = 0;
	virtual core::recti getAttributeAsRect(const char* attributeName) = 0;
	virtual core::recti getAttributeAsRect(s32 index) = 0;
	virtual void setAttribute(s32 index, core::recti value) = 0;

	// --- matrix ---
	virtual void addMatrix(const char* attributeName, const core::matrix4& value,
	                       bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, const core::matrix4& value) = 0;
	virtual core::matrix4 getAttributeAsMatrix(const char* attributeName) = 0;
	virtual core::matrix4 getAttributeAsMatrix(s32 index) = 0;
	virtual void setAttribute(s32 index, const core::matrix4& value) = 0;

	// --- quaternion ---
	virtual void addQuaternion(const char* attributeName, core::quaternion value,
	                           bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::quaternion value) = 0;
	virtual core::quaternion getAttributeAsQuaternion(const char* attributeName) = 0;
	virtual core::quaternion getAttributeAsQuaternion(s32 index) = 0;
	virtual void setAttribute(s32 index, core::quaternion value) = 0;

	// --- box ---
	virtual void addBox3d(const char* attributeName, core::aabbox3df value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::aabbox3df value) = 0;
	virtual core::aabbox3df getAttributeAsBox3d(const char* attributeName) = 0;
	virtual core::aabbox3df getAttributeAsBox3d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::aabbox3df value) = 0;

	// --- plane ---
	virtual void addPlane3d(const char* attributeName, core::plane3df value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::plane3df value) = 0;
	virtual core::plane3df getAttributeAsPlane3d(const char* attributeName) = 0;
	virtual core::plane3df getAttributeAsPlane3d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::plane3df value) = 0;

	// --- triangle ---
	virtual void addTriangle3d(const char* attributeName, core::triangle3df value,
	                           bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::triangle3df value) = 0;
	virtual core::triangle3df getAttributeAsTriangle3d(const char* attributeName) = 0;
	virtual core::triangle3df getAttributeAsTriangle3d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::triangle3df value) = 0;

	// --- 2D line ---
	virtual void addLine2d(const char* attributeName, core::line2df value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::line2df value) = 0;
	virtual core::line2df getAttributeAsLine2d(const char* attributeName) = 0;
	virtual core::line2df getAttributeAsLine2d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::line2df value) = 0;

	// --- 3D line ---
	virtual void addLine3d(const char* attributeName, core::line3df value, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, core::line3df value) = 0;
	virtual core::line3df getAttributeAsLine3d(const char* attributeName) = 0;
	virtual core::line3df getAttributeAsLine3d(s32 index) = 0;
	virtual void setAttribute(s32 index, core::line3df value) = 0;

	// --- texture (written as its name, found again through the list's driver) ---
	virtual void addTexture(const char* attributeName, video::ITexture* texture,
	                        bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, video::ITexture* texture) = 0;
	virtual video::ITexture* getAttributeAsTexture(const char* attributeName) = 0;
	virtual video::ITexture* getAttributeAsTexture(s32 index) = 0;
	virtual void setAttribute(s32 index, video::ITexture* texture) = 0;

	// --- user pointer (not carried by the XML form) ---
	virtual void addUserPointer(const char* attributeName, void* userPointer, bool creationFlag = false) = 0;
	virtual void setAttribute(const char* attributeName, void* userPointer) = 0;
	virtual void* getAttributeAsUserPointer(const char* attributeName) = 0;
	virtual void* getAttributeAsUserPointer(s32 index) = 0;
	virtual void setAttribute(s32 index, void* userPointer) = 0;

	~IAttributes() override = default;
};
} // namespace zov::io
