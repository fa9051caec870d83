/*
 * Builds small help files with ChmWriter in a temporary directory and checks how ChmFile and
 * HelpViewer read them back. A context id leads through /#IVB to a byte offset in /#STRINGS, where
 * the topic's path stands. An id without a usable topic ends at the default topic, which comes
 * from /#SYSTEM or else is the first page.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ChmWriter.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "qt/ChmFile.h"
#include "qt/HelpViewer.h"

namespace {
// Four leading bytes, then for each text a 16-bit code, a 16-bit length and the text with its NUL;
// code 2 is the default topic, 3 the title. Only the low length byte is filled, so a text may have
// at most 254 characters: "welcome.htm" gives 11 + 1 = 12.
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

// The leading size counts bytes, not pairs: three pairs give 3 * 8 = 24.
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
  // Declared before path, whose initializer uses it.
  TempDir dir;
  std::string path = dir.File("KM31WIN.chm");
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
  // The map's offsets count from the leading NUL: start.htm is at 1, html/grid.htm at 1 + 9 + 1 =
  // 11, gone.htm at 11 + 13 + 1 = 25. Without the explicit length, "\0" would make an empty string
  // and shift them all.
  std::string strings =
      std::string("\0", 1) + "start.htm" + '\0' + "html/grid.htm" + '\0' + "gone.htm" + '\0';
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
  // The style sheet comes first, so the default has to be chosen by kind of file, not by position.
  w.Add("/a.css", "p{}");
  w.Add("/only.htm", "<p>x</p>");
  w.Write(tmp.path);
  ChmFile f;
  ASSERT_TRUE(f.Open(tmp.path));
  EXPECT_EQ(f.DefaultTopic(), "/only.htm");
  EXPECT_EQ(f.TopicForContext(5), "/only.htm");
}

TEST(HelpViewer, ShowsTheTopicOfAContext) {
  // Qt needs its application object before any widget is made.
  TestApp();
  TempChm tmp;
  ChmWriter w;
  std::string strings = std::string("\0", 1) + "start.htm" + '\0';
  w.Add("/#IVB", ContextMap({{98385, 1}}));
  w.Add("/#STRINGS", strings);
  w.Add("/#SYSTEM", SystemFile("welcome.htm", "KM31 Help"));
  w.Add("/start.htm",
        "<html><body><p>Getting started</p><a href=\"welcome.htm\">on</a></body></html>");
  w.Add("/welcome.htm", "<p>Welcome page</p>");
  w.Write(tmp.path);

  HelpViewer viewer;
  ASSERT_TRUE(viewer.ShowContext(QString::fromStdString(tmp.path), 98385, nullptr));
  EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Getting started")));
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("KM31 Help"));
  // Links inside the file are followed from the file.
  viewer.setSource(viewer.source().resolved(QUrl(QStringLiteral("welcome.htm"))));
  EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Welcome page")));
}
