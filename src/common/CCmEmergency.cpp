/*
 * Edits the emergency settings in a local copy that is filled from the radio image on load and
 * written back only by StoreModels. Rows ties each control to a field of the copy, or to a getter
 * and setter where one control stands for several fields, as with the channel choice and the LED
 * colour. Which controls are enabled depends on the kind of radio, its display and settings made
 * on the same screen.
 */
#include "common/CCmEmergency.h"

#include "Inc/ComboLists.h"
#include "common/ChannelEntry.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
using E = EmergencyData;
template <class T>
using Ref = FieldRef<E, T>;

// Without a radio setup both tests are false, so the screen behaves as for a mobile without a
// display.
bool Handheld() { return TheRadioSetup && TheRadioSetup->productType != 0; }
bool Display() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }

// kDirect and kHome share the value 1, so a stored channel choice can only be read together with
// Handheld.
constexpr int kDirect = 1;  // handheld "DIRECT"
constexpr int kHome = 1;    // mobile "Home"
constexpr int kCurrent = 2;

// The colour bits as the list shows them: Blue, Green, Red, Aqua, Pink,
// Yellow, White; -1 (no item) without a bit.
constexpr int kColorBits[] = {0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};
// Blue and green together give bits 3, found at index 3, Aqua.
int ColorItem(const E& e) {
  const int bits = (e.ledColorBlue ? 1 : 0) | (e.ledColorGreen ? 2 : 0) | (e.ledColorRed ? 4 : 0);
  for (int i = 0; i < 7; ++i)
    if (kColorBits[i] == bits) return i;
  return -1;
}
// item indexes kColorBits directly and must be 0 to 6. Item 5, Yellow, has bits 110: green and red
// are set and blue is cleared.
void SetColorItem(E& e, int item) {
  const int bits = kColorBits[item];
  e.ledColorBlue = bits & 1 ? 1 : 0;
  e.ledColorGreen = bits & 2 ? 1 : 0;
  e.ledColorRed = bits & 4 ? 1 : 0;
}

// Puts the entry for 0, which is not a number of minutes, before the steps of 10 from 10 to 150.
std::vector<ChoiceItem> EmergencyTimes() {
  std::vector<ChoiceItem> items{{"Infinity", 0}};
  const auto minutes = NumberList(10, 150, 10, "%-3ld mins", 1)();
  items.insert(items.end(), minutes.begin(), minutes.end());
  return items;
}
std::vector<ChoiceItem> TransmitTimes() {
  std::vector<ChoiceItem> items{{"0  sec", 0}};
  const auto seconds = NumberList(5, 75, 5, "%-2ld secs", 1)();
  items.insert(items.end(), seconds.begin(), seconds.end());
  return items;
}
}  // namespace

CCmEmergency::CCmEmergency(Window* parent)
    : CCmScreen(kTemplateId, parent), fields_(emergency_, Rows()) {}

