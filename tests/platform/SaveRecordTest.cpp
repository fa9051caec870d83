#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/SaveRecord.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Of(std::initializer_list<std::pair<std::size_t, char>> runs) {
  Bytes bytes;
  for (const auto& [n, c] : runs) bytes.insert(bytes.end(), n, static_cast<std::uint8_t>(c));
  return bytes;
}

Bytes TextOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A file of 10,000 bytes saved longer or shorter, and what a start finds.
const Bytes kOld = Of({{10000, 'A'}}), kLonger = Of({{15000, 'B'}}), kShorter = Of({{5000, 'B'}});
struct TearCase {
  const char* name;
  const Bytes& next;
  Bytes now;
  bool left;  // taken for what the cut-off save left
};

// Each case against the record that textOf writes of a save from kOld to
// the case's next contents.
void ExpectLeftBySave(const std::function<Bytes(const Bytes& next)>& textOf,
                      std::initializer_list<TearCase> cases) {
  for (const TearCase& c : cases) {
    SaveRecord record;
    ASSERT_TRUE(record.Parse(textOf(c.next))) << c.name;
    EXPECT_EQ(record.IsLeftBySave(c.now), c.left) << c.name;
  }
}
}  // namespace

// Any name a file may have, a line break too, reads back as written; text
// that is no whole record is refused.
TEST(SaveRecord, ReadsBackWhatItWroteAndRefusesWhatIsNoRecord) {
  const Bytes old = Of({{5000, 'A'}}), next = Of({{9000, 'B'}});
  for (const std::string target : {"/a/x.k31", "/a/line\nbreak.k31", "/a/ two  spaces "}) {
    const SaveRecord record(target, old, next.data(), next.size());
    SaveRecord back;
    ASSERT_TRUE(back.Parse(record.Text())) << target;
    EXPECT_EQ(back.Target(), target);
    EXPECT_EQ(back.Old(), old);
    EXPECT_TRUE(back.HasPages());
    EXPECT_TRUE(back.IsWhole(next));
    EXPECT_TRUE(back.IsWhole(old));
    EXPECT_FALSE(back.IsWhole(Of({{9000, 'C'}})));
  }
  const Bytes whole = SaveRecord("/a/x.k31", old, next.data(), next.size()).Text();
  const std::string head(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(old.size()));
  const std::string noRecords[] = {
      "",
      "a data file\n",
      head.substr(0, head.size() - 2),                  // a page hash cut short
      "KM31Win save in place 2\n99 /a/x.k31\n",         // a name longer than the text
      "KM31Win save in place 2\n8 /a/x.k31\n1 00\n\n",  // a hash of two digits
      "KM31Win save in place\n/a/x.k31\n-1 0123456789abcdef\n",
      // a size whose page count wraps to none
      "KM31Win save in place 2\n8 /a/x.k31\n18446744073709551615 0123456789abcdef\n\n",
  };
  for (const std::string& text : noRecords) {
    SaveRecord record;
    EXPECT_FALSE(record.Parse(TextOf(text))) << text;
  }
  SaveRecord first;  // as the version before wrote it
  ASSERT_TRUE(first.Parse(TextOf("KM31Win save in place\n/a/x.k31\n3 0123456789abcdef\nold")));
  EXPECT_EQ(first.Target(), "/a/x.k31");
  EXPECT_EQ(first.Old(), TextOf("old"));
  EXPECT_FALSE(first.HasPages());
  EXPECT_FALSE(first.IsLeftBySave(TextOf("new")));
}

