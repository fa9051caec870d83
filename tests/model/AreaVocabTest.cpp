/*
 * Checks sizes and texts of selected vocabularies in the shared DisplayTexts array. Each
 * vocabulary is a run of entries starting at VocabFirst and ended by a null pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/DisplayTexts.h"

// Trailing and inner spaces are part of the text, so "5  Min" needs both of its spaces.
TEST(SettingsVocab, AreaTextsKeepTheirPadding) {
  const struct {
    VocabId vocab;
    int size;
    int value;
    const char* text;
  } cases[] = {
      {VocabScanResumeTimeRx, 16, 2, "1"},
      {VocabScanResumeTimeTx, 16, 15, "60"},
      {VocabScanRevertChannel, 4, 1, "Home Channel     "},
      {VocabEmgLedColor, 7, 4, "Pink"},
      {VocabEmgLoneWorkerTimer, 16, 0, "5  Min"},
      {VocabEmgLoneWorkerTimer, 16, 15, "80 Min"},
      {VocabDsubInput, 25, 24, "AF Mute             "},
      {VocabDsubOutput, 18, 13, "5-Tone ACC4         "},
      {VocabPasswordKeysMobile, 9, 8, "PTT                "},
      {VocabPasswordKeysHandheld, 21, 16, "Top SEL           "},
      {VocabOtarRetryDuration, 16, 15, "16 sec"},
      {VocabPagingCodeMode, 2, 1, "ENC & DEC"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VocabSize(c.vocab), c.size) << c.text;
    // Must stop the test here, because building a std::string from null is undefined.
    ASSERT_NE(VocabText(c.vocab, c.value), nullptr) << c.text;
    EXPECT_EQ(std::string(VocabText(c.vocab, c.value)), c.text);
    EXPECT_EQ(DisplayTexts[VocabFirst(c.vocab) + c.value], VocabText(c.vocab, c.value));
    // A wrong size or a missing terminator shows up at this index.
    EXPECT_EQ(DisplayTexts[VocabFirst(c.vocab) + c.size], nullptr) << c.text;
  }
}
