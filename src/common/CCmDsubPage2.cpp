/*
 * Edits which channel each input combination selects, in a channel switch table shared with the
 * port page. Group decides which group is in effect, and the channel range, the position lists and
 * their prompts follow from it and from TheChannelTable, which must exist while the page is in
 * use. Positions hold channel numbers counted from 1 within that group, with 0 for not used. The
 * page loads the table when it opens but has no store step of its own; the port page's OnOK writes
 * it.
 */
#include "common/CCmDsubPage2.h"

#include <cstdio>

#include "Inc/CPtSheetS.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
using T = ChannelSwitchTable;
}  // namespace

CCmDsubPage2::CCmDsubPage2(std::shared_ptr<DsubModels> models)
    : HSettingsPage(kTemplateId),
      models_(std::move(models)),
      fields_(models_->channelSwitch, Rows()) {}

// The radio's selected group counts only within the configuration.
int CCmDsubPage2::Group() const {
  const T& t = models_->channelSwitch;
  // accGroup is one more than the group's index, as 0 stands for the current group.
  if (t.accGroup) return t.accGroup - 1;
  return t.selectedGroup < TheChannelTable->groupCount ? t.selectedGroup : 0;
}
int CCmDsubPage2::FirstChannel() const { return TheChannelTable->GroupStart(Group()); }
int CCmDsubPage2::ChannelCount() const {
  return Group() < kGroups ? TheChannelTable->groupCounts[Group()] : 0;
}

std::vector<ChoiceItem> CCmDsubPage2::GroupItems() const {
  std::vector<ChoiceItem> items{{"Current Group", 0}};
  for (int g = 0; g < TheChannelTable->groupCount && g < kGroups; ++g)
    if (TheChannelTable->groupCounts[g] > 0)
      items.push_back({TheChannelTable->groupTags[g], g + 1});
  return items;
}

std::vector<ChoiceItem> CCmDsubPage2::PositionItems(int position) const {
  const T& t = models_->channelSwitch;
  const int first = FirstChannel();
  std::vector<ChoiceItem> items{{"Not Used", 0}};
  for (int k = 1; k <= ChannelCount(); ++k) {
    if (!TheChannelTable->IsUsed(first + k - 1)) continue;
    bool held = false;
    // A channel held by another position is left out, while this position's own stays on offer.
    for (int p = 0; p < T::kPositions; ++p) held = held || (p != position && t.positions[p] == k);
    if (held) continue;
    char text[32];
    // first counts from 0 and k from 1: with first 20, k 3 is record 22 and reads "CH023:".
    std::snprintf(text, sizeof text, "CH%03d:", first + k);
    items.push_back({text + TheChannelTable->records[first + k - 1].tag, k});
  }
  return items;
}

std::vector<FieldBinding<T>> CCmDsubPage2::Rows() {
  // Another group clears the whole table.
  FieldRef<T, int> group{[](const T& t) { return t.accGroup; },
                         [this](T& t, int g) {
                           // Set first, because Group and FirstChannel below read it through the
                           // shared model. The positions are cleared since their numbers count
                           // within the old group.
                           t.accGroup = g;
                           for (int& p : t.positions) p = 0;
                           t.groupIndex = Group();
                           t.firstChannel = FirstChannel();
                         }};
  std::vector<FieldBinding<T>> rows;
  rows.push_back(bind::List(IDC_DSUB_GROUP, group, [this] {
                   return GroupItems();
                 }).EnabledWhen([this](const T&) { return models_->HasChannelSwitchInput(); }));
  for (int i = 0; i < T::kPositions; ++i) {
    FieldRef<T, int> position{[i](const T& t) { return t.positions[i]; },
                              [i](T& t, int k) { t.positions[i] = k; }};
    rows.push_back(
        bind::List(IDC_DSUB_POSITION_FIRST + i, position, [this, i] { return PositionItems(i); }));
  }
  return rows;
}

void CCmDsubPage2::FollowInputs() {
  if (!models_->HasChannelSwitchInput()) models_->channelSwitch.accGroup = 0;
}

bool CCmDsubPage2::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  models_->channelSwitch.LoadFromImage(RadioImage);
  FollowInputs();
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

// The port page may have changed the inputs meanwhile.
bool CCmDsubPage2::OnSetActive() {
  // Until the page is created there are no controls to refresh; OnInitDialog does the same work
  // then.
  if (IsCreated()) {
    FollowInputs();
    fields_.ShowAll();
  }
  return HSettingsPage::OnSetActive();
}

// The prompts name the groups or the channels a list offers.
bool CCmDsubPage2::OnCommand(int id, unsigned code) {
  auto* sheet = dynamic_cast<CPtSheetS*>(GetParent());
  if (code == CBN_SETFOCUS && sheet && sheet->HasStatusBar()) {
    if (id == IDC_DSUB_GROUP) {
      int last = 0;
      for (int g = 0; g < TheChannelTable->groupCount && g < kGroups; ++g)
        if (TheChannelTable->groupCounts[g] > 0) last = g + 1;
      // The upper bound is the highest group that has channels, even if lower ones are empty; 0
      // replaces it when that is group 1.
      sheet->ShowPrompt(static_cast<unsigned>(id), 1, last == 1 ? 0 : last);
    } else if (id >= IDC_DSUB_POSITION_FIRST && id < IDC_DSUB_POSITION_FIRST + T::kPositions) {
      sheet->ShowPrompt(static_cast<unsigned>(id), FirstChannel() + 1,
                        FirstChannel() + ChannelCount());
    }
  }
  return HSettingsPage::OnCommand(id, code);
}
