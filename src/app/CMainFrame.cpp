/*
 * Runs the main window: it decides which commands the present radio and set-up allow, carries them
 * out and refreshes the view. OnUpdateCmdUI and CommandPrompt ask Refusal, which weighs missing
 * parts, command masks per radio variant and the model's settings; OnCommand acts on what
 * IsAvailable lets through. Screens are handed RadioImage, so commands that edit radio data store
 * the model into it first and decode it again where needed. As DocumentHost the frame hears of new
 * titles and models, and a new model makes it choose its masks again.
 */
#include "app/CMainFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Inc/HelpContextSource.h"
#include "Inc/HelpRoute.h"
#include "MenuTemplate.h"
#include "app/AppSettings.h"
#include "app/CAboutBox.h"
#include "app/CKM31App.h"
#include "app/CKM31Doc.h"
#include "app/FileConvert.h"
#include "app/FrameView.h"
#include "app/RadioLink.h"
#include "app/StartModes.h"
#include "dialogs/000_framework.h"
#include "menus/128_mainframe.h"
#include "model/AniSetting.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/DtmfData.h"
#include "model/KeyAccessors.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/OptionUnitAccessors.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/RadioTypeCodeAccessors.h"
#include "model/SetupAccessors.h"
#include "model/ShellGlobals.h"
#include "platform/Host.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"

namespace {
// Index of a command group's word within one variant's masks. In the Item word, bit n stands for
// command ID_ITEM_FIRST + n.
enum : int {
  kWordConfigure,
  kWordCommon,
  kWordSignal,
  kWordRadio,
  kWordChannel,
  kWordItem,
  kWordHelp
};
// Index into masks_, matching what CommandMaskVariant returns. MaskRefusal turns these values into
// bit numbers, so the order of this list and of masks_ must agree.
enum : int {
  kVariant2ToneMobile,
  kVariant2ToneHandheld,
  kVariant5ToneMobile,
  kVariant5ToneHandheld
};

constexpr unsigned kSaveQuestionHelp = 0xF103;
constexpr int kExtMicBit = 19;  // the "Ext Mic" column command
constexpr int kAniBit = 10;     // the "ANI" column command
constexpr int kOtarBit = 15;    // the OTAR command

bool InRange(int id, int first, int last) { return id >= first && id <= last; }

// Signalling commands after which the model is decoded again and the whole
// view rebuilt; ANI only when it ended with OK.
bool SignallingRebuilds(int id, int result) {
  switch (id) {
    case ID_SIGNAL_FIRST:
    case ID_PAGING_CODE:
    case ID_NONSTD_DCS:
    case ID_TWO_TONE_TABLE:
    case ID_TWO_TONE_SYSTEM:
    case ID_MDC1200:
    case ID_NONSTD_CTCSS:
      return true;
    case ID_ANI:
      return result == IDOK;
    default:
      return false;
  }
}

// The view's commands: Item and Fixed columns entries, print, Copy, Paste.
bool IsViewCommand(int id) {
  return InRange(id, ID_ITEM_FIRST, ID_ITEM_LAST) || InRange(id, ID_FIXED_FIRST, ID_FIXED_LAST) ||
         id == ID_FILE_PRINT || id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW ||
         id == ID_EDIT_COPY || id == ID_EDIT_PASTE;
}

// Commands whose work is a registered screen.
bool IsScreenCommand(int id) {
  return InRange(id, ID_COMMON_FIRST, ID_COMMON_LAST) ||
         InRange(id, ID_SIGNAL_FIRST, ID_SIGNAL_LAST) || id == ID_CHANNEL_ALLOC ||
         id == ID_P25_SYSTEM || id == ID_FILE_NEW || id == ID_CONFIGURE || id == ID_VISIBLE ||
         id == ID_LINE_COLOR || id == ID_EXPORT_CSV;
}

bool IsRadioCommand(int id) {
  return InRange(id, ID_RADIO_FIRST, ID_RADIO_LAST) || id == ID_TOOL_UPLOAD ||
         id == ID_TOOL_DOWNLOAD;
}

// False while no model exists, so the frame then behaves as for a mobile radio.
bool IsHandheld() { return TheRadioSetup && TheRadioSetup->productType != 0; }
}  // namespace