// A kill or a crash leaves each page of the file as it was (or as the space
// taken for the save left it) or as the save wrote it; anything else was
// written since.
TEST(SaveRecord, TellsAFileTheSaveLeftFromOneWrittenSince) {
  const Bytes &old = kOld, &longer = kLonger, &shorter = kShorter;
  const auto paged = [](const Bytes& next) {
    return SaveRecord("/a/x.k31", kOld, next.data(), next.size()).Text();
  };
  ExpectLeftBySave(
      paged, {
                 {"as it was", longer, old, true},
                 {"space taken", longer, Of({{10000, 'A'}, {5000, 0}}), true},
                 {"two pages written", longer, Of({{8192, 'B'}, {1808, 'A'}, {5000, 0}}), true},
                 {"a later page first", longer,
                  Of({{4096, 'A'}, {4096, 'B'}, {1808, 'A'}, {5000, 0}}), true},
                 {"growing unspaced", longer, Of({{12288, 'B'}}), true},
                 {"written, not yet cut", shorter, Of({{5000, 'B'}, {5000, 'A'}}), true},
                 {"half a page", longer, Of({{2048, 'B'}, {7952, 'A'}, {5000, 0}}), false},
                 {"another version", longer, Of({{15000, 'C'}}), false},
                 {"another length", longer, Of({{12000, 'B'}}), false},
                 {"longer than both", longer, Of({{15000, 'B'}, {1, 'B'}}), false},
                 {"shorter than before", longer, Of({{9000, 'A'}}), false},
             });
}

// A record with the new contents reads back whole; one cut short, grown or
// changed in either contents is no record.
TEST(SaveRecord, AWholeRecordReadsBackAndAnyChangeToItIsRefused) {
  const Bytes old = Of({{5000, 'A'}}), next = Of({{9000, 'B'}});
  const Bytes text =
      SaveRecord::WithNewContents("/a/line\nbreak.k31", old, next.data(), next.size()).Text();
  SaveRecord back;
  ASSERT_TRUE(back.Parse(text));
  EXPECT_EQ(back.Target(), "/a/line\nbreak.k31");
  EXPECT_EQ(back.Old(), old);
  EXPECT_TRUE(back.HasNewContents());
  EXPECT_TRUE(back.IsWhole(next));
  EXPECT_TRUE(back.IsWhole(old));
  EXPECT_FALSE(back.IsWhole(Of({{9000, 'C'}})));
  Bytes shorter(text.begin(), text.end() - 1), longer = text, newChanged = text, oldChanged = text;
  longer.push_back('A');
  newChanged[text.size() - old.size() - 1] = 'C';
  oldChanged.back() = 'C';
  for (const Bytes* bad : {&shorter, &longer, &newChanged, &oldChanged}) {
    SaveRecord record;
    EXPECT_FALSE(record.Parse(*bad)) << bad - &shorter;
  }
  SaveRecord paged;  // as the version before wrote it
  ASSERT_TRUE(paged.Parse(SaveRecord("/a/x.k31", old, next.data(), next.size()).Text()));
  EXPECT_TRUE(paged.HasPages());
  EXPECT_FALSE(paged.HasNewContents());
}

