/*
 * Edits the status quick check settings in sqc_, a copy loaded on opening and stored on OK. With
 * the check disabled, the LED channel and both levels are closed and the enable list alone stays
 * open. The setters keep the level window in order and the channel in step with its group.
 */
#include "common/CCmSqcLed.h"

#include "Inc/ComboLists.h"
#include "common/ChannelEntry.h"
#include "common/CommonLists.h"
#include "common/RadioKind.h"
#include "model/ChannelGroups.h"

namespace {
using Q = SqcData;

bool Enabled(const Q& q) { return q.sqcEnable != 0; }

// A level: above 255 or negative reads 255; the other end of the window
// follows so that upper never falls below lower.
FieldBinding<Q> LevelRow(int id, int Q::*level, int Q::*other, bool upper) {
  return bind::Entry<Q>(
             id, CharClass::SignedInt, 3,
             [level](const Q& q) { return FormatOne("%3ld", long{q.*level}); },
             [level, other, upper](Q& q, const std::string& text) {
               long n = bind::LeadingInteger(text);
               // A negative lower level thus becomes 255 as well, and the next step then raises
               // the upper one to 255.
               if (n < 0 || n > 255) n = 255;
               q.*level = static_cast<int>(n);
               // The level just typed wins. With lower at 100, typing 80 as upper pulls lower down
               // to 80; with upper at 80, typing 120 as lower lifts upper to 120.
               if (upper ? q.*level < q.*other : q.*level > q.*other) q.*other = q.*level;
               return ParseResult::Accepted;
             })
      .EnabledWhen(Enabled);
}

std::vector<FieldBinding<Q>> Rows() {
  return {
      bind::List(IDC_SQC_ENABLE, &Q::sqcEnable, DataList({{"Disable", 0}, {"Enable", 1}})),
      ChannelEntryRow<Q>(
          IDC_SQC_LED_CHANNEL,
          [](const Q& q) { return ChannelWithGroup(q.ledChannel + 1, q.ledGroup + 1); },
          [](Q& q, int n) {
            // Channel and group are stored from 0 but typed and shown from 1: typing 17 stores 16,
            // and the getter adds the 1 back.
            q.ledChannel = n - 1;
            q.ledGroup = GroupOfOrdinal(n) - 1;
          })
          .EnabledWhen(Enabled),
      LevelRow(IDC_SQC_AF_UPPER, &Q::afUpper, &Q::afLower, true),
      LevelRow(IDC_SQC_AF_LOWER, &Q::afLower, &Q::afUpper, false),
  };
}
}  // namespace

CCmSqcLed::CCmSqcLed(Window* parent) : CCmScreen(kTemplateId, parent), fields_{sqc_, Rows()} {
  RefusePaste({IDC_SQC_LED_CHANNEL, IDC_SQC_AF_UPPER, IDC_SQC_AF_LOWER});
}

void CCmSqcLed::LoadModels() { sqc_.LoadFromImage(RadioImage); }

void CCmSqcLed::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CCmSqcLed::StoreModels() { sqc_.StoreToImage(RadioImage); }

bool CCmSqcLed::OnCommand(int id, unsigned code) {
  // Without a display the LED channel's range is that of a small radio.
  if (id == IDC_SQC_LED_CHANNEL && IsSetFocusNotification(id, code) && !HasDisplay()) {
    ShowPrompt(IDS_SQC_LED_CHANNEL_NO_DISPLAY);
    // Returning here keeps CCmScreen::OnCommand from replacing this prompt with the standard one.
    return true;
  }
  return CCmScreen::OnCommand(id, code);
}
