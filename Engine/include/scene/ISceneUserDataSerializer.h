#pragma once

// Supplied by the caller of saveScene and loadScene to store data of its own
// with the nodes of a scene file.
namespace zov::io
{
class IAttributes;
} // namespace zov::io

namespace zov::scene
{
class ISceneNode;

class ISceneUserDataSerializer
{
public:
	virtual ~ISceneUserDataSerializer() = default;

	// A node was created from the file (after its whole element was read).
	virtual void OnCreateNode(ISceneNode* node) = 0;
	// The list read from a node's "userData" element.
	virtual void OnReadUserData(ISceneNode* forSceneNode, io::IAttributes* userData) = 0;
	// The user data to write with a node, or null; the writer drops the list.
	virtual io::IAttributes* createUserData(ISceneNode* forSceneNode) = 0;
};
} // namespace zov::scene
