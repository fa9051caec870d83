#pragma once
// A window built from a dialog template: the platform's dialog, property
// page, property sheet and frame. Control state lives here, addressed by id.
// A screen derives from it (through the framework classes) and overrides the
// dispatch hooks below; there are no per-control callbacks.
//
// Input arrives through the Input* operations, from the Qt renderer or from
// a test: each runs the pre-translation chain (control, window, parents),
// then the default processing of a dialog (Enter, Esc, Tab, F1, typing into
// edits, list keys) and the notifications by id.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "platform/Control.h"
#include "platform/ControlObserver.h"
#include "platform/ControlState.h"
#include "platform/Messages.h"

class CMSFlexGrid;
struct GridEvent;

enum class WindowKind { Dialog, Sheet, Page, Frame };

class Window {
 public:
  explicit Window(int templateId = 0, Window* parent = nullptr);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  virtual WindowKind Kind() const { return WindowKind::Dialog; }

  // --- Life -------------------------------------------------------------
  // Builds the controls from the template and runs OnInitDialog. The window
  // shows when the template has DS_VISIBLE or ShowWindow(true) is called;
  // screens built only to reuse their texts stay hidden.
  bool Create(Window* parent = nullptr);
  int DoModal();  // Create, then the host's modal loop; returns EndDialog's value
  void EndDialog(int result);
  void DestroyWindow();
  bool IsCreated() const { return created_; }
  bool IsModal() const { return modal_; }
  bool IsEnded() const { return ended_; }
  int Result() const { return result_; }

  WindowHandle Handle() const { return handle_; }
  static Window* FromHandle(WindowHandle h);  // UI thread only; nullptr when gone
  int TemplateId() const { return templateId_; }
  // Builds this window from t instead of the template of its id (windows
  // made at run time, tests). Call before Create.
  void UseTemplate(const DialogTemplate* t);
  const DialogTemplate* Template() const { return template_; }
  Window* GetParent() const { return parent_; }
  void SetParent(Window* parent) { parent_ = parent; }
  Window* Top();  // outermost window of the parent chain that owns focus

  std::string GetWindowText() const { return caption_; }  // caption
  void SetWindowText(const std::string& caption);
  void ShowWindow(bool show);
  bool IsWindowVisible() const { return visible_; }
  void SetWindowFont(const FontSpec& font);
  const FontSpec& WindowFont() const { return font_; }
  void UpdateWindow();  // paint now (the busy notice before a long wait)

