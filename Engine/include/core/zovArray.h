#pragma once

// Engine dynamic array. push_back on a full array grows it to used * 2 + 1,
// insert by exactly one; capacities are rounded up to the granularity when it
// is 2 or more. Keeps a sorted flag so binary_search sorts only when needed.
#include "core/zovAllocator.h"
#include "core/zovTypes.h"

namespace zov::core
{
template <typename T>
class array
{
public:
	array() = default;

	explicit array(u32 startCount) { reallocate(startCount); }

	array(const array& other) { *this = other; }

	~array()
	{
		if (freeWhenDestroyed)
			releaseAll();
	}

	// Self-assignment keeps the array as it is (releasing first would lose it).
	array& operator=(const array& other)
	{
		if (this == &other)
			return *this;
		releaseAll();
		data = other.allocated ? allocator.allocate(other.allocated) : nullptr;
		used = other.used;
		freeWhenDestroyed = other.freeWhenDestroyed;
		isSorted = other.isSorted;
		allocated = other.allocated;
		granularity = other.granularity;
		for (u32 i = 0; i < other.used; ++i)
			allocator.construct(&data[i], other.data[i]);
		return *this;
	}

	bool operator==(const array& other) const
	{
		if (used != other.used)
			return false;
		for (u32 i = 0; i < used; ++i)
			if (!(data[i] == other.data[i]))
				return false;
		return true;
	}

	bool operator!=(const array& other) const { return !(*this == other); }

	void reallocate(u32 count)
	{
		if (granularity > 1 && count % granularity != 0)
			count = granularity * (count / granularity + 1);
		if (count == allocated)
			return;

		T* old = data;
		data = count ? allocator.allocate(count) : nullptr;
		allocated = count;
		const u32 keep = used < count ? used : count;
		for (u32 i = 0; i < keep; ++i)
			allocator.construct(&data[i], old[i]);
		for (u32 i = 0; i < used; ++i)
			allocator.destruct(&old[i]);
		if (used > allocated)
			used = allocated;
		allocator.deallocate(old);
	}

	void push_back(const T& element)
	{
		if (used + 1 > allocated)
		{
			// The element may live in this array: copy it before the block moves.
			const T copy(element);
			reallocate(used * 2 + 1);
			allocator.construct(&data[used], copy);
		}
		else
		{
			allocator.construct(&data[used], element);
		}
		++used;
		isSorted = false;
	}

	void insert(const T& element, u32 index = 0)
	{
		if (used + 1 > allocated)
		{
			const T copy(element);
			reallocate(used + 1);
			placeAt(copy, index);
		}
		else
		{
			const T copy(element);
			placeAt(copy, index);
		}
		isSorted = false;
		++used;
	}

	void erase(u32 index)
	{
		for (u32 i = index + 1; i < used; ++i)
			data[i - 1] = data[i];
		allocator.destruct(&data[used - 1]);
		--used;
	}

	void erase(u32 index, u32 count)
	{
		for (u32 n = 0; n < count && index < used; ++n)
			erase(index);
	}

	void clear()
	{
		releaseAll();
		isSorted = true;
	}

	// Sets the element count, keeping the storage (new elements are default-made).
	void set_used(u32 usedNow)
	{
		if (usedNow > allocated)
			reallocate(usedNow);
		for (u32 i = usedNow; i < used; ++i)
			allocator.destruct(&data[i]);
		for (u32 i = used; i < usedNow; ++i)
			allocator.construct(&data[i], T());
		used = usedNow;
	}

	// Ascending heap sort (not stable); nothing to do while the sorted flag is set.
	void sort()
	{
		if (isSorted || used < 2)
			return;
		heapsort(data, used);
		isSorted = true;
	}

	s32 binary_search(const T& element)
	{
		if (used == 0)
			return -1;
		sort();
		s32 left = 0;
		s32 right = static_cast<s32>(used) - 1;
		s32 middle = 0;
		do
		{
			middle = (left + right) / 2;
			if (element < data[middle])
				right = middle - 1;
			else
				left = middle + 1;
		} while (((element < data[middle]) || (data[middle] < element)) && left <= right);
		if (!(element < data[middle]) && !(data[middle] < element))
			return middle;
		return -1;
	}

	// Linear search by equality, or -1.
	s32 linear_search(const T& element) const
	{
		for (u32 i = 0; i < used; ++i)
			if (element == data[i])
				return static_cast<s32>(i);
		return -1;
	}

	T& operator[](u32 index) { return data[index]; }
	const T& operator[](u32 index) const { return data[index]; }
	T& getLast() { return data[used - 1]; }
	const T& getLast() const { return data[used - 1]; }

	u32 size() const { return used; }
	u32 allocated_size() const { return allocated; }
	bool empty() const { return used == 0; }
	T* pointer() { return data; }
	const T* const_pointer() const { return data; }

	void set_free_when_destroyed(bool value) { freeWhenDestroyed = value; }
	bool free_when_destroyed() const { return freeWhenDestroyed; }
	void set_sorted(bool value) { isSorted = value; }
	bool sorted() const { return isSorted; }
	void setAllocStrategyGranularity(u32 value) { granularity = value; }
	u32 granularity_size() const { return granularity; }

private:
	// Opens a hole at `index` (moving the tail up from the end down) and fills it.
	void placeAt(const T& element, u32 index)
	{
		if (index >= used)
		{
			allocator.construct(&data[used], element);
			return;
		}
		allocator.construct(&data[used], data[used - 1]);
		for (u32 i = used - 1; i > index; --i)
			data[i] = data[i - 1];
		data[index] = element;
	}

	void releaseAll()
	{
		for (u32 i = 0; i < used; ++i)
			allocator.destruct(&data[i]);
		allocator.deallocate(data);
		data = nullptr;
		used = allocated = 0;
	}

	// Max-heap over 1-based positions: build by sifting down from the middle,
	// then move the largest to the end of the unsorted part, one at a time.
	static void heapsort(T* items, u32 count)
	{
		auto at = [items](s32 i) -> T& { return items[i - 1]; };
		const s32 n = static_cast<s32>(count);
		auto sift = [&at](s32 element, s32 max)
		{
			while (element * 2 <= max)
			{
				s32 j = element * 2;
				if (j + 1 <= max && at(j) < at(j + 1))
					j = j + 1;
				if (at(element) < at(j))
				{
					T tmp(at(j));
					at(j) = at(element);
					at(element) = tmp;
					element = j;
				}
				else
					return;
			}
		};
		for (s32 i = n / 2; i >= 1; --i)
			sift(i, n);
		for (s32 last = n; last > 1; --last)
		{
			T tmp(at(1));
			at(1) = at(last);
			at(last) = tmp;
			sift(1, last - 1);
		}
	}

	T* data = nullptr;
	u32 allocated = 0;
	u32 used = 0;
	bool freeWhenDestroyed = true;
	bool isSorted = true;
	zovAllocator<T> allocator;
	u32 granularity = 1;
};
} // namespace zov::core
