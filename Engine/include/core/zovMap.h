#pragma once

// Red-black tree from keys to values whose order need not be strict: a
// lookup tests `Order::equal` at each node before `Order::less`, so keys that
// compare equal within a tolerance find each other along the search path.
// Nodes live in one deque and are freed together.
#include "core/zovTypes.h"

#include <deque>

namespace zov::core
{
template <class K, class V, class Order>
class map
{
public:
	struct Node
	{
		K Key;
		V Value;
		Node* Left = nullptr;
		Node* Right = nullptr;
		Node* Parent = nullptr;
		bool Red = true;
	};

	// The node equal to the key on its search path, or null.
	Node* find(const K& key)
	{
		Node* node = Root;
		while (node)
		{
			if (Order::equal(key, node->Key))
				return node;
			node = Order::less(key, node->Key) ? node->Left : node->Right;
		}
		return nullptr;
	}

	// Inserts a key that find did not answer; returns its node.
	Node* insert(const K& key, const V& value)
	{
		Node* parent = nullptr;
		Node** link = &Root;
		while (*link)
		{
			parent = *link;
			link = Order::less(key, parent->Key) ? &parent->Left : &parent->Right;
		}
		Nodes.push_back(Node{key, value});
		Node* node = &Nodes.back();
		node->Parent = parent;
		*link = node;
		rebalanceAfterInsert(node);
		return node;
	}

	u32 size() const { return static_cast<u32>(Nodes.size()); }
	void clear()
	{
		Nodes.clear();
		Root = nullptr;
	}
	const Node* getRoot() const { return Root; }

private:
	static bool isRed(const Node* n) { return n && n->Red; }

	void rotateLeft(Node* x)
	{
		Node* y = x->Right;
		x->Right = y->Left;
		if (y->Left)
			y->Left->Parent = x;
		replaceChild(x, y);
		y->Left = x;
		x->Parent = y;
	}

	void rotateRight(Node* x)
	{
		Node* y = x->Left;
		x->Left = y->Right;
		if (y->Right)
			y->Right->Parent = x;
		replaceChild(x, y);
		y->Right = x;
		x->Parent = y;
	}

	// Puts `with` where `old` hangs below old's parent (or at the root).
	void replaceChild(Node* old, Node* with)
	{
		with->Parent = old->Parent;
		if (!old->Parent)
			Root = with;
		else if (old->Parent->Left == old)
			old->Parent->Left = with;
		else
			old->Parent->Right = with;
	}

	void rebalanceAfterInsert(Node* node)
	{
		while (node != Root && isRed(node->Parent))
		{
			Node* parent = node->Parent;
			Node* grand = parent->Parent;
			const bool parentIsLeft = grand->Left == parent;
			Node* uncle = parentIsLeft ? grand->Right : grand->Left;
			if (isRed(uncle))
			{
				parent->Red = false;
				uncle->Red = false;
				grand->Red = true;
				node = grand;
				continue;
			}
			if (parentIsLeft)
			{
				if (node == parent->Right)
				{
					rotateLeft(parent);
					node = parent;
					parent = node->Parent;
				}
				rotateRight(grand);
			}
			else
			{
				if (node == parent->Left)
				{
					rotateRight(parent);
					node = parent;
					parent = node->Parent;
				}
				rotateLeft(grand);
			}
			parent->Red = false;
			grand->Red = true;
			break;
		}
		Root->Red = false;
	}

	std::deque<Node> Nodes;
	Node* Root = nullptr;
};
} // namespace zov::core
