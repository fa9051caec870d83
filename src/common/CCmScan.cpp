/*
 * Binds the scan settings to the copy in scan_, which is loaded from RadioImage on opening and
 * stored on OK. The three timing lists show their values with a unit added, and the home channel
 * is typed as a number and kept together with its group.
 */
#include "common/CCmScan.h"

#include "common/ChannelEntry.h"
#include "common/CommonLists.h"
#include "model/ChannelGroups.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
using S = ScanData;

std::vector<FieldBinding<S>> Rows() {
  // The first three receive resume times read "sec" and those from index 3 on "secs". The format
  // changes the text alone; the index is still what is stored.
  return {
      bind::List(IDC_SCAN_DUAL_WATCH, &S::priCheckInterval,
                 FormattedVocabList(VocabScanPriCheckInterval, "%s msecs")),
      bind::List(IDC_SCAN_RESUME_RX, &S::resumeTimeRx,
                 FormattedVocabList(VocabScanResumeTimeRx, "%s sec", 3, "%s secs")),
      bind::List(IDC_SCAN_RESUME_TX, &S::resumeTimeTx,
                 FormattedVocabList(VocabScanResumeTimeTx, "%s secs")),
      bind::Choice(IDC_SCAN_HOME_SCAN, &S::homeChannelScan, VocabItems(VocabDisableEnable)),
      bind::Choice(IDC_SCAN_TALK_BACK, &S::talkBack, VocabItems(VocabDisableEnable)),
      bind::Choice(IDC_SCAN_REVERT, &S::revertChannel, VocabItems(VocabScanRevertChannel)),
      bind::Choice(IDC_SCAN_EDIT, &S::manualScanSelect, VocabItems(VocabDisableEnable)),
      bind::Choice(IDC_SCAN_BEEP, &S::scanBeep, VocabItems(VocabDisableEnable)),
      bind::Choice(IDC_SCAN_PRI_BEEP, &S::priBeep, VocabItems(VocabDisableEnable)),
      bind::Choice(IDC_SCAN_LIST, &S::scanList, VocabItems(VocabScanList)),
      bind::Choice(IDC_SCAN_DISPLAY, &S::scanDisplay, VocabItems(VocabScanDisplay)),
      ChannelEntryRow<S>(
          IDC_SCAN_HOME_CHANNEL,
          [](const S& s) { return ChannelWithGroup(s.homeChannel, s.homeGroup); },
          [](S& s, int n) {
            // n counts from 1 and is stored unchanged, unlike the LED channel of CCmSqcLed. The
            // group is derived in the same step, so that channel and group stay a matching pair.
            // ChannelEntryRow calls this just for a channel in use, so other input leaves both
            // values as they were.
            s.homeChannel = n;
            s.homeGroup = static_cast<std::uint8_t>(GroupOfOrdinal(n));
          }),
  };
}
}  // namespace

CCmScan::CCmScan(Window* parent) : CCmScreen(kTemplateId, parent), fields_{scan_, Rows()} {}

void CCmScan::LoadModels() { scan_.LoadFromImage(RadioImage); }

void CCmScan::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// Called from CCmScreen::OnOK, so edits stay in scan_ until then and a cancelled screen leaves the
// image alone.
void CCmScan::StoreModels() { scan_.StoreToImage(RadioImage); }

// A handheld's prompt names its own channel count.
bool CCmScan::OnCommand(int id, unsigned code) {
  if (id == IDC_SCAN_HOME_CHANNEL && IsSetFocusNotification(id, code) &&
      ChannelTable::LayoutRecords() == kChannelRecords)
    ShowPrompt(IDS_SCAN_HOME_CHANNEL_HANDHELD);
  return CCmScreen::OnCommand(id, code);
}