CMainFrame::CMainFrame() {
  std::fill(std::begin(customLineColors_), std::end(customLineColors_), 0xFFFFFFu);
}

CMainFrame::~CMainFrame() {
  if (IsCreated()) DestroyWindow();
}

// The frame does not own these objects. A missing document or application makes IsAvailable refuse
// the file commands that need it. The profile must outlive the window, as OnDestroy writes to it.
void CMainFrame::Attach(CKM31Doc* document, IniFile* profile, CKM31App* app) {
  document_ = document;
  profile_ = profile;
  app_ = app;
}

void CMainFrame::RegisterScreen(int commandId, ScreenRunner runner) {
  screens_[commandId] = std::move(runner);
}

void CMainFrame::SetOuterSize(int cx, int cy) {
  outerWidth_ = cx;
  outerHeight_ = cy;
}

// --- Window life ---------------------------------------------------------------

bool CMainFrame::OnInitDialog() {
  TitleChanged(document_ ? document_->GetTitle() : CurrentFilePath);
  // Panes are addressed by position: in OnMessage, 0 takes the prompts and 4 the clock, so a new
  // pane in between would shift the clock.
  CreateStatusBar({LoadStr(IDS_IDLE_PROMPT), "", "", "", "00:00"});
  // The clock pane is kept current by the idle update; the timer only makes
  // that run at least once a second.
  SetTimer(kClockTimerId, 1000);
  // The route captures this, so OnDestroy has to clear it before the frame goes away.
  SetHelpRoute([this](unsigned context, Window* asking) { WinHelp(context, 1, asking); });
  return true;
}

// Serves both WM_CLOSE and ID_APP_EXIT. Returning early keeps the window; answering No goes on to
// DestroyWindow and drops the changes.
void CMainFrame::OnClose() {
  if (DataModified && !PrintingActive) {
    const int answer = ShowMessageBox(CKM31Doc::kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION,
                                      kSaveQuestionHelp);
    if (answer == IDCANCEL) return;
    // A Save As that was cancelled or failed keeps the program and the changes.
    if (answer == IDYES && document_ && !document_->OnFileSaveAs()) return;
  }
  DestroyWindow();
}

void CMainFrame::OnDestroy() {
  KillTimer(kClockTimerId);
  SetHelpRoute(nullptr);
  if (profile_ && TheRadioSetup)
    AppSettings::WriteAtExit(*profile_, outerWidth_, outerHeight_, TheRadioSetup->productType,
                             TheRadioSetup->band, TheRadioSetup->lcdType);
}

bool CMainFrame::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  switch (msg) {
    case WM_CLOSE:
      OnClose();
      return true;
    case WM_SIZE:
      // The low word of l is the width, the high word the height: 0x02580320 gives 800 by 600.
      SetOuterSize(static_cast<int>(LOWORD(static_cast<std::uintptr_t>(l))),
                   static_cast<int>(HIWORD(static_cast<std::uintptr_t>(l))));
      return true;
    case WM_SETMESSAGESTRING:
      SetStatusText(0, CommandPrompt(static_cast<int>(w)));
      return true;
    case WM_TIMER:
      if (w == kClockTimerId) {
        CmdUI clock;
        clock.id = static_cast<int>(kClockPaneId);
        OnUpdateCmdUI(clock);
        SetStatusText(4, clock.text);
      }
      return true;
    default:
      result = 0;
      return false;
  }
}

// Shift+F1 (context-help mode) is not offered.
bool CMainFrame::PreTranslateMessage(Msg& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1 &&
      (static_cast<unsigned>(msg.lParam) & MOD_SHIFT))
    return true;
  return Window::PreTranslateMessage(msg);
}

