/*
 * Keeps each element in a heap node of its own, linked both ways, so adding or erasing moves no
 * other element. push_back and push_front take nodes from makeNode and attach them at Last or
 * First; erase and clear pass them to destroyNode. First and Last are both null or both set, and
 * Size changes with each node. Iterators hold a bare node pointer, so one left on a destroyed node
 * must not be used.
 */
#pragma once

// Doubly linked list owning copies of its elements. Iterators step forwards and
// backwards and become the end position (null) past either end.
#include "core/zovMemory.h"
#include "core/zovTypes.h"

#include <new>

namespace zov::core
{
template <class T>
class list
{
	struct SKListNode
	{
		explicit SKListNode(const T& e) : Next(nullptr), Prev(nullptr), Element(e) {}
		SKListNode* Next;
		SKListNode* Prev;
		T Element;
	};

	// Stepping and comparing shared by both iterators; Node is the node type
	// they point at (const for ConstIterator).
	template <class Derived, class Node>
	class Stepper
	{
	public:
		Derived& operator++()
		{
			// Current is read unchecked, so the iterator must be on an element. The end position
			// keeps no link back to the last node: start from getLast() to walk backwards.
			Current = Current->Next;
			return self();
		}
		Derived& operator--()
		{
			Current = Current->Prev;
			return self();
		}
		Derived operator++(int)
		{
			Derived tmp = self();
			Current = Current->Next;
			return tmp;
		}
		Derived operator--(int)
		{
			Derived tmp = self();
			Current = Current->Prev;
			return tmp;
		}
		// Steps n positions (backwards for negative n), stopping at the end position.
		Derived& operator+=(s32 num)
		{
			// Current is tested before each step and num counts towards zero: -2 steps back at -2
			// and at -1, then 0 ends the loop. A num of 0 takes the else branch and moves nothing.
			if (num > 0)
				while (num-- && Current)
					++(*this);
			else
				while (num++ && Current)
					--(*this);
			return self();
		}
		Derived operator+(s32 num) const
		{
			Derived tmp = self();
			return tmp += num;
		}
		Derived& operator-=(s32 num) { return (*this) += (-num); }
		Derived operator-(s32 num) const { return self() + (-num); }

		// Only node pointers are compared, so the end positions of different lists are equal.
		friend bool operator==(const Derived& a, const Derived& b) { return a.Current == b.Current; }
		friend bool operator!=(const Derived& a, const Derived& b) { return a.Current != b.Current; }

	protected:
		Stepper() = default;
		explicit Stepper(Node* node) : Current(node) {}

		Derived& self() { return static_cast<Derived&>(*this); }
		const Derived& self() const { return static_cast<const Derived&>(*this); }

		Node* Current = nullptr;
	};

public:
	class ConstIterator;

	class Iterator : public Stepper<Iterator, SKListNode>
	{
	public:
		Iterator() = default;

		T& operator*() { return this->Current->Element; }
		T* operator->() { return &this->Current->Element; }

	private:
		explicit Iterator(SKListNode* begin) : Stepper<Iterator, SKListNode>(begin) {}
		friend class list<T>;
		friend class ConstIterator;
	};

	class ConstIterator : public Stepper<ConstIterator, const SKListNode>
	{
	public:
		ConstIterator() = default;
		ConstIterator(const Iterator& iter) : Stepper<ConstIterator, const SKListNode>(iter.Current) {}

		const T& operator*() const { return this->Current->Element; }
		const T* operator->() const { return &this->Current->Element; }

	private:
		explicit ConstIterator(const SKListNode* begin) : Stepper<ConstIterator, const SKListNode>(begin) {}
		friend class list<T>;
	};

	list() = default;
	list(const list& other) { *this = other; }
	~list() { clear(); }

	list& operator=(const list& other)
	{
		// On self-assignment clear() would destroy the elements still to be copied.
		if (&other == this)
			return *this;
		clear();
		for (const SKListNode* node = other.First; node; node = node->Next)
			push_back(node->Element);
		return *this;
	}

	u32 getSize() const { return Size; }
	u32 size() const { return Size; }
	bool empty() const { return First == nullptr; }

	void clear()
	{
		while (First)
		{
			SKListNode* next = First->Next;
			destroyNode(First);
			First = next;
		}
		Last = nullptr;
		Size = 0;
	}

	void push_back(const T& element)
	{
		// The copy is made before any link changes, and existing nodes never move, so the element
		// may be a reference into this list.
		SKListNode* node = makeNode(element);
		++Size;
		if (!First)
			First = node;
		node->Prev = Last;
		if (Last)
			Last->Next = node;
		Last = node;
	}

	void push_front(const T& element)
	{
		SKListNode* node = makeNode(element);
		++Size;
		if (!First)
		{
			Last = node;
			First = node;
		}
		else
		{
			node->Next = First;
			First->Prev = node;
			First = node;
		}
	}

	Iterator begin() { return Iterator(First); }
	ConstIterator begin() const { return ConstIterator(First); }
	Iterator end() { return Iterator(nullptr); }
	ConstIterator end() const { return ConstIterator(nullptr); }
	Iterator getFirst() { return Iterator(First); }
	ConstIterator getFirst() const { return ConstIterator(First); }
	Iterator getLast() { return Iterator(Last); }
	ConstIterator getLast() const { return ConstIterator(Last); }

	// Removes the element at `it`; answers the position after it.
	Iterator erase(Iterator& it)
	{
		// The iterator must be on an element of this list. Erasing B from A, B, C links A to C
		// both ways and returns C; erasing a lone element sets First and Last to null.
		Iterator returnIterator(it);
		++returnIterator;

		if (it.Current == First)
			First = it.Current->Next;
		else
			it.Current->Prev->Next = it.Current->Next;

		if (it.Current == Last)
			Last = it.Current->Prev;
		else
			it.Current->Next->Prev = it.Current->Prev;

		destroyNode(it.Current);
		// The caller's iterator becomes the end position, so a loop goes on from the returned one.
		it.Current = nullptr;
		--Size;
		return returnIterator;
	}

private:
	static SKListNode* makeNode(const T& element)
	{
		void* memory = operator new(sizeof(SKListNode), EMH_DEFAULT);
		return new (memory) SKListNode(element);
	}
	static void destroyNode(SKListNode* node)
	{
		// Memory and construction are separate steps, so the destructor runs by hand before the
		// block goes back.
		node->~SKListNode();
		operator delete(static_cast<void*>(node));
	}

	SKListNode* First = nullptr;
	SKListNode* Last = nullptr;
	u32 Size = 0;
};
} // namespace zov::core
