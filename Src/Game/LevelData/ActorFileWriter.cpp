/*
 * Writes actor records in the two forms ActorFileReader reads. The binary form saves space by
 * leaving out trailing words that equal the previous record's, so the order of records matters.
 * The XML form names each word that is set and stands on its own.
 */
#include "Game/LevelData/ActorFileWriter.h"

#include "io/IXMLWriter.h"

#include <algorithm>
#include <string>

std::vector<unsigned char> ActorFileWriter::EncodeBinary(const std::vector<ActorRecord>& records)
{
	std::vector<unsigned char> bytes;
	// Mirrors the reader's record and must start with the same default values, or the first
	// actor's omitted words would read back differently.
	ActorRecord held;
	for (const ActorRecord& record : records)
	{
		// One past the last changed word. If only word 4 differs, n is 5 and the record takes 11
		// bytes; an exact repeat is a single 0 byte.
		int n = 0;
		for (int w = 0; w < ActorRecord::SourceCount; ++w)
			if (record.words[w] != held.words[w])
				n = w + 1;
		bytes.push_back(static_cast<unsigned char>(n));
		for (int w = 0; w < n; ++w)
		{
			const auto word = static_cast<uint16_t>(record.words[w]);
			bytes.push_back(static_cast<unsigned char>(word & 0xFF));
			bytes.push_back(static_cast<unsigned char>(word >> 8));
			held.words[w] = record.words[w];
		}
	}
	return bytes;
}

void ActorFileWriter::WriteXml(zov::io::IXMLWriter& writer, const std::vector<ActorRecord>& records)
{
	writer.writeXMLHeader();
	writer.writeLineBreak();
	writer.writeElement(L"Actors");
	writer.writeLineBreak();
	for (const ActorRecord& record : records)
	{
		// Ids past the last trigger word cannot be read back: they are left out.
		const int triggers =
		    std::min(record.TriggerCount(), ActorRecord::LastTriggerWord - ActorRecord::BandedTriggers);
		// ParamNum must match the elements that follow, because the reader consumes that many: two
		// plain words and three triggers give 2 + 1 + 3 = 6.
		int count = triggers > 0 ? triggers + 1 : 0;
		for (int w = 0; w < ActorRecord::PlainNamedWords; ++w)
			count += record.words[w] != -1;
		writer.writeElement(L"Actor", false, L"ParamNum", std::to_wstring(count & 0xFF).c_str());
		writer.writeLineBreak();
		for (int w = 0; w < ActorRecord::PlainNamedWords; ++w)
		{
			if (record.words[w] == -1)
				continue;
			writer.writeElement(ActorParamName[w], true, L"data", std::to_wstring(record.words[w]).c_str());
			writer.writeLineBreak();
		}
		if (triggers > 0)
		{
			const wchar_t* banded = ActorParamName[ActorRecord::BandedTriggers];
			writer.writeElement(banded, true, L"data", std::to_wstring(triggers).c_str());
			writer.writeLineBreak();
			// Triggers come last, directly behind their count, since the reader places them by
			// position.
			for (int i = 0; i < triggers; ++i)
			{
				const std::wstring name = banded + std::to_wstring(i);
				const int id = record.words[ActorRecord::BandedTriggers + 1 + i];
				writer.writeElement(name.c_str(), true, L"data", std::to_wstring(id).c_str());
				writer.writeLineBreak();
			}
		}
		writer.writeClosingTag(L"Actor");
		writer.writeLineBreak();
	}
	writer.writeLineBreak();
	writer.writeClosingTag(L"Actors");
}
