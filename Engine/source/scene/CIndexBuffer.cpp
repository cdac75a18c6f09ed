/*
 * Holds a list of indices whose width, 16 or 32 bits, can be changed at run time by building a new
 * list and moving the contents over.
 */
#include "scene/CIndexBuffer.h"

#include "os/Printer.h"

namespace zov::scene
{
CIndexBuffer::CIndexBuffer(video::E_INDEX_TYPE indexType)
{
	setType(indexType);
}

CIndexBuffer::~CIndexBuffer()
{
	delete Indices;
}

video::E_INDEX_TYPE CIndexBuffer::getType() const
{
	return Indices ? Indices->getType() : video::EIT_16BIT;
}

void CIndexBuffer::setType(video::E_INDEX_TYPE indexType)
{
	// The new list is filled before the old one is deleted, and an unknown type returns early,
	// leaving the current list in place.
	IIndexList* newList = nullptr;
	switch (indexType)
	{
	case video::EIT_16BIT:
		newList = new CSpecificIndexList<u16>();
		break;
	case video::EIT_32BIT:
		newList = new CSpecificIndexList<u32>();
		break;
	default:
		os::Printer::log("Unknown index type of a dynamic index buffer ignored.", ELL_WARNING);
		return;
	}
	if (Indices)
	{
		const u32 n = Indices->size();
		newList->reallocate(n);
		for (u32 i = 0; i < n; ++i)
			newList->push_back((*Indices)[i]);
		delete Indices;
	}
	Indices = newList;
}
} // namespace zov::scene