// A request without a context (F1 in the view) is the main window's help.
bool CMainFrame::OnHelpInfo(const HelpInfo& info) {
  if (info.contextId != 0)
    HtmlHelp(info.contextId);
  else
    WinHelp(kMainWindowHelp, 1, this);
  return true;
}

// --- Commands ----------------------------------------------------------------------

bool CMainFrame::OnCommand(int id, unsigned code) {
  if (code != BN_CLICKED) return false;
  // An unavailable command counts as handled and does nothing. The branches below rely on this
  // test: they use view_, app_ and document_ without checking for null.
  if (!IsAvailable(id)) return true;
  if (IsViewCommand(id)) return view_->OnViewCommand(id);
  if (IsRadioCommand(id)) {
    OnRadioCommand(id == ID_TOOL_UPLOAD ? ID_UPLOAD : id == ID_TOOL_DOWNLOAD ? ID_DOWNLOAD : id);
    return true;
  }
  if (IsScreenCommand(id)) {
    if (id == ID_FILE_NEW)
      OnFileNew();
    else
      RunScreenCommand(id);
    return true;
  }
  if (InRange(id, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST)) {
    app_->OpenRecentFile(id - ID_FILE_MRU_FIRST);
    return true;
  }
  switch (id) {
    case ID_FILE_OPEN:
      app_->OnFileOpen();
      return true;
    case ID_FILE_SAVE:
      document_->OnFileSave();
      return true;
    case ID_FILE_SAVE_AS:
      document_->OnFileSaveAs();
      return true;
    case ID_FILE_PRINT_SETUP:
      app_->OnFilePrintSetup();
      return true;
    case ID_FILE_CONVERT:
      FileConvert(*this).Run();
      return true;
    case ID_APP_EXIT:
      OnClose();
      return true;
    case ID_ABOUT: {
      CAboutBox about(this);
      about.DoModal();
      return true;
    }
    case ID_GET_STARTED:
      HtmlHelp(kGetStartedHelp);
      return true;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
      WinHelp(0, 0, this);
      return true;
    case ID_HELP:
      WinHelp(kMainWindowHelp, 1, this);
      return true;
    default:
      return false;
  }
}

// The channel view's cell editor lives in the view's own window: every
// command and the close see its value first. Copy and Paste work inside the
// editor while it has the keys.
bool CMainFrame::EndCellEdit(int commandId) {
  if (!view_ || commandId == ID_EDIT_COPY || commandId == ID_EDIT_PASTE) return true;
  return view_->FinishCellEdit();
}

// Tells whether something exists that can carry out the command. Whether this radio offers it is a
// separate matter, settled in Refusal. An id without a rule here counts as available.
bool CMainFrame::IsAvailable(int id) const {
  if (IsViewCommand(id)) {
    // The view says whether it takes the command now (printing needs its report).
    if (!view_) return false;
    CmdUI cmd;
    cmd.id = id;
    cmd.enabled = true;
    view_->OnUpdateViewCommand(cmd);
    return cmd.enabled;
  }
  if (IsRadioCommand(id))
    return radio_ != nullptr && radio_->Supports(id == ID_TOOL_UPLOAD     ? ID_UPLOAD
                                                 : id == ID_TOOL_DOWNLOAD ? ID_DOWNLOAD
                                                                          : id);
  if (IsScreenCommand(id)) return HasScreen(id);
  if (InRange(id, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST) || id == ID_FILE_OPEN ||
      id == ID_FILE_PRINT_SETUP)
    return app_ != nullptr;
  if (id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS) return document_ != nullptr;
  return true;
}

