#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "qt/ChmFile.h"

namespace {
// Writes a small uncompressed compiled-help file: one directory chunk, every
// object stored in content section 0.
class ChmWriter {
public:
  void Add(std::string path, std::string data) { files_.emplace_back(std::move(path), std::move(data)); }

  void Write(const std::string& path) const {
    const std::uint32_t chunk = 4096;
    std::string content, entries;
    for (const auto& [name, data] : files_) {
      Cword(entries, name.size());
      entries += name;
      Cword(entries, 0);
      Cword(entries, content.size());
      Cword(entries, data.size());
      content += data;
    }
    std::string pmgl = "PMGL";
    Le32(pmgl, chunk - 20 - std::uint32_t(entries.size()));
    Le32(pmgl, 0);
    Le32(pmgl, 0xFFFFFFFF);
    Le32(pmgl, 0xFFFFFFFF);
    pmgl += entries;
    pmgl.resize(chunk, '\0');

    std::string itsp = "ITSP";
    for (std::uint32_t v : {1u, 0x54u, 0x0Au, chunk, 2u, 1u, 0xFFFFFFFFu, 0u, 0u, 1u,
                            0xFFFFFFFFu, 0x409u})
      Le32(itsp, v);
    itsp.append(16, '\x01');
    for (std::uint32_t v : {0x54u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}) Le32(itsp, v);

    const std::uint64_t headerLen = 0x60, sect0Len = 0x18;
    const std::uint64_t dirOffset = headerLen + sect0Len;
    const std::uint64_t dirLen = itsp.size() + pmgl.size();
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
    std::string groups(1, char(v & 0x7F));
    while (v >>= 7) groups.insert(groups.begin(), char(0x80 | (v & 0x7F)));
    s += groups;
  }
  std::vector<std::pair<std::string, std::string>> files_;
};

std::string SystemFile(const std::string& defaultTopic, const std::string& title) {
  std::string s(4, '\0');
  s[0] = 3;
  for (auto [code, text] : {std::pair{2, defaultTopic}, std::pair{3, title}}) {
    std::string data = text + '\0';
    s += char(code);
    s += '\0';
    s += char(data.size());
    s += '\0';
    s += data;
  }
  return s;
}

std::string ContextMap(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) {
  std::string s;
  auto le = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  };
  le(std::uint32_t(pairs.size() * 8));
  for (auto [id, offset] : pairs) {
    le(id);
    le(offset);
  }
  return s;
}

struct TempChm {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("km31win-help-" + std::to_string(::getpid()) + ".chm")).string();
  ~TempChm() { std::remove(path.c_str()); }
};
}  // namespace

TEST(ChmFile, MissingFileDoesNotOpen) {
  ChmFile f;
  EXPECT_FALSE(f.Open("/nonexistent/KM31WIN.chm"));
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.Read("/index.htm"));
  EXPECT_EQ(f.TopicForContext(98385), "");
}

TEST(ChmFile, ContextMapAndDefaultTopic) {
  TempChm tmp;
  ChmWriter w;
  std::string strings = std::string("\0", 1) + "start.htm" + '\0' + "html/grid.htm" + '\0' + "gone.htm" + '\0';
  w.Add("/#IVB", ContextMap({{98385, 1}, {0x20080, 11}, {1242044, 25}}));
  w.Add("/#STRINGS", strings);
  w.Add("/#SYSTEM", SystemFile("welcome.htm", "KM31 Help"));
  w.Add("/html/grid.htm", "<p>grid</p>");
  w.Add("/start.htm", "<p>start</p>");
  w.Add("/welcome.htm", "<p>welcome</p>");
  w.Write(tmp.path);

  ChmFile f;
  ASSERT_TRUE(f.Open(tmp.path));
  EXPECT_EQ(f.Title(), "KM31 Help");
  EXPECT_EQ(f.DefaultTopic(), "/welcome.htm");
  EXPECT_EQ(f.Read("/html/grid.htm").value_or(""), "<p>grid</p>");
  const struct {
    std::uint32_t context;
    const char* topic;
  } cases[] = {
      {98385, "/start.htm"},
      {0x20080, "/html/grid.htm"},
      {1242044, "/welcome.htm"},  // mapped to a topic the file lacks
      {0xF103, "/welcome.htm"},   // not mapped
  };
  for (auto c : cases) EXPECT_EQ(f.TopicForContext(c.context), c.topic) << c.context;
}

TEST(ChmFile, WithoutSystemFileTheFirstPageIsTheDefault) {
  TempChm tmp;
  ChmWriter w;
  w.Add("/a.css", "p{}");
  w.Add("/only.htm", "<p>x</p>");
  w.Write(tmp.path);
  ChmFile f;
  ASSERT_TRUE(f.Open(tmp.path));
  EXPECT_EQ(f.DefaultTopic(), "/only.htm");
  EXPECT_EQ(f.TopicForContext(5), "/only.htm");
}
