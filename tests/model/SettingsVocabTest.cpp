/*
 * Checks that the settings choice lists have the expected length and show the expected text at a
 * chosen index. A case names one list, and the parameterised test asks VocabSize and VocabText for
 * it, then compares the answers with DisplayTexts, the shared array in which the lists lie as
 * runs. VocabFirst gives the index where a run starts, so a choice sits at that index plus its
 * value, and a null entry follows the last choice. Trailing blanks count in the comparison,
 * because the padding belongs to the returned text.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/DisplayTexts.h"

namespace {
// One entry of a settings list as a screen shows it: the list's length and
// the text of one choice, padding kept.
struct VocabCase {
  const char* name;
  VocabId vocab;
  // value counts from 0 and must stay below size. Many cases take size - 1, where a missing or
  // added entry shows up.
  int size, value;
  const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name for a
// failed test instead of the bytes of the struct.
void PrintTo(const VocabCase& c, std::ostream* os) { *os << c.name; }

class SettingsVocab : public ::testing::TestWithParam<VocabCase> {};

TEST_P(SettingsVocab, ListLengthAndShownText) {
  const VocabCase& c = GetParam();
  EXPECT_EQ(VocabSize(c.vocab), c.size);
  // A failed ASSERT ends the test here, because building a std::string from a null pointer on the
  // next line is undefined.
  ASSERT_NE(VocabText(c.vocab, c.value), nullptr);
  EXPECT_EQ(std::string(VocabText(c.vocab, c.value)), c.text);
  // Compares pointers, not characters: VocabText must return the entry of the shared array itself.
  EXPECT_EQ(DisplayTexts[VocabFirst(c.vocab) + c.value], VocabText(c.vocab, c.value));
  EXPECT_EQ(DisplayTexts[VocabFirst(c.vocab) + c.size], nullptr) << "run ends with a null entry";
}

// A new case needs a unique name made of letters and digits, because the lambda at the end turns
// it into the test name.
INSTANTIATE_TEST_SUITE_P(
    Lists, SettingsVocab,
    ::testing::Values(
        VocabCase{"ProductTypes", VocabProductTypes, 4, 3, "handheld(KT-Q430)"},
        VocabCase{"OptionUnits", VocabOptionUnits, 7, 6, "LTU-65"},
        VocabCase{"OptionUnitsZcu18", VocabOptionUnitsZcu18, 9, 1, "ZCU-18"},
        VocabCase{"OptionUnitsZcu12", VocabOptionUnitsZcu12, 9, 4, "KT-Net"},
        VocabCase{"P25EncryptionTypes", VocabP25EncryptionTypes, 4, 3, "DES/AES"},
        VocabCase{"DisableEnable", VocabDisableEnable, 2, 1, "Enable "},
        VocabCase{"EnableDisable", VocabEnableDisable, 2, 1, "Disable "},
        VocabCase{"OffOn", VocabOffOn, 2, 1, "On "},
        VocabCase{"HandheldKeyLamp", VocabHandheldKeyFunctions, 65, 2, "LAMP "},
        VocabCase{"HandheldKeyLast", VocabHandheldKeyFunctions, 65, 64, "Lamp/Group Lock "},
        VocabCase{"MobileKeyLamp", VocabMobileKeyFunctions, 64, 2, "LAMP/DIMMER         "},
        VocabCase{"MobileKeyEncryption", VocabMobileKeyFunctions, 64, 8, "Encryption "},
        VocabCase{"MobileKeyLast", VocabMobileKeyFunctions, 64, 63, "Key Set             "},
        VocabCase{"ToggleSwitch", VocabToggleSwitchFunctions, 15, 14, "Clear Voice         "},
        VocabCase{"PanelLed", VocabPanelLedFunctions, 16, 15, "RFC                 "},
        VocabCase{"KeyHoldTimes", VocabKeyHoldTimes, 4, 0, "50 msecs "},
        VocabCase{"TxTimerOne", VocabTxTimers, 8, 1, "1   min"},
        VocabCase{"TxTimerSeven", VocabTxTimers, 8, 7, "7   mins"},
        VocabCase{"PenaltyTimers", VocabPenaltyTimers, 4, 1, "6  secs"},
        VocabCase{"MicGains", VocabMicGains, 7, 3, "Standard"},
        VocabCase{"PowerOnConditions", VocabPowerOnConditions, 5, 4, "Home   "},
        VocabCase{"HornAlertTimes", VocabHornAlertTimes, 8, 7, "3  mins"},
        VocabCase{"RxSaveRatios", VocabRxSaveRatios, 8, 7, "1:7"},
        VocabCase{"SubBandUnitsUhf", VocabSubBandUnitsUhf, 3, 2, "UHF 380-450MHz"},
        // A mobile emergency channel of choice 2 is stored and reported too.
        VocabCase{"EmgChannelMobile", VocabEmgChannelMobile, 3, 2, "DIRECT"},
        VocabCase{"EmgChannelHandheld", VocabEmgChannelHandheld, 3, 2, "Current"},
        VocabCase{"OtarTekDisplay", VocabOtarTekDisplay, 3, 2, "Keyset Name"},
        VocabCase{"ScanResumeTimeRx", VocabScanResumeTimeRx, 16, 2, "1"},
        VocabCase{"ScanResumeTimeTx", VocabScanResumeTimeTx, 16, 15, "60"},
        VocabCase{"ScanRevertChannel", VocabScanRevertChannel, 4, 1, "Home Channel     "},
        VocabCase{"EmgLedColor", VocabEmgLedColor, 7, 4, "Pink"},
        VocabCase{"LoneWorkerFirst", VocabEmgLoneWorkerTimer, 16, 0, "5  Min"},
        VocabCase{"LoneWorkerLast", VocabEmgLoneWorkerTimer, 16, 15, "80 Min"},
        VocabCase{"DsubInput", VocabDsubInput, 25, 24, "AF Mute             "},
        VocabCase{"DsubOutput", VocabDsubOutput, 18, 13, "5-Tone ACC4         "},
        VocabCase{"PasswordKeysMobile", VocabPasswordKeysMobile, 9, 8, "PTT                "},
        VocabCase{"PasswordKeysHandheld", VocabPasswordKeysHandheld, 21, 16, "Top SEL           "},
        VocabCase{"OtarRetryDuration", VocabOtarRetryDuration, 16, 15, "16 sec"},
        VocabCase{"PagingCodeMode", VocabPagingCodeMode, 2, 1, "ENC & DEC"}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
