/*
 * Edits a working copy of the programming password and the flag that says whether it is in use.
 * OnInitDialog loads the copy from RadioImage before binding and showing the table, the setters
 * change it and mark the page, and OnOK stores it. The password is kept as codes from 0 to 15, and
 * one character table serves both to show them and to read typed text back.
 */
#include "common/CCmPassPage2.h"

#include <cctype>
#include <cstring>

#include "Inc/ComboLists.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
using P = ProgPassword;
// The position of a character is its code: "A" is 10, "*" is 14 and "#" is 15.
constexpr char kDtmf[] = "0123456789ABCD*#";

// Six characters or more: each of the first six that is a DTMF character
// replaces its code. Fewer are refused, and the stored password stays.
FieldBinding<P> PasswordRow(int& pageModified) {
  return bind::Entry<P>(
             IDC_PASS_PROG_PASSWORD, CharClass::Dtmf, P::kDigits,
             [](const P& p) {
               std::string text;
               // The mask keeps the index inside the sixteen characters whatever the image holds;
               // 0x1A shows as "A".
               for (std::uint8_t code : p.digits) text += kDtmf[code & 0x0F];
               return text;
             },
             [&pageModified](P& p, const std::string& text) {
               // Tested before the first write, so that a short text cannot leave the password
               // half replaced.
               if (text.size() < static_cast<std::size_t>(P::kDigits)) return ParseResult::Refused;
               // "12a*#0" becomes 1, 2, 10, 14, 15, 0. With 123456 stored, "98x765" gives 9, 8, 3,
               // 7, 6, 5, as the x leaves its position alone. Characters after the sixth are
               // ignored.
               for (int k = 0; k < P::kDigits; ++k) {
                 const char c =
                     static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
                 // strchr also finds the terminating zero, which would give code 16, so a zero
                 // character is ruled out first.
                 if (const char* at = c ? std::strchr(kDtmf, c) : nullptr)
                   p.digits[k] = static_cast<std::uint8_t>(at - kDtmf);
               }
               pageModified = 1;
               return ParseResult::Accepted;
             })
      .WithLabel(IDC_PASS_PROG_LABEL)
      .EnabledWhen([](const P& p) { return p.enabled != 0; });
}
}  // namespace

CCmPassPage2::CCmPassPage2() : HSettingsPage(kTemplateId), fields_{password_, Rows()} {
  fields_.LeaveDataModifiedToOwner();  // Cancel must leave the document as it was
}

std::vector<FieldBinding<ProgPassword>> CCmPassPage2::Rows() {
  return {
      bind::List(IDC_PASS_PROG_ENABLE,
                 FieldRef<P, int>{[](const P& p) { return p.enabled; },
                                  [this](P& p, int v) {
                                    p.enabled = v;
                                    pageModified_ = 1;
                                  }},
                 VocabList(VocabDisableEnablePlain))
          .WithLabel(IDC_PASS_PROG_ENABLE_LABEL),
      PasswordRow(pageModified_),
  };
}

bool CCmPassPage2::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  password_.LoadFromImage(RadioImage);
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

void CCmPassPage2::OnOK() {
  password_.StoreToImage(RadioImage);
  if (pageModified_) DataModified = 1;
}
