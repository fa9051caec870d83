/*
 * Carries the MDC1200 settings between the image and the members, and brings typed text to four
 * digits. Loading replaces PTT IDs that cannot stand as an identity, so a load followed by a store
 * can change the image. The load reads ExtendedMdcMode, which therefore has to be set beforehand.
 */
#include "model/Mdc1200Data.h"

#include "model/ModelGlobals.h"

namespace {
constexpr const char* kFirstId = "0001";

std::string LeftFilled(const std::string& text) {
  // The prefix guarantees at least four characters, so the subtraction cannot wrap. "12" gives
  // "0012", while "12345" keeps its last four, "2345".
  const std::string filled = "0000" + text;
  return filled.substr(filled.size() - 4);
}
}  // namespace

void Mdc1200Data::SetDefaults() {
  // Five units of 20 ms, so 100 ms.
  aniDelay = 5;
  aniLockout = 0;
  aniPress = 1;
  aniRelease = 0;
  waitTone = 0;
  courtesyTone = 1;
  aniWithSubAudio = 0;
  for (int n = 0; n < kPairs; ++n) {
    messageValue[n] = n == 0 ? "8000" : "8001";
    pttId[n] = kFirstId;
  }
}

void Mdc1200Data::LoadFromImage(const std::uint8_t* img) {
  aniDelay = static_cast<int>(fgetMdcAniDelay(img));
  aniLockout = static_cast<int>(fgetMdcAniLockout(img));
  aniPress = static_cast<int>(fgetMdcAniPress(img));
  aniRelease = static_cast<int>(fgetMdcAniRelease(img));
  waitTone = static_cast<int>(fgetMdcWaitTone(img));
  courtesyTone = static_cast<int>(fgetMdcCourtesyTone(img));
  aniWithSubAudio = static_cast<int>(fgetMdcAniWithSubAudio(img));
  for (int n = 0; n < kPairs; ++n) {
    // The first word of a pair is the PTT ID, the second the message value.
    fgetMdcPttId(img, n, pttId[n]);
    // Message values get no substitution: an erased word stays "FFFF".
    fgetMdcMessageValue(img, n, messageValue[n]);
    // An erased ID is only a valid one in extended-MDC mode.
    if (pttId[n].empty() || pttId[n] == "FFFF")
      pttId[n] = ExtendedMdcMode ? "FFFF" : kFirstId;
    else if (pttId[n] == "0000")
      pttId[n] = kFirstId;
  }
}

void Mdc1200Data::StoreToImage(std::uint8_t* img) const {
  fsetMdcAniDelay(img, static_cast<unsigned>(aniDelay));
  fsetMdcAniLockout(img, static_cast<unsigned>(aniLockout));
  fsetMdcAniPress(img, static_cast<unsigned>(aniPress));
  fsetMdcAniRelease(img, static_cast<unsigned>(aniRelease));
  fsetMdcWaitTone(img, static_cast<unsigned>(waitTone));
  fsetMdcCourtesyTone(img, static_cast<unsigned>(courtesyTone));
  fsetMdcAniWithSubAudio(img, static_cast<unsigned>(aniWithSubAudio));
  for (int n = 0; n < kPairs; ++n) {
    // An ID kept as "FFFF" in extended-MDC mode is stored as 0xFFFF again, so the erased state
    // survives.
    fsetMdcPttId(img, n, pttId[n]);
    fsetMdcMessageValue(img, n, messageValue[n]);
  }
}

std::string Mdc1200Data::PttIdOfText(const std::string& text) {
  // Filling comes before the test, so "0" and "10000" both reach "0000" and become "0001".
  const std::string id = LeftFilled(text);
  return id == "0000" ? kFirstId : id;
}

std::string Mdc1200Data::MessageValueOfText(const std::string& text) { return LeftFilled(text); }
