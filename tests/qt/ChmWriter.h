/*
 * Lays out a whole help file in memory and writes it in one go. Add() only collects; Write()
 * builds the directory entries and the content side by side, then joins file header, section 0,
 * directory and content in that order. The offsets in the header follow from the sizes of the
 * parts before them, so a changed part needs its length changed too.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// Writes a small uncompressed compiled-help file: one directory chunk, every
// object stored in content section 0.
class ChmWriter {
 public:
  void Add(std::string path, std::string data) {
    files_.emplace_back(std::move(path), std::move(data));
  }

  void Write(const std::string& path) const {
    const std::uint32_t chunk = 4096;
    std::string content, entries;
    for (const auto& [name, data] : files_) {
      Cword(entries, name.size());
      entries += name;
      Cword(entries, 0);
      // Read before data is appended, so it is the object's start within content.
      Cword(entries, content.size());
      Cword(entries, data.size());
      content += data;
    }
    std::string pmgl = "PMGL";
    // Free space left in the chunk after its 20 header bytes and the entries, which may therefore
    // take at most 4076 bytes.
    Le32(pmgl, chunk - 20 - std::uint32_t(entries.size()));
    Le32(pmgl, 0);
    Le32(pmgl, 0xFFFFFFFF);
    Le32(pmgl, 0xFFFFFFFF);
    pmgl += entries;
    pmgl.resize(chunk, '\0');

    std::string itsp = "ITSP";
    for (std::uint32_t v :
         {1u, 0x54u, 0x0Au, chunk, 2u, 1u, 0xFFFFFFFFu, 0u, 0u, 1u, 0xFFFFFFFFu, 0x409u})
      Le32(itsp, v);
    itsp.append(16, '\x01');
    for (std::uint32_t v : {0x54u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}) Le32(itsp, v);

    const std::uint64_t headerLen = 0x60, sect0Len = 0x18;
    const std::uint64_t dirOffset = headerLen + sect0Len;
    const std::uint64_t dirLen = itsp.size() + pmgl.size();
    // (0x60 + 0x18) + (84 + 4096) = 4300, the file position of the first object.
    const std::uint64_t dataOffset = dirOffset + dirLen;
    std::string out = "ITSF";
    for (std::uint32_t v : {3u, 0x60u, 1u, 0u, 0x409u}) Le32(out, v);
    out.append(32, '\x02');
    Le64(out, headerLen);
    Le64(out, sect0Len);
    Le64(out, dirOffset);
    Le64(out, dirLen);
    Le64(out, dataOffset);
    Le32(out, 0x01FE);
    Le32(out, 0);
    Le64(out, dataOffset + content.size());
    Le64(out, 0);
    out += itsp + pmgl + content;
    std::ofstream(path, std::ios::binary) << out;
  }

 private:
  static void Le32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  }
  static void Le64(std::string& s, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) s += char((v >> (8 * i)) & 0xFF);
  }
  // Big-endian groups of seven bits, high bit set on all but the last.
  static void Cword(std::string& s, std::uint64_t v) {
    // The lowest group is stored before the loop, so 0 still gives one byte; 300 = 2 * 128 + 44
    // gives 0x82 0x2C.
    std::string groups(1, char(v & 0x7F));
    while (v >>= 7) groups.insert(groups.begin(), char(0x80 | (v & 0x7F)));
    s += groups;
  }
  std::vector<std::pair<std::string, std::string>> files_;
};
