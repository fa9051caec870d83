#include "common/CCmDirectCh.h"

#include <cstdio>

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
  for (int i = 0; i < D::kEntries; ++i) {
    FieldBinding<D> row =
        bind::Value(IDC_DCH_FIRST + i,
                    FieldRef<D, long>{[i](const D& d) { return long{d.channel[i]}; }, {}}, 1,
                    kChannelRecords, bind::ParseDecimal, bind::FormatDecimal)
            .CharClass(CharClass::SignedInt)
            .MaxLength(3);
    row.format = [i](const D& d) {
      char text[32];
      std::snprintf(text, sizeof text, "%-3d (Group %-2d)", d.channel[i] + 1, d.group[i] + 1);
      return std::string(text);
    };
    // A number of a channel in use; 0 stands for the first channel. Another
    // number leaves the stored channel; either way the entry counts as a change.
    row.parse = [i](D& d, const std::string& text) {
      if (const std::optional<int> n = UsedChannelOrdinal(text)) {
        d.channel[i] = *n - 1;
        d.group[i] = GroupOfOrdinal(*n) - 1;
      }
      return ParseResult::Accepted;
    };
    rows.push_back(std::move(row));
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
    if (TheRadioSetup && TheRadioSetup->lcdType == 0)
      ShowPrompt(static_cast<unsigned>(IDS_DCH_NO_DISPLAY_FIRST + entry));
    else if (ChannelTable::LayoutRecords() == kChannelRecords)
      ShowPrompt(static_cast<unsigned>(IDS_DCH_HANDHELD_FIRST + entry));
  }
  return CCmScreen::OnCommand(id, code);
}
