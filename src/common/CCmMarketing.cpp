/*
 * Edits the shared RadioTypeCode through two bound rows, a hexadecimal number and a serial number
 * laid over a fixed template. The serial row is enabled only while the write check box is both
 * shown and ticked, so a click on the box shows the rows again. OK keeps the box's state and
 * encodes the record into the image; Cancel decodes the image again to drop the edits.
 */
#include "common/CCmMarketing.h"

#include <cctype>
#include <cstdio>

#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "serial/ComPortList.h"

namespace {
using R = RadioTypeCode;
constexpr int kSerialWriteCable = 3;
constexpr int kSerialNumberModeOn = 3;

// The leading hexadecimal digits; none read as 0.
std::optional<long> LeadingHex(const std::string& text) {
  // "1F" gives 1 * 16 + 15 = 31, while "1G" stops at the G and gives 1.
  long v = 0;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    v = v * 16 +
        (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
  }
  return v;
}
std::string Hex(long v) {
  // Pads on the right to four places in lower case: 31 becomes "1f" and two spaces.
  char text[16];
  std::snprintf(text, sizeof text, "%-4lx", v);
  return text;
}
}  // namespace

CCmMarketing::CCmMarketing(Window* parent)
    : CCmScreen(kTemplateId, parent), fields_{*TheRadioTypeCode, Rows()} {}

std::string CCmMarketing::ParseSerialNumber(const std::string& typed) {
  // Positions not reached keep the template's character, so empty input gives the template itself;
  // input past the eighth position is ignored.
  std::string code = "0B000000";
  std::size_t next = 0;
  for (int pos = 0; pos < static_cast<int>(code.size()) && next < typed.size(); ++pos) {
    // A character refused at its position is used up and leaves the template's.
    if (const char c = FilterTypeCodeChar(typed[next++], pos))
      code[static_cast<std::size_t>(pos)] = c;
  }
  return code;
}

bool CCmMarketing::SerialWriteArmed() const {
  // A hidden box counts as unticked, whatever state it holds.
  return serialWriteShown_ && IsDlgButtonChecked(IDC_MKT_SERIAL_WRITE) != 0;
}

std::vector<FieldBinding<R>> CCmMarketing::Rows() {
  return {
      bind::Value(IDC_MKT_MARKET_APP, &R::marketApplication, 0, 0xFFFF, LeadingHex, Hex)
          .CharClass(CharClass::Hex)
          .MaxLength(4),
      bind::Entry<R>(
          IDC_MKT_SERIAL, CharClass::TypeCode, 8,
          [this](const R& r) { return r.FormatCode(serialFocused_ ? 1 : 0); },
          [](R& r, const std::string& text) {
            r.typeCode = ParseSerialNumber(text);
            return ParseResult::Accepted;
          })
          .EnabledWhen([this](const R&) { return SerialWriteArmed(); }),
  };
}

void CCmMarketing::LoadModels() { TheRadioTypeCode->LoadFromImage(RadioImage); }

void CCmMarketing::InitControls() {
  Bind(fields_);
  for (int id : {IDC_MKT_MARKET_APP, IDC_MKT_SERIAL}) fields_.Entry(id)->SetSelectAll(0);
  const std::string port = ComPort;
  // ComPorts may be null, so it is tested before the cable is asked for.
  serialWriteShown_ = SerialNumberMode == kSerialNumberModeOn && ComPorts &&
                      ComPorts->GetCableType(port) == kSerialWriteCable;
  ShowItem(IDC_MKT_SERIAL_WRITE, serialWriteShown_);
  if (serialWriteShown_) CheckDlgButton(IDC_MKT_SERIAL_WRITE, SerialNumberWrite == 1 ? 1 : 0);
  fields_.ShowAll();
}

bool CCmMarketing::OnCommand(int id, unsigned code) {
  if (id == IDC_MKT_SERIAL && (code == EN_SETFOCUS || code == EN_KILLFOCUS)) {
    // The table has applied a pending change before a kill-focus gets here.
    serialFocused_ = code == EN_SETFOCUS;
    // Shows the row again because its text depends on serialFocused_.
    fields_.Show(IDC_MKT_SERIAL);
  } else if (id == IDC_MKT_SERIAL_WRITE && code == BN_CLICKED) {
    fields_.ShowAll();
    ShowPrompt(IDC_MKT_SERIAL_WRITE);
  }
  return CCmScreen::OnCommand(id, code);
}

void CCmMarketing::StoreModels() {
  // With the box hidden, the earlier SerialNumberWrite stays untouched.
  if (serialWriteShown_) SerialNumberWrite = SerialWriteArmed() ? 1 : 0;
  TheRadioTypeCode->StoreToImage(RadioImage);
}

void CCmMarketing::OnCancel() {
  TheRadioTypeCode->LoadFromImage(RadioImage);
  EndDialog(IDCANCEL);
}
