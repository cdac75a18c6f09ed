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

public:
	class ConstIterator;

	class Iterator
	{
	public:
		Iterator() = default;

		Iterator& operator++()
		{
			Current = Current->Next;
			return *this;
		}
		Iterator& operator--()
		{
			Current = Current->Prev;
			return *this;
		}
		Iterator operator++(int)
		{
			Iterator tmp = *this;
			Current = Current->Next;
			return tmp;
		}
		Iterator operator--(int)
		{
			Iterator tmp = *this;
			Current = Current->Prev;
			return tmp;
		}
		// Steps n positions (backwards for negative n), stopping at the end position.
		Iterator& operator+=(s32 num)
		{
			if (num > 0)
				while (num-- && Current)
					++(*this);
			else
				while (num++ && Current)
					--(*this);
			return *this;
		}
		Iterator operator+(s32 num) const
		{
			Iterator tmp = *this;
			return tmp += num;
		}
		Iterator& operator-=(s32 num) { return (*this) += (-num); }
		Iterator operator-(s32 num) const { return (*this) + (-num); }

		bool operator==(const Iterator& other) const { return Current == other.Current; }
		bool operator!=(const Iterator& other) const { return Current != other.Current; }

		T& operator*() { return Current->Element; }
		T* operator->() { return &Current->Element; }

	private:
		explicit Iterator(SKListNode* begin) : Current(begin) {}
		SKListNode* Current = nullptr;
		friend class list<T>;
		friend class ConstIterator;
	};

	class ConstIterator
	{
	public:
		ConstIterator() = default;
		ConstIterator(const Iterator& iter) : Current(iter.Current) {}

		ConstIterator& operator++()
		{
			Current = Current->Next;
			return *this;
		}
		ConstIterator& operator--()
		{
			Current = Current->Prev;
			return *this;
		}
		ConstIterator operator++(int)
		{
			ConstIterator tmp = *this;
			Current = Current->Next;
			return tmp;
		}
		ConstIterator operator--(int)
		{
			ConstIterator tmp = *this;
			Current = Current->Prev;
			return tmp;
		}
		ConstIterator& operator+=(s32 num)
		{
			if (num > 0)
				while (num-- && Current)
					++(*this);
			else
				while (num++ && Current)
					--(*this);
			return *this;
		}
		ConstIterator operator+(s32 num) const
		{
			ConstIterator tmp = *this;
			return tmp += num;
		}
		ConstIterator& operator-=(s32 num) { return (*this) += (-num); }
		ConstIterator operator-(s32 num) const { return (*this) + (-num); }

		bool operator==(const ConstIterator& other) const { return Current == other.Current; }
		bool operator!=(const ConstIterator& other) const { return Current != other.Current; }

		const T& operator*() const { return Current->Element; }
		const T* operator->() const { return &Current->Element; }

	private:
		explicit ConstIterator(const SKListNode* begin) : Current(begin) {}
		const SKListNode* Current = nullptr;
		friend class list<T>;
	};

	list() = default;
	list(const list& other) { *this = other; }
	~list() { clear(); }

	list& operator=(const list& other)
	{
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
		node->~SKListNode();
		operator delete(static_cast<void*>(node));
	}

	SKListNode* First = nullptr;
	SKListNode* Last = nullptr;
	u32 Size = 0;
};
} // namespace zov::core