std::string CMainFrame::CommandPrompt(int id) {
  std::string text;
  const bool prompted = LoadString(static_cast<unsigned>(id), text);
  // A string may hold more text after a line break: "Save file\nSave" gives "Save file". Without a
  // break, find returns npos and the whole string stays.
  text = text.substr(0, text.find('\n'));
  const unsigned why = Refusal(id);
  if (why == 0) return text;
  // A command without a prompt of its own is named as its menu entry reads.
  if (!prompted) text = MenuEntryText(id);
  // With neither prompt nor menu text there is nothing to put in place of %1, so no reason is
  // shown.
  if (text.empty()) return {};
  std::string format = LoadStr(why);
  const auto at = format.find("%1");
  if (at != std::string::npos) format.replace(at, 2, text);
  return format;
}

std::string CMainFrame::MenuEntryText(int id) {
  const MenuTemplate* menu = FindMenuTemplate(kMainFrameMenu);
  for (int i = 0; menu && i < menu->entryCount; ++i) {
    const MenuEntry& e = menu->entries[i];
    // The first match with text wins: "&Save\tCtrl+S" becomes "Save". Every ampersand is removed,
    // so a doubled one vanishes too.
    if (e.kind != MenuEntryKind::Item || e.id != id || !e.text) continue;
    std::string text = e.text;
    text = text.substr(0, text.find('\t'));
    std::erase(text, '&');
    return text;
  }
  return {};
}

// --- Command masks -------------------------------------------------------------------

void CMainFrame::SelectCommandMaskTable() {
  const int family = TheOptionState ? TheOptionState->signallingFamily : 1;
  active_ = CommandMaskVariant(family, IsHandheld());
  const bool otar = RadioImage && HasP25EncryptionOption(RadioImage);
  // The OTAR bit follows the image in every variant, not just the active one, which lets
  // CommonRefusal name the encryption option as the cause.
  for (auto& words : masks_) {
    if (otar)
      words[kWordCommon] |= 1u << kOtarBit;
    else
      words[kWordCommon] &= ~(1u << kOtarBit);
  }
}

// Brings the Item words up to date with the present settings; Refusal calls it before it checks an
// Item command. The microphone rules touch the two variants of the active signalling family, while
// the ANI rule touches them all.
void CMainFrame::AdjustItemMask() {
  const bool twoTone = active_ == kVariant2ToneMobile || active_ == kVariant2ToneHandheld;
  CommandMaskWords& mobile = masks_[twoTone ? kVariant2ToneMobile : kVariant5ToneMobile];
  CommandMaskWords& handheld = masks_[twoTone ? kVariant2ToneHandheld : kVariant5ToneHandheld];
  if (!IsHandheld()) {
    const unsigned unit = TheOptionState ? TheOptionState->unitCode : 0;
    // The whole word is set, which also restores bits cleared on an earlier call, so the rules
    // below must come after it. The two values differ in bit 11 (0x800), which unit codes 1 and 6
    // switch on; both leave bit 5 off.
    mobile[kWordItem] = (unit == 1 || unit == 6) ? 0x1FFFFDFu : 0x1FFF7DFu;
  }
  if (!DeveloperMode) {
    mobile[kWordItem] &= ~(1u << kExtMicBit);
    handheld[kWordItem] &= ~(1u << kExtMicBit);
  }
  if (IsHandheld()) handheld[kWordItem] &= ~(1u << kExtMicBit);

  AniSetting ani;
  if (RadioImage) DtmfData().LoadAni(ani, RadioImage);
  for (auto& words : masks_) {
    if (ani.aniType == 1)
      words[kWordItem] &= ~(1u << kAniBit);
    else
      words[kWordItem] |= 1u << kAniBit;
  }
}

