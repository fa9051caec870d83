/*
 * Shows one page of status names, with labels worked out from the page index and names loaded from
 * that page's part of the radio image. The index has to be set before the dialog is initialised,
 * since loading, labels and storing all depend on it. Edits stay in the page's own list until OnOK
 * writes it.
 */
#include "Signal/CSgStatus.h"

#include <cstdio>
#include <vector>

#include "Inc/HelpRoute.h"
#include "Signal/FiveToneText.h"
#include "dialogs/600_signal.h"
#include "model/RadioImage.h"
#include "model/ToneGlobals.h"
#include "platform/Host.h"
#include "platform/StringTable.h"

namespace {
// The page is held by reference because the constructor builds these rows while page_ is still 0;
// SetPageIndex changes it later, and the labels must show the new numbers.
std::vector<FieldBinding<StatusNameList>> NameRows(const int& page) {
  std::vector<FieldBinding<StatusNameList>> rows;
  for (int i = 0; i < StatusNameList::kNames; ++i) {
    rows.push_back(bind::Label<StatusNameList>(
        IDC_STATUS_LABEL_FIRST + i,
        [&page, i](const StatusNameList&) { return CSgStatus::FieldLabel(page, i); }));
    const FieldRef<StatusNameList, std::string> name{
        [i](const StatusNameList& l) { return l.names[i].text; },
        [i](StatusNameList& l, std::string text) { l.names[i].text = std::move(text); }};
    rows.push_back(bind::Text(IDC_STATUS_NAME_FIRST + i, name, CSgStatus::kNameLength)
                       .EnabledWhen([](const StatusNameList&) { return HasDisplay(); }));
  }
  return rows;
}
}  // namespace

CSgStatus::CSgStatus(unsigned captionId)
    : HSettingsPage(IDD_STATUS_TABLE), fields_(names_, NameRows(page_)) {
  SetTitle(LoadStr(captionId));
}

// An index outside 0 to 4 selects page 0.
void CSgStatus::SetPageIndex(int index) { page_ = index >= 0 && index < kPages ? index : 0; }

std::string CSgStatus::FieldLabel(int page, int i) {
  // Page 2, field 5 gives "4&5" padded to six characters, and page 1, field 12 gives "32(&C)". As
  // 20 * page ends in 0, the first ten mnemonics are the digits 0 to 9 and the others A to J, with
  // no repeats on a page.
  const int n = 20 * page + i;
  char label[16];
  if (i < 10) {
    if (n < 10)
      std::snprintf(label, sizeof label, "&%d", n % 10);
    else
      std::snprintf(label, sizeof label, "%d&%d", n / 10, n % 10);
    return five_tone::PaddedTo(label, 6);
  }
  std::snprintf(label, sizeof label, "%d(&%c)", n, 'A' + (i - 10));
  return label;
}

bool CSgStatus::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  names_.LoadFromImage(page_, RadioImage);
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

// The names' prompt comes with the page, also where no field can take the
// focus to show it (a radio without a display).
bool CSgStatus::OnSetActive() {
  ShowPrompt(IDC_STATUS_NAME_FIRST);
  return HSettingsPage::OnSetActive();
}

void CSgStatus::OnOK() { names_.StoreToImage(page_, RadioImage); }

bool CSgStatus::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId != 0 ? info.contextId : HelpContextOf(IDD_STATUS_TABLE));
  return true;
}

std::string CSgStatus::GetStatusText(int i) {
  // Reads the control, not names_, so edits not yet stored are included. An index out of range
  // gives an empty text.
  if (i < 0 || i >= StatusNameList::kNames) return {};
  return five_tone::Trimmed(GetDlgItemText(IDC_STATUS_NAME_FIRST + i));
}
