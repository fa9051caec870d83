/*
 * Edits a working copy of the power-on password and offers the keys that the radio at hand has.
 * OnInitDialog loads the option bits and the password from RadioImage, then binds and shows the
 * field table, whose setters change the copy and raise pageModified_. OnOK writes the copy back
 * and passes the mark on to the global DataModified. The bits have to be loaded before the table
 * is bound, because the key lists are built from them.
 */
#include "common/CCmPassPage1.h"

#include <algorithm>

#include "Inc/ComboLists.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
using P = PowerOnPassword;
constexpr int kMobileFirstCode = 10;  // "P1"; "MON" shares it
constexpr int kSideSel = 17;          // handheld "Side SEL"

// Index k ties together a key's list, its label in kKeyLabels and p.keys[k], so both arrays must
// keep the same order.
const int kKeyIds[P::kKeys] = {IDC_PASS_ON_KEY1, IDC_PASS_ON_KEY2, IDC_PASS_ON_KEY3,
                               IDC_PASS_ON_KEY4, IDC_PASS_ON_KEY5, IDC_PASS_ON_KEY6};
const int kKeyLabels[P::kKeys] = {IDC_PASS_ON_KEY1_LABEL, IDC_PASS_ON_KEY2_LABEL,
                                  IDC_PASS_ON_KEY3_LABEL, IDC_PASS_ON_KEY4_LABEL,
                                  IDC_PASS_ON_KEY5_LABEL, IDC_PASS_ON_KEY6_LABEL};

// The keys of the radio with the code each stores. A mobile radio stores
// 10 + its position in "MON", "P1" ... "PTT" less one (so "P1" is 10); a
// handheld stores the position in "0" ... "PTT".
std::vector<ChoiceItem> KeysOf(const OptionBits& bits) {
  std::vector<int> codes;
  if (bits.productType == 0) {
    if (bits.mobileLcdType != 0)
      codes = {1, 2, 3, 4, 5, 6, 7, 8};
    else
      codes = {5, 7, 8};  // "UP", "A", "PTT"
    std::vector<ChoiceItem> items;
    // Position 5 gives 10 + 5 - 1 = 14 and position 8 gives 17. The max would hold position 0 at
    // 10 too, though neither list here offers it.
    for (int position : codes)
      items.push_back({VocabText(VocabPasswordKeysMobile, position),
                       kMobileFirstCode + std::max(position, 1) - 1});
    return items;
  }
  const std::vector<int> abcd = {10, 11, 12, 13};
  const std::vector<int> keys = {16, 17, 18, 19, 20};  // "Top SEL" ... "PTT"
  if (bits.productType == 2) {
    if (bits.handheldLcdType == 0) {
      codes = keys;
    } else if (bits.modelVariant) {
      codes = abcd;
      codes.insert(codes.end(), keys.begin(), keys.end());
    } else {
      for (int c = 0; c < VocabSize(VocabPasswordKeysHandheld); ++c) codes.push_back(c);
    }
  } else if (bits.productType == 3) {
    // handheldLcdType plays no part for this product type.
    if (bits.modelVariant) {
      codes = abcd;
      codes.insert(codes.end(), keys.begin(), keys.end());
    } else {
      for (int c = 0; c < VocabSize(VocabPasswordKeysHandheld); ++c) codes.push_back(c);
    }
    // Code 17 goes from whichever list was chosen, so the variant is left with 10 to 13, 16, 18,
    // 19 and 20. The other codes keep their values, since an item stores its code and not its
    // place in the list.
    codes.erase(std::remove(codes.begin(), codes.end(), kSideSel), codes.end());
  }
  // A product type other than 0, 2 or 3 arrives here without codes and gets an empty list.
  std::vector<ChoiceItem> items;
  for (int code : codes) items.push_back({VocabText(VocabPasswordKeysHandheld, code), code});
  return items;
}

// The stored flag is inverted: 0 means the password is in use, so the key lists open for 0.
bool KeysEnabled(const P& p) { return p.disabled == 0; }
}  // namespace

CCmPassPage1::CCmPassPage1() : HSettingsPage(kTemplateId), fields_{password_, Rows()} {
  fields_.LeaveDataModifiedToOwner();  // Cancel must leave the document as it was
}

std::vector<FieldBinding<PowerOnPassword>> CCmPassPage1::Rows() {
  std::vector<FieldBinding<P>> rows;
  rows.push_back(bind::List(IDC_PASS_ON_ENABLE,
                            FieldRef<P, int>{[](const P& p) { return p.disabled; },
                                             [this](P& p, int v) {
                                               p.disabled = v;
                                               pageModified_ = 1;
                                             }},
                            VocabList(VocabEnableDisablePlain)));
  // k is captured by value because the setters run after the loop has ended. The list source
  // captures this and reads bits_ when it is called, as the bits are not loaded yet while the rows
  // are being made.
  for (int k = 0; k < P::kKeys; ++k) {
    rows.push_back(bind::List(kKeyIds[k],
                              FieldRef<P, int>{[k](const P& p) { return int{p.keys[k]}; },
                                               [this, k](P& p, int code) {
                                                 p.keys[k] = static_cast<std::uint8_t>(code);
                                                 pageModified_ = 1;
                                               }},
                              [this] { return KeysOf(bits_); })
                       .FirstItemWhenAbsent()
                       .EnabledWhen(KeysEnabled)
                       .WithLabel(kKeyLabels[k]));
  }
  return rows;
}

bool CCmPassPage1::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  bits_.LoadFromImage(RadioImage);
  password_.LoadFromImage(RadioImage);
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

void CCmPassPage1::OnOK() {
  // The copy is written even when nothing was edited; pageModified_ decides only whether the
  // document counts as changed.
  password_.StoreToImage(RadioImage);
  if (pageModified_) DataModified = 1;
}