// Returns 0 when the active variant offers the command, and otherwise explains the refusal by
// which variants do. Offered by variants 0 and 2, kinds is binary 0101, equal to kMobile, so the
// answer is mobile only. A mix that fits no pair, such as variant 0 alone, gets the general text.
unsigned CMainFrame::MaskRefusal(int id) const {
  if (IsCommandEnabled(ActiveCommandMask(), id)) return 0;
  unsigned kinds = 0;  // bit v: variant v offers the command
  for (std::size_t v = 0; v < masks_.size(); ++v)
    if (IsCommandEnabled(masks_[v], id)) kinds |= 1u << v;
  constexpr unsigned kMobile = 1u << kVariant2ToneMobile | 1u << kVariant5ToneMobile;
  constexpr unsigned kHandheld = 1u << kVariant2ToneHandheld | 1u << kVariant5ToneHandheld;
  constexpr unsigned kTwoTone = 1u << kVariant2ToneMobile | 1u << kVariant2ToneHandheld;
  constexpr unsigned kFiveTone = 1u << kVariant5ToneMobile | 1u << kVariant5ToneHandheld;
  switch (kinds) {
    case 0:
      return IDS_NO_RADIO_OFFERS;
    case kMobile:
      return IDS_MOBILE_ONLY;
    case kHandheld:
      return IDS_HANDHELD_ONLY;
    case kTwoTone:
      return IDS_TWO_TONE_ONLY;
    case kFiveTone:
      return IDS_FIVE_TONE_ONLY;
    default:
      return IDS_NOT_THIS_RADIO;
  }
}

unsigned CMainFrame::CommonRefusal(int id) const {
  if (id == ID_FIELD_PROGRAM) return EditionF == 3 ? 0 : unsigned{IDS_EDITION_F_ONLY};
  // The encryption option alone sets the OTAR bit of every variant.
  if (id == ID_OTAR && !IsCommandEnabled(ActiveCommandMask(), id)) return IDS_ENCRYPTION_ONLY;
  if (const unsigned why = MaskRefusal(id)) return why;
  if (id == ID_MODEM && !DeveloperMode) return IDS_DEVELOPER_MODE_ONLY;
  return 0;
}

// The first rule that fails gives the reason, so the mask comes before display and model details.
// Without a model the radio counts as having no display.
unsigned CMainFrame::SignallingRefusal(int id) const {
  if (const unsigned why = MaskRefusal(id)) return why;
  const bool display = TheRadioSetup && TheRadioSetup->lcdType != 0;
  if (!display && (id == ID_SELECTABLE_TONE || id == ID_DTMF_CODE || id == ID_STATUS_5TONE))
    return IDS_DISPLAY_ONLY;
  if (id == ID_DTMF_CODE && RadioImage) {
    if (!IsHandheld() && fgetKeypadMic(RadioImage)) return IDS_KEYPAD_MIC_DISABLED;
    if (IsHandheld() && fgetModelVariant(RadioImage)) return IDS_NOT_THIS_MODEL;
  }
  if (id == ID_NONSTD_CTCSS && !IsHandheld()) return IDS_HANDHELD_ONLY;
  // Needs bit 0 of the model options; without an image the command is refused.
  if (id == ID_MDC1200 && !(RadioImage && (fgetModelOptions(RadioImage) & 1u)))
    return IDS_NOT_THIS_MODEL;
  return 0;
}

// After AdjustItemMask, which clears the bits of these rules.
unsigned CMainFrame::ItemRefusal(int id) const {
  if (IsCommandEnabled(ActiveCommandMask(), id)) return 0;
  // These two reasons must come before MaskRefusal. The ANI bit, for one, is cleared in every
  // variant, so MaskRefusal would count none and answer that no radio offers it.
  if (id == ID_ITEM_FIRST + kExtMicBit)
    return IsHandheld() ? IDS_MOBILE_ONLY : IDS_DEVELOPER_MODE_ONLY;
  if (id == ID_ITEM_FIRST + kAniBit) return IDS_ANI_IS_MDC1200;
  return MaskRefusal(id);
}

void CMainFrame::UpdateRecentFile(CmdUI& cmd) const {
  const int index = cmd.id - ID_FILE_MRU_FIRST;
  const auto* files = app_ ? &app_->RecentFiles().Entries() : nullptr;
  if (files && index < static_cast<int>(files->size())) {
    cmd.SetText("&" + std::to_string(index + 1) + " " + (*files)[static_cast<size_t>(index)]);
    cmd.Enable(true);
    return;
  }
  // An empty list shows one disabled placeholder; unused entries vanish.
  cmd.SetText(index == 0 ? "Recent File" : "");
  cmd.Enable(false);
}

