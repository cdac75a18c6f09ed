/*
 * Saves a scene tree as nested XML and builds one back from such a file. writeNode starts at the
 * manager, which is the root, and recurses, putting a node's own data before its children. Reading
 * goes over the file twice: the first pass checks that tags nest, the second hands the reader to
 * readNode, which creates nodes and leaves grouped blocks to readSection. Both share one
 * forward-moving reader, so they stop right on the end tag of their element. Loaded nodes join
 * what the manager already holds, because nothing here clears the scene.
 */
#include "scene/CSceneFileReaderWriter.h"

#include "io/IAttributes.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "io/IWriteFile.h"
#include "io/IXMLWriter.h"
#include "os/Printer.h"
#include "scene/CSceneManager.h"
#include "scene/ISceneNodeAnimator.h"
#include "scene/ISceneNodeAnimatorFactory.h"
#include "scene/ISceneNodeFactory.h"
#include "scene/ISceneUserDataSerializer.h"
#include "video/IVideoDriver.h"

#include <cwchar>

namespace zov::scene
{
namespace
{
const wchar_t* const SCENE_ELEMENT = L"zov_scene";
const wchar_t* const NODE_ELEMENT = L"node";
const wchar_t* const TYPE_ATTRIBUTE = L"type";
// Needed here for reading alone: the element is produced by IAttributes::write, so this text has
// to match what that call emits.
const wchar_t* const ATTRIBUTES_ELEMENT = L"attributes";
const wchar_t* const MATERIALS_ELEMENT = L"materials";
const wchar_t* const ANIMATORS_ELEMENT = L"animators";
const wchar_t* const USER_DATA_ELEMENT = L"userData";

// Exact, case-sensitive match; a null name matches nothing.
bool isNamed(const wchar_t* name, const wchar_t* expected)
{
	return name && std::wcscmp(name, expected) == 0;
}

// Elements must nest and close, and there must be at least one: a file that
// fails this is rejected before anything is built from it.
bool isWellFormedXML(io::IXMLReader* reader)
{
	// Works as a stack of the elements still open. For start a, start b, end a, the top is b when
	// the end tag a arrives, so the check fails there.
	core::array<core::stringw> open;
	bool sawElement = false;
	while (reader->read())
	{
		const wchar_t* name = reader->getNodeName();
		if (reader->getNodeType() == io::EXN_ELEMENT)
		{
			sawElement = true;
			// Self-closing elements are pushed like others, so this relies on the reader reporting
			// an end for them too, as readNode does.
			open.push_back(core::stringw(name ? name : L""));
		}
		else if (reader->getNodeType() == io::EXN_ELEMENT_END)
		{
			if (open.empty() || open[open.size() - 1] != (name ? name : L""))
				return false;
			open.erase(open.size() - 1);
		}
	}
	// A leftover name means the input stopped inside an element.
	return sawElement && open.empty();
}
} // namespace

// Nothing is grabbed, so the manager, file system and driver must outlive this object.
// CSceneManager meets that by using it as a temporary within one call.
CSceneFileReaderWriter::CSceneFileReaderWriter(CSceneManager& manager, io::IFileSystem* fileSystem,
                                               video::IVideoDriver* driver)
    : Manager(manager), FileSystem(fileSystem), Driver(driver)
{
}

bool CSceneFileReaderWriter::write(const c8* filename, ISceneUserDataSerializer* userDataSerializer)
{
	io::IWriteFile* file =
	    (FileSystem && filename) ? FileSystem->createAndWriteFile(filename, false) : nullptr;
	if (!file)
		return false;
	const bool result = write(file, userDataSerializer);
	// The overload only borrows the file, so the reference from creating it is given up here.
	file->drop();
	return result;
}

bool CSceneFileReaderWriter::write(io::IWriteFile* file, ISceneUserDataSerializer* userDataSerializer)
{
	if (!file || !FileSystem)
		return false;
	io::IXMLWriter* writer = FileSystem->createXMLWriter(file);
	if (!writer)
		return false;
	writer->writeXMLHeader();
	writeNode(writer, &Manager, userDataSerializer);
	writer->drop();
	return true;
}

bool CSceneFileReaderWriter::read(const c8* filename, ISceneUserDataSerializer* userDataSerializer)
{
	io::IReadFile* file = (FileSystem && filename) ? FileSystem->createAndOpenFile(filename) : nullptr;
	if (!file)
	{
		os::Printer::log("Unable to open scene file", filename ? filename : "", ELL_ERROR);
		return false;
	}
	const bool result = read(file, userDataSerializer);
	file->drop();
	return result;
}

bool CSceneFileReaderWriter::read(io::IReadFile* file, ISceneUserDataSerializer* userDataSerializer)
{
	if (!file)
	{
		os::Printer::log("Unable to open scene file", ELL_ERROR);
		return false;
	}
	// A broken file must not leave half a scene behind: check it whole first,
	// then read it again from where it started.
	const long start = file->getPos();
	io::IXMLReader* reader = FileSystem ? FileSystem->createXMLReader(file) : nullptr;
	if (!reader)
	{
		os::Printer::log("Scene is not a valid XML file", file->getFileName(), ELL_ERROR);
		return false;
	}

	const bool wellFormed = isWellFormedXML(reader);
	reader->drop();
	// The check has used up the reader. With the pointer back at null, a malformed file, a failed
	// seek and a failed second reader share the error exit below.
	reader = nullptr;
	if (wellFormed && file->seek(start))
		reader = FileSystem->createXMLReader(file);
	if (!reader)
	{
		os::Printer::log("Scene is not a valid XML file", file->getFileName(), ELL_ERROR);
		return false;
	}

	io::IAttributes* parameters = Manager.getParameters();
	const bool oldCreateInstances = parameters->getAttributeAsBool("COLLADA_CreateSceneInstances");
	// Forced off while nodes are being built and put back before returning, so a load does not
	// alter this setting for later callers.
	parameters->setAttribute("COLLADA_CreateSceneInstances", false);

	// The null parent is what lets readNode accept the scene element as the root; a node element
	// found outside it has no parent and is not created.
	while (reader->read())
		readNode(reader, nullptr, userDataSerializer);

	parameters->setAttribute("COLLADA_CreateSceneInstances", oldCreateInstances);
	reader->drop();
	return true;
}

void CSceneFileReaderWriter::writeNode(io::IXMLWriter* writer, ISceneNode* node,
                                       ISceneUserDataSerializer* userDataSerializer)
{
	// Debug objects are left out together with everything below them, since this returns before
	// the children are visited.
	if (!writer || !node || node->isDebugObject())
		return;

	const wchar_t* name;
	if (node == &Manager)
	{
		name = SCENE_ELEMENT;
		writer->writeElement(name, false);
	}
	else
	{
		name = NODE_ELEMENT;
		// The type is saved as the text a factory gives for it, and createNode offers that text to
		// the factories on loading. A type without a name is written as an empty string.
		const c8* typeName = Manager.getSceneNodeTypeName(node->getType());
		const core::stringw type(typeName ? typeName : "");
		writer->writeElement(name, false, TYPE_ATTRIBUTE, type.c_str());
	}
	writer->writeLineBreak();
	writer->writeLineBreak();

	// One list serves the node's attributes, the empty material placeholder and the animators in
	// turn, hence the clear calls before it is used again.
	io::IAttributes* attr = FileSystem->createEmptyAttributes(Driver);
	node->serializeAttributes(attr);
	if (attr->getAttributeCount() != 0)
	{
		attr->write(writer);
		writer->writeLineBreak();
	}

	if (node->getMaterialCount() && Driver)
	{
		writer->writeElement(MATERIALS_ELEMENT);
		writer->writeLineBreak();
		for (u32 i = 0; i < node->getMaterialCount(); ++i)
		{
			const video::SMaterial* material = node->getMaterial(i);
			io::IAttributes* list = material ? Driver->createAttributesFromMaterial(*material) : nullptr;
			// A list is written for every material so that indices still match on reading.
			if (list)
			{
				list->write(writer);
				list->drop();
			}
			else
			{
				// If material 1 of three gives no list, an empty one goes out in its place, so the
				// third list read is still index 2.
				attr->clear();
				attr->write(writer);
			}
		}
		writer->writeClosingTag(MATERIALS_ELEMENT);
		writer->writeLineBreak();
	}

	if (!node->getAnimators().empty())
	{
		writer->writeElement(ANIMATORS_ELEMENT);
		writer->writeLineBreak();
		for (ISceneNodeAnimator* animator : node->getAnimators())
		{
			attr->clear();
			const c8* typeName = Manager.getAnimatorTypeName(animator->getType());
			// applyAnimator looks up this key to pick the factory; the animator's own values join
			// the same list.
			attr->addString("Type", typeName ? typeName : "");
			animator->serializeAttributes(attr);
			attr->write(writer);
		}
		writer->writeClosingTag(ANIMATORS_ELEMENT);
		writer->writeLineBreak();
	}

	if (userDataSerializer)
	{
		// A null result means there is nothing to store and no userData element is written; a
		// returned list is owned here.
		if (io::IAttributes* userData = userDataSerializer->createUserData(node))
		{
			writer->writeLineBreak();
			writer->writeElement(USER_DATA_ELEMENT);
			writer->writeLineBreak();
			userData->write(writer);
			writer->writeClosingTag(USER_DATA_ELEMENT);
			writer->writeLineBreak();
			writer->writeLineBreak();
			userData->drop();
		}
	}

	// Children come last, so on reading a node has its own data applied before nested nodes are
	// created under it.
	for (ISceneNode* child : node->getChildren())
		writeNode(writer, child, userDataSerializer);

	attr->drop();

	writer->writeClosingTag(name);
	writer->writeLineBreak();
	writer->writeLineBreak();
}

// When an element yields no node, the loop still runs with node null. That moves the reader past
// the content without applying it, so node elements below an unknown type are skipped and not
// attached elsewhere.
void CSceneFileReaderWriter::readNode(io::IXMLReader* reader, ISceneNode* parent,
                                      ISceneUserDataSerializer* userDataSerializer)
{
	if (!reader)
		return;

	ISceneNode* node = nullptr;
	const wchar_t* elementName = reader->getNodeName();
	if (reader->getNodeType() == io::EXN_ELEMENT)
	{
		if (!parent && isNamed(elementName, SCENE_ELEMENT))
			node = &Manager;
		else if (parent && isNamed(elementName, NODE_ELEMENT))
			node = createNode(reader->getAttributeValue(TYPE_ATTRIBUTE), parent);
		// An element that closes itself has nothing more to read.
		if (reader->isEmptyElement())
		{
			// Consumes the end of the self-closing element; otherwise the caller's loop would take
			// it for its own end tag.
			reader->read();
			if (node && userDataSerializer)
				userDataSerializer->OnCreateNode(node);
			return;
		}
	}

	bool endReached = false;
	while (!endReached && reader->read())
	{
		const wchar_t* name = reader->getNodeName();
		switch (reader->getNodeType())
		{
		case io::EXN_ELEMENT_END:
			// Nested nodes consume their end tags in their own call, so one seen here belongs to
			// this element.
			if (isNamed(name, NODE_ELEMENT) || isNamed(name, SCENE_ELEMENT))
				endReached = true;
			break;
		case io::EXN_ELEMENT:
			if (isNamed(name, ATTRIBUTES_ELEMENT))
			{
				// Read even without a node, to move the reader past the list.
				io::IAttributes* attr = readAttributes(reader);
				if (node)
					node->deserializeAttributes(attr);
				attr->drop();
			}
			else if (isNamed(name, MATERIALS_ELEMENT))
				readSection(reader, ESection::Materials, node, userDataSerializer);
			else if (isNamed(name, ANIMATORS_ELEMENT))
				readSection(reader, ESection::Animators, node, userDataSerializer);
			else if (isNamed(name, USER_DATA_ELEMENT))
				readSection(reader, ESection::UserData, node, userDataSerializer);
			else if (isNamed(name, NODE_ELEMENT) || isNamed(name, SCENE_ELEMENT))
				readNode(reader, node, userDataSerializer);
			else
			{
				const core::stringc unknown(name ? name : L"");
				// Only the tag is reported: known elements inside it are still handled by this
				// loop, as if they stood directly in the current node.
				os::Printer::log("Found unknown element in zov scene file", unknown.c_str(), ELL_INFORMATION);
			}
			break;
		default:
			break;
		}
	}

	// Runs after nested elements are read, so the serializer hears of children before their
	// parent.
	if (node && userDataSerializer)
		userDataSerializer->OnCreateNode(node);
}

void CSceneFileReaderWriter::readSection(io::IXMLReader* reader, ESection section, ISceneNode* node,
                                         ISceneUserDataSerializer* userDataSerializer)
{
	const wchar_t* const closing = section == ESection::Materials   ? MATERIALS_ELEMENT
	                               : section == ESection::Animators ? ANIMATORS_ELEMENT
	                                                                : USER_DATA_ELEMENT;
	// Lists are matched to materials by position: the third list goes to material 2.
	u32 materialIndex = 0;
	while (reader->read())
	{
		const wchar_t* name = reader->getNodeName();
		if (reader->getNodeType() == io::EXN_ELEMENT_END && isNamed(name, closing))
			return;
		if (reader->getNodeType() != io::EXN_ELEMENT || !isNamed(name, ATTRIBUTES_ELEMENT))
			continue;

		io::IAttributes* attr = readAttributes(reader);
		if (section == ESection::Materials)
		{
			// Lists past the node's materials are read and discarded.
			if (node && Driver && materialIndex < node->getMaterialCount())
				if (video::SMaterial* material = node->getMaterial(materialIndex))
					Driver->fillMaterialStructureFromAttributes(*material, attr);
			// Advances even when the list was not applied, so a null material keeps its place.
			++materialIndex;
		}
		else if (section == ESection::Animators)
			applyAnimator(attr, node);
		// Skipped subtrees hand nothing to the caller.
		else if (node && userDataSerializer)
			userDataSerializer->OnReadUserData(node, attr);
		attr->drop();
	}
}

// The caller owns the returned list and must drop it.
io::IAttributes* CSceneFileReaderWriter::readAttributes(io::IXMLReader* reader)
{
	io::IAttributes* attr = FileSystem->createEmptyAttributes(Driver);
	attr->read(reader, true);
	return attr;
}

ISceneNode* CSceneFileReaderWriter::createNode(const wchar_t* typeValue, ISceneNode* parent)
{
	core::stringc typeName;
	// Narrowed to 8-bit text.
	typeName = typeValue ? typeValue : L"";
	ISceneNode* node = nullptr;
	// The factory registered last is asked first.
	for (s32 i = static_cast<s32>(Manager.getRegisteredSceneNodeFactoryCount()) - 1; i >= 0 && !node; --i)
		node = Manager.getSceneNodeFactory(static_cast<u32>(i))->addSceneNode(typeName.c_str(), parent);
	if (!node)
		os::Printer::log("Could not create scene node of unknown type", typeName.c_str(), ELL_INFORMATION);
	return node;
}

void CSceneFileReaderWriter::applyAnimator(io::IAttributes* attr, ISceneNode* node)
{
	if (!node)
		return;
	const core::stringc typeName = attr->getAttributeAsString("Type");
	// The factory registered first is asked first, the same order as getAnimatorTypeName, so a
	// saved name goes back to the factory that supplied it.
	for (u32 i = 0; i < Manager.getRegisteredSceneNodeAnimatorFactoryCount(); ++i)
	{
		ISceneNodeAnimator* animator =
		    Manager.getSceneNodeAnimatorFactory(i)->createSceneNodeAnimator(typeName.c_str(), node);
		if (animator)
		{
			animator->deserializeAttributes(attr);
			animator->drop();
			return;
		}
	}
}
} // namespace zov::scene
