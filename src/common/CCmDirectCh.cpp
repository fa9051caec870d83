/*
 * Lets the user edit the direct channels in a local copy of the radio image's data: LoadModels
 * fills the copy, the field table shows and changes it, and StoreModels writes it back. Each row
 * holds one channel, whose group is worked out anew from every number entered.
 */
#include "common/CCmDirectCh.h"

#include "common/ChannelEntry.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
using D = DirectChData;
}  // namespace

CCmDirectCh::CCmDirectCh(Window* parent)
    : CCmScreen(kTemplateId, parent), fields_(direct_, Rows()) {}

std::vector<FieldBinding<D>> CCmDirectCh::Rows() {
  std::vector<FieldBinding<D>> rows;
  // Channel 0 stands for the first channel.
  for (int i = 0; i < D::kEntries; ++i) {
    rows.push_back(ChannelEntryRow<D>(
        IDC_DCH_FIRST + i,
        [i](const D& d) { return ChannelWithGroup(d.channel[i] + 1, d.group[i] + 1); },
        [i](D& d, int n) {
          // The record counts from 0 and the screen from 1: entering 5 stores channel 4, with the
          // group that holds ordinal 5, less one.
          d.channel[i] = n - 1;
          d.group[i] = GroupOfOrdinal(n) - 1;
        }));
  }
  return rows;
}

void CCmDirectCh::LoadModels() { direct_.LoadFromImage(RadioImage); }

void CCmDirectCh::InitControls() {
  RefusePaste();
  Bind(fields_);
  fields_.ShowAll();
}

void CCmDirectCh::StoreModels() { direct_.StoreToImage(RadioImage); }

// The prompt names the channels the field takes: the layout's records, or
// the prompt of its own without a display.
bool CCmDirectCh::OnCommand(int id, unsigned code) {
  if (id >= IDC_DCH_FIRST && id < IDC_DCH_FIRST + D::kEntries && IsSetFocusNotification(id, code)) {
    const int entry = id - IDC_DCH_FIRST;
    // With a display, or without a loaded setup, the prompt depends on the channel layout instead;
    // for other layouts the base class alone handles the focus.
    if (TheRadioSetup && TheRadioSetup->lcdType == 0)
      ShowPrompt(static_cast<unsigned>(IDS_DCH_NO_DISPLAY_FIRST + entry));
    else if (ChannelTable::LayoutRecords() == kChannelRecords)
      ShowPrompt(static_cast<unsigned>(IDS_DCH_HANDHELD_FIRST + entry));
  }
  return CCmScreen::OnCommand(id, code);
}
