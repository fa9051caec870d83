/*
 * Copies the ANI, DTMF and paging settings between the image and the structures the screens edit.
 * Each load has a matching store, and the digit strings go through the counted-digit functions,
 * while paging codes have a two-byte format of their own.
 */
#include "model/DtmfData.h"

#include <algorithm>

#include "model/Codecs.h"
#include "model/DtmfAccessors.h"
#include "model/SetupAccessors.h"

namespace {
// The count is kept in one nibble, so 15 is the most it can express.
constexpr std::size_t kMaxDigits = 15;
constexpr int kPagingCodes = 10;
constexpr unsigned kPauseNoneCode = 13;
constexpr unsigned kPagingBoth = 0x20;

std::string Cut(const std::string& digits) { return digits.substr(0, kMaxDigits); }

// The ANI and DTMF codes clear the low nibble after a last digit that
// lands in a high nibble.
void StoreDigitCode(std::uint8_t* p, const std::string& text) {
  std::string digits = Cut(text);
  SetCountedDigits(p, digits);
  std::size_t n = digits.size();
  // "1234" is stored as 41 23 4x, and this clears the x in p[2]. The test n >= 2 leaves out the
  // empty string, for which p[0] keeps its low nibble.
  if (n >= 2 && n % 2 == 0) p[n / 2] &= 0xF0;
}
}  // namespace

void DtmfData::LoadAni(AniSetting& ani, const std::uint8_t* img) const {
  ani.aniType = ToByte(fgetAniType(img));
  ani.aniTransmitMethod = ToByte(fgetAniTransmitMethod(img));
  ani.aniDelay = ToByte(fgetAniDelay(img));
  ani.aniDigitTime = ToByte(fgetAniDigitTime(img));
  ani.aniCode = GetCountedDigits(img + kAniCode.Offset());
}

void DtmfData::StoreAni(const AniSetting& ani, std::uint8_t* img) const {
  fsetAniType(img, ani.aniType);
  fsetAniTransmitMethod(img, ani.aniTransmitMethod);
  fsetAniDelay(img, ani.aniDelay);
  fsetAniDigitTime(img, ani.aniDigitTime);
  StoreDigitCode(img + kAniCode.Offset(), ani.aniCode);
}

void DtmfData::LoadDtmfSetting(DtmfSetting& s, const std::uint8_t* img) const {
  s.pauseCharacter.clear();
  // The flag is tested first because the digit field holds a valid-looking code even when there is
  // no pause character.
  if (!fgetPauseNone(img)) s.pauseCharacter = DtmfCodeToChar(fgetPauseDigit(img));
  s.pauseTime = ToByte(fgetPauseTime(img));
  s.transmitSpeed = ToByte(fgetTransmitSpeed(img));
  s.monitorMode = ToByte(fgetDtmfMonitorMode(img));
  s.answerBack = ToByte(fgetAnswerBack(img));
  s.callTimes = ToByte(fgetCallTimes(img));
  s.dtmfKeypad = ToByte(fgetDtmfKeypad(img));
  // The ANI type and model variant are only loaded here; StoreDtmfSetting does not write them
  // back.
  s.aniType = ToByte(fgetAniType(img));
  s.modelVariant = ToByte(fgetModelVariant(img));
}

void DtmfData::StoreDtmfSetting(const DtmfSetting& s, std::uint8_t* img) const {
  bool none = s.pauseCharacter.empty();
  fsetPauseNone(img, none ? 1 : 0);
  fsetPauseDigit(img, none ? kPauseNoneCode : DtmfCharToCode(s.pauseCharacter[0]));
  fsetPauseTime(img, s.pauseTime);
  fsetTransmitSpeed(img, s.transmitSpeed);
  fsetDtmfMonitorMode(img, s.monitorMode);
  fsetAnswerBack(img, s.answerBack);
  fsetCallTimes(img, s.callTimes);
  fsetDtmfKeypad(img, s.dtmfKeypad);
}

void DtmfData::LoadDtmfCodes(DtmfCodeList& codes, const std::uint8_t* img) const {
  for (int i = 0; i < DtmfCodeList::kCodes; ++i)
    codes.codes[i] = GetCountedDigits(img + kDtmfCode.Offset(i));
}

void DtmfData::StoreDtmfCodes(const DtmfCodeList& codes, std::uint8_t* img) const {
  for (int i = 0; i < DtmfCodeList::kCodes; ++i) {
    std::uint8_t* p = img + kDtmfCode.Offset(i);
    // Unlike the ANI code, an empty code clears the whole first byte.
    if (codes.codes[i].empty())
      *p = 0;
    else
      StoreDigitCode(p, codes.codes[i]);
  }
}

void DtmfData::LoadPagingCodes(PagingCodeBuffer& buffer, const std::uint8_t* img) const {
  for (int i = 0; i < kPagingCodes; ++i) {
    // The buffer holds ten slots of four characters, then one flag per code from index 40. Filling
    // the slot with zeros ends the three digits and marks an empty code.
    char* code = &buffer[4 * i];
    std::fill(code, code + 4, '\0');
    const std::uint8_t* p = img + kPagingCode.Offset(i);
    if (p[0] == 0xFF && p[1] == 0xFF) continue;
    code[0] = DtmfCodeToChar(p[0] & 0x0Fu);
    code[1] = DtmfCodeToChar(p[1] >> 4);
    code[2] = DtmfCodeToChar(p[1] & 0x0Fu);
    buffer[40 + i] = (p[0] & kPagingBoth) ? 1 : 0;
  }
}

void DtmfData::StorePagingCodes(const PagingCodeBuffer& buffer, std::uint8_t* img) const {
  for (int i = 0; i < kPagingCodes; ++i) {
    const char* code = &buffer[4 * i];
    if (code[0] == '\0') {
      kPagingCode.Set(img, i, 0xFFFF);
      continue;
    }
    // With the flag set, "123" gives first = 0x21 and rest = 0x23, stored as 21 23. The first byte
    // is at most 0x2F, so no code can be mistaken for the empty marker FF FF.
    unsigned first = (DtmfCharToCode(code[0]) & 0x0Fu) | (buffer[40 + i] ? kPagingBoth : 0);
    unsigned rest = ((DtmfCharToCode(code[1]) & 0x0Fu) << 4) | (DtmfCharToCode(code[2]) & 0x0Fu);
    kPagingCode.Set(img, i, (first << 8) | rest);
  }
}
