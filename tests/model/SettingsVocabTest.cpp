#include <gtest/gtest.h>

#include <string>

#include "model/DisplayTexts.h"

TEST(SettingsVocab, SizesAndPaddedTexts) {
  const struct {
    VocabId vocab;
    int size, value;
    const char* text;
  } cases[] = {
      {VocabProductTypes, 4, 3, "handheld(KT-Q430)"},
      {VocabOptionUnits, 7, 6, "LTU-65"},
      {VocabOptionUnitsZcu18, 9, 1, "ZCU-18"},
      {VocabOptionUnitsZcu12, 9, 4, "KT-Net"},
      {VocabP25EncryptionTypes, 4, 3, "DES/AES"},
      {VocabDisableEnable, 2, 1, "Enable "},
      {VocabEnableDisable, 2, 1, "Disable "},
      {VocabOffOn, 2, 1, "On "},
      {VocabHandheldKeyFunctions, 65, 2, "LAMP "},
      {VocabHandheldKeyFunctions, 65, 64, "Lamp/Group Lock "},
      {VocabMobileKeyFunctions, 64, 2, "LAMP/DIMMER         "},
      {VocabMobileKeyFunctions, 64, 8, "Encryption "},
      {VocabMobileKeyFunctions, 64, 63, "Key Set             "},
      {VocabToggleSwitchFunctions, 15, 14, "Clear Voice         "},
      {VocabPanelLedFunctions, 16, 15, "RFC                 "},
      {VocabKeyHoldTimes, 4, 0, "50 msecs "},
      {VocabTxTimers, 8, 1, "1   min"},
      {VocabTxTimers, 8, 7, "7   mins"},
      {VocabPenaltyTimers, 4, 1, "6  secs"},
      {VocabMicGains, 7, 3, "Standard"},
      {VocabPowerOnConditions, 5, 4, "Home   "},
      {VocabHornAlertTimes, 8, 7, "3  mins"},
      {VocabRxSaveRatios, 8, 7, "1:7"},
      {VocabSubBandUnitsUhf, 3, 2, "UHF 380-450MHz"},
      // A mobile emergency channel of choice 2 is stored and reported too.
      {VocabEmgChannelMobile, 3, 2, "DIRECT"},
      {VocabEmgChannelHandheld, 3, 2, "Current"},
      {VocabOtarTekDisplay, 3, 2, "Keyset Name"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VocabSize(c.vocab), c.size) << c.text;
    ASSERT_NE(VocabText(c.vocab, c.value), nullptr) << c.text;
    EXPECT_EQ(std::string(VocabText(c.vocab, c.value)), c.text);
    EXPECT_EQ(DisplayTexts[VocabFirst(c.vocab) + c.size], nullptr) << "run ends with a null entry";
  }
}