std::vector<FieldBinding<E>> CCmEmergency::Rows() {
  const auto handheldOnly = [](const E&) { return Handheld(); };
  // A mobile always passes; a handheld needs a display.
  const auto withDisplay = [](const E&) { return !Handheld() || Display(); };
  const auto ledShown = [](const E& e) { return Handheld() && e.emgLed != 0; };
  auto onOff = [](int id, std::uint8_t E::*field) {
    return bind::Choice(id, field, VocabItems(VocabDisableEnable));
  };
  // "Current" is the DIRECT entry with the current-channel flag.
  const Ref<int> channelSel{
      [](const E& e) { return e.emgCurrent ? kCurrent : int{e.emgChannelSel}; },
      [](E& e, int item) {
        // "Current" is kept as the flag with a stored choice of 0; any other item clears the flag,
        // which would otherwise override it in the getter.
        e.emgCurrent = item == kCurrent ? 1 : 0;
        e.emgChannelSel = static_cast<std::uint8_t>(item == kCurrent ? 0 : item);
      }};
  const auto channels = [] {
    return Handheld() ? VocabList(VocabEmgChannelHandheld)()
                      : VocabList(VocabEmgChannelMobile, 2)();
  };

  // The direct channel by its ordinal over all groups; the group follows.
  FieldBinding<E> channelNo =
      ChannelEntryRow<E>(
          IDC_EMG_CHANNEL_NO,
          [](const E& e) -> std::string {
            if (Handheld() && !e.emgCurrent && e.emgChannelSel == kDirect)
              return ChannelWithGroup(e.emgChannel, e.emgGroup);
            // On a mobile the number shown is the home channel, for reading only: the row is
            // enabled just for a handheld on DIRECT, and its setter writes the emergency channel,
            // not the home one.
            if (!Handheld() && e.emgChannelSel == kHome)
              return ChannelWithGroup(e.homeChannel, e.homeGroup);
            return {};
          },
          [](E& e, int n) {
            // Stored as entered, counted from 1, unlike the direct channel screen, which stores
            // one less.
            e.emgChannel = n;
            e.emgGroup = static_cast<std::uint8_t>(GroupOfOrdinal(n));
          })
          .CharClass(CharClass::UnsignedInt)
          .EnabledWhen(
              [](const E& e) { return Handheld() && !e.emgCurrent && e.emgChannelSel == kDirect; });

  return {
      bind::List(IDC_EMG_CHANNEL, channelSel, channels),
      std::move(channelNo),
      onOff(IDC_EMG_AF_MUTE, &E::audioMute),
      onOff(IDC_EMG_LCD, &E::emgLcd).EnabledWhen(withDisplay),
      onOff(IDC_EMG_LED, &E::emgLed),
      bind::Choice(IDC_EMG_LED_BLINK, &E::ledBlinkMode, VocabItems(VocabEmgLedBlink))
          .EnabledWhen(ledShown),
      bind::List(IDC_EMG_LED_COLOR, Ref<int>{ColorItem, SetColorItem}, VocabList(VocabEmgLedColor))
          .EnabledWhen(ledShown),
      bind::Choice(IDC_EMG_LED_BRIGHT, &E::ledBright, VocabItems(VocabEmgLedBright))
          .EnabledWhen(ledShown),
      bind::List(IDC_EMG_TIME, &E::emgTime, EmergencyTimes),
      bind::List(IDC_EMG_RX_TIME, &E::emgRxTime, NumberList(10, 160, 10, "%-3ld secs")),
      bind::List(IDC_EMG_TX_TIME, &E::emgTxTime, TransmitTimes),
      bind::Choice(IDC_EMG_KEY_HOLD, &E::emgKeyHoldTime, VocabItems(VocabEmgKeyHoldTime)),
      onOff(IDC_EMG_MIC, &E::emgMic),
      onOff(IDC_EMG_KEY_INH, &E::emgKeyInhibit),
      onOff(IDC_EMG_DSP, &E::emgDsp).EnabledWhen(withDisplay),
      bind::Text(IDC_EMG_DTMF_CODE, &E::dtmfCode, 15).CharClass(CharClass::Dtmf),
      bind::Choice(IDC_EMG_LONE_WORKER, &E::loneWorkerTimer, VocabItems(VocabEmgLoneWorkerTimer))
          .EnabledWhen(handheldOnly),
      bind::Choice(IDC_EMG_SILENT, &E::emgSilent, VocabItems(VocabEmgSilentMode))
          .EnabledWhen(handheldOnly),
      // Shown and stored, never changed here.
      onOff(IDC_EMG_RX_FLASH, &E::emgRxFlash).EnabledWhen([](const E&) { return false; }),
  };
}

void CCmEmergency::LoadModels() { emergency_.LoadFromImage(RadioImage); }

void CCmEmergency::InitControls() {
  RefusePaste();
  Bind(fields_);
  fields_.ShowAll();
}

void CCmEmergency::StoreModels() { emergency_.StoreToImage(RadioImage); }
