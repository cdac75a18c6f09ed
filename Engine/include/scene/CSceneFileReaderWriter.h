#pragma once

// Reads and writes the scene manager's XML scene files: one element per node
// with its attributes, materials, animators and user data, nested as the tree
// is. A file is checked whole before anything is built from it.
#include "io/IZovXMLReader.h"
#include "scene/ISceneNode.h"

namespace zov::io
{
class IFileSystem;
class IReadFile;
class IWriteFile;
class IXMLWriter;
} // namespace zov::io

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::scene
{
class CSceneManager;
class ISceneUserDataSerializer;

class CSceneFileReaderWriter
{
public:
	CSceneFileReaderWriter(CSceneManager& manager, io::IFileSystem* fileSystem, video::IVideoDriver* driver);

	bool write(const c8* filename, ISceneUserDataSerializer* userDataSerializer);
	bool write(io::IWriteFile* file, ISceneUserDataSerializer* userDataSerializer);
	bool read(const c8* filename, ISceneUserDataSerializer* userDataSerializer);
	bool read(io::IReadFile* file, ISceneUserDataSerializer* userDataSerializer);

private:
	// The sections of a node element that hold attribute lists.
	enum class ESection
	{
		Materials,
		Animators,
		UserData
	};

	void writeNode(io::IXMLWriter* writer, ISceneNode* node, ISceneUserDataSerializer* userDataSerializer);
	void readNode(io::IXMLReader* reader, ISceneNode* parent, ISceneUserDataSerializer* userDataSerializer);
	// Reads the attribute lists of a materials, animators or user data section
	// up to its closing element, handing each to the node.
	void readSection(io::IXMLReader* reader, ESection section, ISceneNode* node,
	                 ISceneUserDataSerializer* userDataSerializer);
	// The attribute list starting at the reader's element; the caller drops it.
	io::IAttributes* readAttributes(io::IXMLReader* reader);
	ISceneNode* createNode(const wchar_t* typeValue, ISceneNode* parent);
	void applyAnimator(io::IAttributes* attr, ISceneNode* node);

	CSceneManager& Manager;
	io::IFileSystem* FileSystem;
	video::IVideoDriver* Driver;
};
} // namespace zov::scene