void CMainFrame::OnUpdateCmdUI(CmdUI& cmd) {
  const int id = cmd.id;
  if (id == static_cast<int>(kClockPaneId)) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    cmd.SetText(ClockText(local.tm_hour, local.tm_min));
    cmd.Enable(true);
    return;
  }
  if (InRange(id, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST)) {
    UpdateRecentFile(cmd);
    return;
  }
  cmd.Enable(true);
  if (id == ID_EDIT_UNDO || id == ID_CONTEXT_HELP) return;
  if (InRange(id, ID_ITEM_FIRST, ID_ITEM_LAST)) {
    cmd.Enable(Refusal(id) == 0);
    cmd.SetCheck(ItemVisible[id - ID_ITEM_FIRST] ? 1 : 0);
    return;
  }
  if (InRange(id, ID_FIXED_FIRST, ID_FIXED_LAST)) {
    cmd.Enable(view_ != nullptr);
    cmd.SetCheck(id - ID_FIXED_FIRST == FixedColumns ? 1 : 0);
    return;
  }
  if (IsViewCommand(id)) {
    // Print and the clipboard: the view says what it can do.
    cmd.Enable(view_ != nullptr);
    if (view_) view_->OnUpdateViewCommand(cmd);
    return;
  }
  if (id == ID_NONSTD_CTCSS && !IsHandheld()) cmd.SetCheck(0);
  cmd.Enable(Refusal(id) == 0);
}

// Returns 0 when the command may run, else the string id of the reason. It is not const, because a
// check of an Item command refreshes the masks first.
unsigned CMainFrame::Refusal(int id) {
  if (InRange(id, ID_ITEM_FIRST, ID_ITEM_LAST)) {
    AdjustItemMask();
    return view_ ? ItemRefusal(id) : IDS_NOT_AVAILABLE;
  }
  // No command may pretend to work.
  if (!IsAvailable(id)) return IDS_NOT_AVAILABLE;
  if (InRange(id, ID_COMMON_FIRST, ID_COMMON_LAST)) return CommonRefusal(id);
  if (InRange(id, ID_SIGNAL_FIRST, ID_SIGNAL_LAST)) return SignallingRefusal(id);
  if (InRange(id, ID_RADIO_FIRST, ID_RADIO_LAST)) {
    if (const unsigned why = MaskRefusal(id)) return why;
    return id == ID_HW_INIT && !DeveloperMode ? unsigned{IDS_DEVELOPER_MODE_ONLY} : 0;
  }
  if (id == ID_CONFIGURE || InRange(id, ID_CHANNEL_FIRST, ID_CHANNEL_LAST) ||
      id == ID_GET_STARTED || id == ID_ABOUT)
    return MaskRefusal(id);
  // Shifts a tool id by the distance between the two pairs, so ID_TOOL_UPLOAD becomes ID_UPLOAD.
  // For download to come out right, both pairs must be numbered with the same spacing.
  if (id == ID_TOOL_UPLOAD || id == ID_TOOL_DOWNLOAD)
    return MaskRefusal(id - ID_TOOL_UPLOAD + ID_UPLOAD);
  return 0;
}

// --- Editing pattern ------------------------------------------------------------------

bool CMainFrame::RunScreen(ScreenRun& run) {
  auto it = screens_.find(run.commandId);
  if (it == screens_.end()) return false;
  run.frame = this;
  run.document = document_;
  run.image = RadioImage;
  run.customColors = customLineColors_;
  it->second(run);
  return true;
}

// A handheld gives 1 and a mobile with a display 2. A mobile without one gives 4 if the image's
// keypad microphone field is set, else 3, also when there is no image.
int CMainFrame::KeyFunctionVariant() const {
  if (IsHandheld()) return 1;
  if (TheRadioSetup && TheRadioSetup->lcdType != 0) return 2;
  return RadioImage && fgetKeypadMic(RadioImage) ? 4 : 3;
}