// With the new contents kept, a file is the save's when each byte is, at
// its place, the old contents' (past their end the zero of the space
// taken) or the new ones', its length the old, the new or between: a cut
// at any byte, pages written back in any order (a power cut before the
// sync), old bytes going back over the new.
TEST(SaveRecord, AWholeRecordTellsATearAtAnyByteFromAFileWrittenSince) {
  const Bytes &old = kOld, &longer = kLonger, &shorter = kShorter;
  const auto whole = [](const Bytes& next) {
    return SaveRecord::WithNewContents("/a/x.k31", kOld, next.data(), next.size()).Text();
  };
  ExpectLeftBySave(
      whole,
      {
          {"as it was", longer, old, true},
          {"space taken", longer, Of({{10000, 'A'}, {5000, 0}}), true},
          {"space taken part-way", longer, Of({{10000, 'A'}, {2000, 0}}), true},
          {"one byte written", longer, Of({{1, 'B'}, {9999, 'A'}, {5000, 0}}), true},
          {"half a page", longer, Of({{2048, 'B'}, {7952, 'A'}, {5000, 0}}), true},
          {"growing unspaced, cut inside a page", longer, Of({{12001, 'B'}}), true},
          {"written, not yet cut", shorter, Of({{5000, 'B'}, {5000, 'A'}}), true},
          {"shorter, cut inside a page", shorter, Of({{4097, 'B'}, {5903, 'A'}}), true},
          {"old bytes going back", longer, Of({{3000, 'A'}, {5000, 'B'}, {2000, 'A'}, {5000, 0}}),
           true},
          {"old bytes inside the new", longer,
           Of({{2000, 'B'}, {1000, 'A'}, {2000, 'B'}, {5000, 'A'}, {5000, 0}}), true},
          {"new pages on both sides of an old one", longer,
           Of({{4096, 'B'}, {4096, 'A'}, {6808, 'B'}}), true},
          {"torn inside a page, later pages new", longer,
           Of({{5000, 'B'}, {3192, 'A'}, {6808, 'B'}}), true},
          {"new past the old end, space between", longer,
           Of({{10000, 'A'}, {2000, 0}, {3000, 'B'}}), true},
          {"shorter, cut with old bytes left", shorter, Of({{3000, 'B'}, {2000, 'A'}}), true},
          {"shorter, cut part-way", shorter, Of({{5000, 'B'}, {2000, 'A'}}), true},
          {"another version", longer, Of({{15000, 'C'}}), false},
          {"one byte neither", longer, Of({{5000, 'B'}, {1, 'C'}, {4999, 'A'}, {5000, 0}}), false},
          {"a zero inside the old length", longer,
           Of({{5000, 'B'}, {1, 0}, {4999, 'A'}, {5000, 0}}), false},
          {"a new byte past the new length", shorter, Of({{6000, 'B'}, {4000, 'A'}}), false},
          {"cut short of its old end", shorter, Of({{5000, 'B'}, {5000, 0}}), false},
          {"longer than both", longer, Of({{15000, 'B'}, {1, 'B'}}), false},
          {"shorter than before", longer, Of({{9000, 'A'}}), false},
      });
}

// The first bytes of a file tell, without the rest, whether it may be a
// record: a header that reads, with sizes that add up to the file's, and
// a target that is an absolute path no longer than any a file may have.
TEST(SaveRecord, ItsHeadTellsAFileThatIsNoRecord) {
  const Bytes old = Of({{5000, 'A'}}), next = Of({{9000, 'B'}});
  const Bytes whole = SaveRecord::WithNewContents("/a/x.k31", old, next.data(), next.size()).Text();
  const Bytes paged = SaveRecord("/a/x.k31", old, next.data(), next.size()).Text();
  const std::string first = "KM31Win save in place\n/a/x.k31\n3 0123456789abcdef\nold";
  const std::string huge = "18446744073709550000 0123456789abcdef\n";
  const struct {
    const char* name;
    Bytes text;
    std::uintmax_t size;
    bool may;
  } cases[] = {
      {"a whole record", whole, whole.size(), true},
      {"a whole record grown", whole, whole.size() + 1, false},
      {"a whole record cut short", whole, whole.size() - 1, false},
      {"the version before's", paged, paged.size(), true},
      {"its page hashes cut short", paged, paged.size() - old.size() - 1, false},
      {"the first version's", TextOf(first), first.size(), true},
      {"a relative target", TextOf("KM31Win save in place\na/x.k31\n3 0123456789abcdef\nold"),
       first.size() - 1, false},
      {"a name longer than any path",
       TextOf("KM31Win save in place 3\n5000 /" + std::string(4999, 'n') +
              "\n0 cbf29ce484222325\n0 cbf29ce484222325\n"),
       5068, false},
      {"not a record", TextOf("a data file\n"), std::uintmax_t{1} << 31, false},
      {"sizes past any file", TextOf("KM31Win save in place 3\n8 /a/x.k31\n" + huge + huge),
       std::uintmax_t{1} << 31, false},
  };
  for (const auto& c : cases) {
    const Bytes head(c.text.begin(), c.text.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                          c.text.size(), SaveRecord::kHeadBytes)));
    EXPECT_EQ(SaveRecord::MayBeRecord(head, c.size), c.may) << c.name;
    SaveRecord record;
    if (c.size == c.text.size()) {
      EXPECT_EQ(record.Parse(c.text), c.may) << c.name;
    }
  }
}
