#pragma once
// The "Global" page of the P25 System sheet: the radio's Source ID, four
// on/off options and, in edition K, the STUN, REVIVE and KILL identities.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "Inc/HSettingsPage.h"
#include "Inc/HelpContextSource.h"
#include "Inc/HelpRoute.h"
#include "dialogs/405_p25.h"
#include "model/P25SystemRecord.h"

class CP25GroupSID : public HSettingsPage, public HelpContextSource {
 public:
  static constexpr int kIdFields = 7;  // 0 Source ID, 1-3 encoding SIDs, 4-6 decoding IDs
  static constexpr int kLists = 4;
  static constexpr unsigned kHelpContext = HelpContextOf(IDD_P25_GLOBAL);

  explicit CP25GroupSID(unsigned captionId = 0);
  ~CP25GroupSID() override;

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;
  void OnDestroy() override;

  // 0 while the Source ID or a list has the focus, else the page's context.
  unsigned GetHelpContext() override;
  const P25SystemRecord* Record() const { return record_.get(); }

 protected:
  void OnEntryEnter(int id) override;

 private:
  static int IdControl(int field);
  std::int32_t& IdValue(int field);
  std::uint8_t& Option(int list);
  void CommitId(int field);
  bool Accepts(int field, long value);
  void ShowId(int field);
  void ShowOption(int list);

  std::unique_ptr<P25SystemRecord> record_;
  CTypedEdit ids_[kIdFields];
  CEnterCombo lists_[kLists];
  // The identities only edition K has: shown and enabled with their labels.
  BindingTable<CP25GroupSID> editionK_;
};