void CMainFrame::RunScreenCommand(int id) {
  if (!HasScreen(id)) return;
  ScreenRun run;
  run.commandId = id;
  if (InRange(id, ID_COMMON_FIRST, ID_COMMON_LAST)) {
    OnCommonCommand(id, run);
  } else if (InRange(id, ID_SIGNAL_FIRST, ID_SIGNAL_LAST)) {
    OnSignallingCommand(id, run);
  } else if (id == ID_CHANNEL_ALLOC || id == ID_P25_SYSTEM) {
    // The screen is given the image, so pending model values must be in it first. The model is
    // decoded again after OK alone.
    StoreModelToImage();
    RunScreen(run);
    if (run.result == IDOK) {
      LoadModelFromImage();
      RefreshAfterEdit(kRefreshAll);
    }
  } else if (id == ID_CONFIGURE) {
    RunScreen(run);
    if (run.result == IDOK) RefreshAfterEdit(kRefreshHeader);
  } else if (id == ID_VISIBLE) {
    RunScreen(run);
    if (run.result == IDOK && view_) view_->RefreshAll();
    // Written whatever the dialog's result.
    if (profile_) AppSettings::WriteItems(*profile_);
  } else if (id == ID_LINE_COLOR) {
    RunScreen(run);
    if (run.result == IDOK && view_) view_->PaintCurrentRow();
  } else if (id == ID_EXPORT_CSV) {
    RunScreen(run);
  }
}

void CMainFrame::OnCommonCommand(int id, ScreenRun& run) {
  int mode = kRefreshNone;
  StoreModelToImage();
  // Cleared beforehand, so that a set flag afterwards comes from this run of the screen.
  OptionUnitChanged = 0;
  if (id == ID_KEY_FUNCTION) run.variant = KeyFunctionVariant();
  RunScreen(run);
  switch (id) {
    case ID_HARDWARE:
      if (run.otherHardwareChanged) mode = kRefreshHeader;
      if (run.bandChanged) {
        // The screen has already re-created the model.
        mode = kRefreshNone;
      } else if (run.productTypeChanged) {
        // Group 0 is selected before the model is decoded from the image the screen left; the
        // store after it brings image and model back in step.
        TheChannelTable->currentGroup = 0;
        mode = kRefreshNone;
        LoadModelFromImage();
        StoreModelToImage();
      }
      break;
    case ID_OPTION:
      if (OptionUnitChanged) {
        OptionUnitChanged = 0;
        TheChannelTable->currentGroup = 0;
      }
      mode = kRefreshAll;
      StoreModelToImage();
      break;
    case ID_MARKETING:
      if (run.result == IDOK) {
        mode = kRefreshAll;
        // The store must precede the load after the switch, which would otherwise put the image's
        // older values over whatever the screen changed in the model.
        StoreModelToImage();
      }
      break;
    case ID_MISC:
      mode = kRefreshAll;
      break;
    case ID_PASSWORD:
    case ID_DSUB:
    case ID_SQC:
      mode = kRefreshHeader;
      break;
    default:
      break;
  }
  // Option is left out because its model has just been stored, and Hardware because its own case
  // decodes the model where the product type changed.
  if (id != ID_HARDWARE && id != ID_OPTION && id != ID_MISC) LoadModelFromImage();
  RefreshAfterEdit(mode);
}

void CMainFrame::OnSignallingCommand(int id, ScreenRun& run) {
  StoreModelToImage();
  RunScreen(run);
  // Except for ANI, the commands that rebuild do so after Cancel as well, since their result is
  // not looked at.
  const int mode = SignallingRebuilds(id, run.result) ? kRefreshAll : kRefreshNone;
  if (mode == kRefreshAll) LoadModelFromImage();
  RefreshAfterEdit(mode);
}