  // --- Controls -------------------------------------------------------------
  Control& Item(int id);  // a null handle when absent
  ControlState* FindControl(int id);
  const ControlState* FindControl(int id) const;
  // Template order. Elements keep their addresses while controls are added.
  std::deque<ControlState>& Controls() { return controls_; }
  // Adds a control at run time (a progress bar); returns its state.
  ControlState& AddControl(const ControlTemplate& ctl);
  CMSFlexGrid* Grid(int id);  // the grid of a Grid-kind control
  // Where control id stands in the client area, in pixels (empty when absent).
  PixelRect GetControlRect(int id) const;

  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text);
  void CheckDlgButton(int id, int check);
  int IsDlgButtonChecked(int id) const;
  void EnableItem(int id, bool enable);
  void ShowItem(int id, bool show);

  // Focus: the control with the keyboard focus in this window, 0 = none.
  int GetFocus() const;
  void GotoDlgCtrl(int id);  // moves the focus (kill/set-focus notifications)

  // --- Status bar (two panes in dialogs; the frame sets more) --------------
  bool CreateStatusBar(const std::vector<std::string>& indicators);
  bool HasStatusBar() const { return !statusPanes_.empty(); }
  void SetStatusText(int pane, const std::string& text);
  std::string StatusText(int pane) const;
  int StatusPaneCount() const { return static_cast<int>(statusPanes_.size()); }

  // --- Messages and timers ------------------------------------------------
  // Any thread: from a worker, runs on the UI thread and waits for the result.
  LRESULT SendMessage(unsigned msg, WPARAM w = 0, LPARAM l = 0);
  void PostMessage(unsigned msg, WPARAM w = 0, LPARAM l = 0);  // any thread
  // WM_TIMER on the UI thread; at most one of a timer id waits in the queue.
  void SetTimer(unsigned id, unsigned periodMs);
  void KillTimer(unsigned id);

  // --- Dispatch hooks (the message map) ------------------------------------
  virtual bool OnInitDialog();  // default: true
  virtual void OnOK();          // default: EndDialog(IDOK)
  virtual void OnCancel();      // default: EndDialog(IDCANCEL)
  // Control notifications and menu commands; true when handled. Default:
  // BN_CLICKED of IDOK / IDCANCEL calls OnOK / OnCancel.
  virtual bool OnCommand(int id, unsigned code);
  // Every other message (timers, WM_USER + n, scroll, set-message-string).
  // Return true when handled and set result.
  virtual bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result);
  // Keys and characters before dispatch; true swallows. Runs for the window
  // that owns the target control and then for each parent.
  virtual bool PreTranslateMessage(Msg& msg);
  // F1 / WM_HELP. Default: passes the request to the parent window.
  virtual bool OnHelpInfo(const HelpInfo& info);
  // Events of a grid control of this window.
  virtual void OnGridEvent(int gridId, GridEvent& e);
  // Command enabling (frames and their menus).
  virtual void OnUpdateCmdUI(CmdUI& cmd);
  virtual void OnDestroy();
  // The single entry that every delivered message goes through.
  virtual LRESULT WindowProc(unsigned msg, WPARAM w, LPARAM l);
  // Before a command acts (a menu command, a push button, a close, a page
  // change) an open cell editor ends into its own cell: false when the cell
  // refused the value, its owner having told why, and the command is not to
  // run. Default: an edit placed over a grid gives the keys back to the
  // grid, whose owner commits on the focus loss. commandId: 0 for a close
  // or a page change.
  virtual bool EndCellEdit(int commandId);

  // --- Input (renderer and tests) ---------------------------------------------
  // Each returns true when the chain or the default processing used it.
  void InputFocus(int id);
  bool InputKey(unsigned vk, unsigned mods = 0);
  bool InputChar(unsigned char ch, unsigned mods = 0);
  void InputText(const std::string& text);  // InputChar per character
  void InputClick(int id);                  // button, check, radio, link
  void InputSelect(int id, int index);      // combo / list selection by the user
  void InputDoubleClick(int id);
  // A mouse message for control id (WM_LBUTTONDOWN...) through the
  // pre-translation chain; true when it was swallowed there.
  bool InputMouse(int id, unsigned message, unsigned mods = 0);
  void InputHelp(int id);                            // F1 / WM_HELP over control id
  void InputContextMenu(int id, int x, int y);       // right click at (x, y) over control id
  void InputScroll(int id, unsigned code, int pos);  // slider
  // The renderer edited the text of an edit itself (mouse, IME).
  void InputEditChanged(int id, const std::string& text, int selStart, int selEnd);
  void InputClose();  // the window's close box: IDCANCEL

  // The observer of this window's controls (nullptr: none); it must outlive
  // the window's use of it (a member of the window that hosts it).
  void SetControlObserver(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* GetControlObserver() const { return observer_; }

  // Framework use: notifications and host updates.
  void NotifyParentCommand(int id, unsigned code);
  void Changed(int ctrlId, Change what);
  // Focus owner in the top window (page controls belong to the page).
  Window* FocusOwner();
  static unsigned CurrentModifiers();

 protected:
  // Called by Create after the controls exist and before OnInitDialog
  // (property sheets build their pages here).
  virtual void OnCreateControls();
  // After OnInitDialog returned true: the focus goes to the first control
  // with a tab stop (a sheet: of its active page).
  virtual void SetDefaultFocus();
  void SetTemplate(int templateId);
  bool DeliverKey(Msg& msg);          // chain + default processing
  virtual bool DefaultKey(Msg& msg);  // the dialog manager's keys
  void DefaultEditChar(ControlState& c, unsigned char ch);
  void DefaultEditKey(ControlState& c, unsigned vk, unsigned mods);
  void MoveFocus(bool forward);
  // Shown, enabled, not a label or frame, and a tab stop.
  static bool IsTabStop(const ControlState& c);
  // Alt+letter: the control whose text marks the letter; a label passes the
  // focus to the control after it, a button is pressed. False when none.
  bool Mnemonic(Window* owner, unsigned vk);
  void ClickButton(ControlState& c);

 private:
  // The key through the pre-translation chain, then the default keys.
  bool DeliverKeyThroughChain(Msg& msg);
  friend class Control;
  friend class PropertySheet;
  void BuildControls();
  std::string Describe() const;
  void ReportNoControl(int id, const char* use) const;
  void SetFocusInternal(Window* owner, int id);

  int templateId_ = 0;
  const DialogTemplate* template_ = nullptr;
  Window* parent_ = nullptr;
  WindowHandle handle_ = 0;
  bool created_ = false;
  bool modal_ = false;
  bool ended_ = false;
  bool visible_ = false;
  int result_ = 0;
  std::string caption_;
  FontSpec font_;
  std::deque<ControlState> controls_;  // stable addresses: handlers hold them
  std::vector<std::string> statusPanes_;
  // Focus of the top window: the owner (this or a page) and control id.
  Window* focusOwner_ = nullptr;
  int focusId_ = 0;
  unsigned focusGeneration_ = 0;
  std::map<unsigned, std::unique_ptr<class PeriodicTimer>> timers_;
  Control nullControl_;
  ControlObserver* observer_ = nullptr;
};