void CMainFrame::OnFileNew() {
  if (!HasScreen(ID_FILE_NEW)) return;
  ScreenRun run;
  run.commandId = ID_FILE_NEW;
  int mode = kRefreshNone;
  StoreModelToImage();
  RunScreen(run);
  if (run.result != IDOK) return;
  StoreModelToImage();
  if (run.bandChanged) {
    mode = kRefreshAll;
  } else if (run.productTypeChanged) {
    TheChannelTable->currentGroup = 0;
    mode = kRefreshAll;
  }
  // The new model replaces the one these arguments come from; they are passed by value, so they
  // survive its release. With no reload flag set, a default file or the factory image supplies the
  // contents.
  if (document_)
    document_->CreateDefaultModel(TheRadioSetup->band, TheRadioSetup->productType,
                                  TheRadioSetup->lcdType);
  LoadModelFromImage();
  RefreshAfterEdit(mode);
}

void CMainFrame::RefreshAfterEdit(int refreshMode) {
  // The masks are chosen before the view is rebuilt, so that the view and its commands go by the
  // same radio. kRefreshNone does nothing.
  if (refreshMode == kRefreshAll) {
    if (TheChannelTable) TheChannelTable->SetGroup(TheChannelTable->currentGroup);
    SelectCommandMaskTable();
    if (view_) view_->RefreshAll();
  } else if (refreshMode == kRefreshHeader) {
    if (view_) view_->UpdateStatusLines();
  }
}

// --- Help --------------------------------------------------------------------------------

void CMainFrame::WinHelp(unsigned data, unsigned command, Window* active) {
  // Command 1 asks for one topic; with other commands data is ignored and 0 is passed on.
  if (command != 1) {
    HtmlHelp(0);
    return;
  }
  unsigned context = data;
  // The screen (or the active page of a sheet) that knows its topic.
  auto askScreen = [active]() -> unsigned {
    // A property sheet is asked through its active page. A null window, or one that is no
    // HelpContextSource, yields 0, and the last line then opens nothing.
    Window* w = active;
    if (auto* sheet = dynamic_cast<PropertySheet*>(w)) w = sheet->GetActivePage();
    auto* source = dynamic_cast<HelpContextSource*>(w);
    return source ? source->GetHelpContext() : 0;
  };
  switch (data) {
    case kMainWindowHelp:
      context = view_ ? view_->GetHelpContext() : data;
      HtmlHelp(context);
      return;
    case 0x200CB:
    case 0x200E0:
    case 0x200DD:
    case 0x200DF:
    case 0x200D3:
    case 0x200C0:
    case 0x200C4:
    case 0x200C5:
    case 0x20105:
    case 0x20107:
    case 0x20108:
      context = askScreen();
      break;
    case 0x200CC:
    case 0x200E3:
    case 0x200E4:
    case 0x200E5:
    case 0x200E6:
    case 0x200E7:
    case 0x200E8:
    case 0x200E9:
      context = 0;
      break;
    case 0x18067:
      // Some contexts are translated to another topic number, here 0x18067 to 1000; one not listed
      // goes through unchanged.
      context = 1000;
      break;
    case 0x18068:
      context = 1001;
      break;
    default:
      break;
  }
  if (context != 0) HtmlHelp(context);
}

std::string CMainFrame::ClockText(int hour, int minute) {
  char text[16];
  // The hour is not padded, the minute is: 9 and 5 give " 9:05".
  std::snprintf(text, sizeof text, " %i:%02i", hour, minute);
  return text;
}

// --- DocumentHost -----------------------------------------------------------------------

void CMainFrame::UpdateAllViews() {
  if (view_) view_->RefreshAll();
}

void CMainFrame::ModelCreated() { SelectCommandMaskTable(); }

void CMainFrame::TitleChanged(const std::string& documentTitle) {
  SetWindowText(documentTitle + " - " + StartModes::MainWindowTitle());
}

// Nothing to store here: UpdateRecentFile reads the menu entries from the application's list.
void CMainFrame::AddRecentFile(const std::string&) {}
