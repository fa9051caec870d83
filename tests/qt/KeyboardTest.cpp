/*
 * Drives the running program with synthetic key and mouse events and checks where the focus goes,
 * which commands run, and what the status bar, title and prompts say. The fixture gives a test its
 * own RunningProgram and sends keys to the widget that would get them from a user. A test that
 * opens a modal window sets up a ModalScript first, because its steps have to act while the
 * triggering command is still waiting. Those steps store what they saw in locals captured by
 * reference, and the test compares them once the command has returned.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <fstream>
#include <set>

#include "ModalScript.h"
#include "RunningProgram.h"
#include "app/CKM31App.h"
#include "app/CMainFrame.h"
#include "channel/CKM31View.h"
#include "menus/128_mainframe.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"
#include "qt/GridWidget.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"

// Texts compared as standard strings read plainly in a failure.
std::string S(const QString& s) { return s.toStdString(); }

namespace {
// Holds the program under test with shortcuts to its grid and view. Both pointers refer to objects
// belonging to the running program, so they must not be used beyond the life of run.
class Keyboard : public ::testing::Test {
 protected:
  // The grid is looked up by type in the main window's children and stays null if there is none;
  // the first test asserts that it was found.
  Keyboard() {
    grid = run.Main()->findChild<GridWidget*>();
    view = run.Program().View();
  }
  // This body runs before run is destroyed, so it sees the warnings of the test itself but not
  // those raised while the program is torn down.
  ~Keyboard() override {
    EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
        << RunningProgram::Warnings().join(QStringLiteral("\n")).toStdString();
  }
  // A key as the user types it, to whatever has the focus in the main window.
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QApplication::processEvents();  // as between two keys of a user
    // An open menu has the keyboard to itself.
    QWidget* target = QApplication::activePopupWidget();
    // QTest delivers a key directly to the widget it is given, so the receiver has to be chosen
    // here: popup, then focus widget, then main window. Without the popup step, keys meant for an
    // open menu would land in the grid behind it.
    if (!target) target = QApplication::focusWidget();
    QTest::keyClick(target ? target : run.Main(), key, mods);
  }
  // Pending events are handled first, since a focus change that is still queued would make the
  // answer stale.
  bool GridHasFocus() {
    QApplication::processEvents();
    return grid->hasFocus();
  }
  QString Status() const { return run.Main()->Message(); }
  // The title must match exactly, mnemonic marker included: "&File" finds the menu, "File" gives
  // null.
  QMenu* MenuOf(const QString& title) const {
    for (QAction* a : run.Main()->menuBar()->actions())
      if (a->text() == title) return a->menu();
    return nullptr;
  }

  RunningProgram run;
  GridWidget* grid = nullptr;
  CKM31View* view = nullptr;
};

// Finds a descendant by its exact text, "&" included. Buttons are searched before labels, so a
// button wins when both carry the same text; null means neither does.
QWidget* Child(QWidget* top, const QString& text) {
  for (auto* b : top->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  for (auto* l : top->findChildren<QLabel*>())
    if (l->text() == text) return l;
  return nullptr;
}
}  // namespace

TEST_F(Keyboard, TheGridHasTheKeysFromTheStart) {
  ASSERT_TRUE(run.Started());
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(GridHasFocus());
  // The start row is read rather than assumed, so the check is only that Down moves by one.
  const long row = view->Grid().GetRow();
  Press(Qt::Key_Down);
  EXPECT_EQ(view->Grid().GetRow(), row + 1);
}

TEST_F(Keyboard, AcceleratorsAndMenuKeysWorkFromTheGrid) {
  ASSERT_TRUE(GridHasFocus());
  view->Grid().SetCol(kColBandwidth);
  // A known text goes in first, so that a Ctrl+C that does nothing is not hidden by a clipboard
  // that already held the cell's text.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), view->Grid().GetClip());

  QGuiApplication::clipboard()->setText(QStringLiteral("SN"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(view->Grid().GetText(), "SN");

  // Ctrl+N, Ctrl+O and Ctrl+S open their windows; Esc leaves each.
  QStringList opened;
  // Shared by the three scripts below: it adds the window's class name to opened, then leaves the
  // window with Esc.
  auto note = [&opened](QWidget* w) {
    opened << QString::fromLatin1(w->metaObject()->className());
    ModalScript::Press(w, Qt::Key_Escape);
  };
  {
    // The script lives in its own block, so it is gone before the next one is set up for the next
    // window.
    ModalScript script({note});
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  }
  for (Qt::Key key : {Qt::Key_O, Qt::Key_S}) {
    ModalScript script({note});
    Press(key, Qt::ControlModifier);
    EXPECT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  }
  // Save of a file never saved asks for its name; here the file beside the
  // program is written, with a word on the folder.
  ASSERT_EQ(opened.size(), 3);
  // Only the first two class names are compared; for the third window, the one from Ctrl+S, it is
  // enough that it opened.
  EXPECT_EQ(S(opened.mid(0, 2).join(' ')), "RenderedDialog QFileDialog");
  EXPECT_TRUE(GridHasFocus());

  // F10 gives the menu bar the keys; Alt+letter opens that menu.
  Press(Qt::Key_F10);
  ASSERT_NE(run.Main()->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(run.Main()->menuBar()->activeAction()->text(), QStringLiteral("&File"));
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(GridHasFocus());
  QMenu* edit = MenuOf(QStringLiteral("&Edit"));
  Press(Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(edit->isVisible());
  // Two Escapes come before the focus check: the first closes the menu, and the menu bar can hold
  // on to the keys until the second.
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  EXPECT_TRUE(GridHasFocus());
}

TEST_F(Keyboard, CopyAndPasteActOnTheCellEditorsText) {
  view->Grid().SetRow(view->RowOfChannel(0));
  view->Grid().SetCol(kColRxFreq);
  // Read before the editor opens, as the text Ctrl+C is expected to copy from the editor.
  const std::string shown = view->Grid().GetText();
  Press(Qt::Key_Return);  // opens the editor with the cell's text, all selected
  ASSERT_TRUE(view->IsEditing());
  // The editor is reached through the focus, which also proves that the keys below go to it and
  // not to the grid.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown);
  QGuiApplication::clipboard()->setText(QStringLiteral("150.125"));
  // The text is still selected after the copy, so the paste replaces it; otherwise the field would
  // hold the old frequency as well as 150.125.
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("150.125"));
  Press(Qt::Key_Return);
  EXPECT_FALSE(view->IsEditing());
  // Committing puts the value in the grid with five decimals: 150.125 becomes 150.12500.
  EXPECT_EQ(view->Grid().GetText(), "150.12500");
  EXPECT_TRUE(GridHasFocus());
}

TEST_F(Keyboard, ScreensGiveTheKeysBackToTheGrid) {
  // The focus is taken off the grid first, so that the check after the dialog proves the grid was
  // given the keys and did not merely keep them.
  view->GotoDlgCtrl(CKM31View::kGroupListId);
  ASSERT_FALSE(GridHasFocus());
  // The Visible dialog, left with OK.
  ModalScript script({[](QWidget* w) {
    // A failed ASSERT in a script step returns from that lambda only; the test body goes on, which
    // is why Done() is checked afterwards.
    ASSERT_TRUE(ModalScript::TabTo(w, Child(w, QStringLiteral("OK"))));
    ModalScript::Press(w, Qt::Key_Return);
  }});
  run.Main()->ActionFor(ID_VISIBLE)->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(GridHasFocus());
  const long row = view->Grid().GetRow();
  Press(Qt::Key_Down);
  EXPECT_EQ(view->Grid().GetRow(), row + 1);
}

namespace {
// One case of the arrow key test: name labels the test instance, and fixedColumns is both the
// offset of the view command and the number of frozen columns expected.
struct Frozen {
  const char* name;
  int fixedColumns;
};
// GoogleTest finds this by its name and prints the case's label instead of the raw bytes of the
// struct.
void PrintTo(const Frozen& f, std::ostream* os) { *os << f.name; }
class ArrowKeys : public Keyboard, public ::testing::WithParamInterface<Frozen> {};
}  // namespace

// Right walks over every shown column to the last one and Left back, the
// current cell always in sight; the frozen columns stay as they were asked.
TEST_P(ArrowKeys, ReachEveryShownColumnWithTheCellInSight) {
  // The command id is the base plus the count, so the case with 3 frozen columns sends
  // kFixedColumnsFirst + 3. The ids must stay consecutive for this to hold.
  view->OnViewCommand(CKM31View::kFixedColumnsFirst + GetParam().fixedColumns);
  CKmwinGrid& g = view->Grid();
  grid->setFocus();
  Press(Qt::Key_Home);
  std::set<long> seen;
  // Twice kChannelColumns presses are more than the walk needs; the surplus ones check that Right
  // at the last column keeps the cell in sight.
  for (int step = 0; step < 2 * kChannelColumns; ++step) {
    seen.insert(g.GetCol());
    // The column is recorded before the move and events are handled before the rectangle is read,
    // so a pending scroll cannot make the cell look hidden.
    QApplication::processEvents();
    ASSERT_FALSE(grid->CellRect(g.GetRow(), g.GetCol()).isEmpty()) << "column " << g.GetCol();
    Press(Qt::Key_Right);
  }
  // Frozen columns are left out, since the walk is not required to enter them, and so are hidden
  // ones, whose width is 0.
  for (long c = GetParam().fixedColumns; c < g.GetCols(); ++c) {
    if (g.GetColWidth(c) > 0) {
      EXPECT_TRUE(seen.count(c)) << "column " << c << " never reached";
    }
  }
  // The comparison yields 1 when the last column is hidden. With 20 columns the walk must end at
  // 19 if the last is shown and at 18 if it is not; two hidden columns at the end would need
  // another formula.
  EXPECT_EQ(g.GetCol(), g.GetCols() - 1 - (g.GetColWidth(g.GetCols() - 1) == 0));
  for (int step = 0; step < 2 * kChannelColumns; ++step) {
    Press(Qt::Key_Left);
    QApplication::processEvents();
    ASSERT_FALSE(grid->CellRect(g.GetRow(), g.GetCol()).isEmpty()) << "column " << g.GetCol();
  }
  // An upper bound, because the walk may stop at the first column that scrolls or go on into the
  // frozen ones. With none frozen it must end at column 0.
  EXPECT_LE(g.GetCol(), GetParam().fixedColumns);
}
// The last argument names the instances after the case, such as UpToTag, so the names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(FrozenColumns, ArrowKeys,
                         ::testing::Values(Frozen{"None", 0}, Frozen{"ChnOnly", 1},
                                           Frozen{"UpToTag", 3}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Keyboard, MnemonicsAreUnderlinedAndMoveTheFocus) {
  QString productLabel;
  QWidget* afterAltP = nullptr;
  QWidget* productCombo = nullptr;
  QWidget* afterAltL = nullptr;
  ModalScript script({[&](QWidget* w) {
    auto* label = qobject_cast<QLabel*>(Child(w, QStringLiteral("&Product Type")));
    ASSERT_NE(label, nullptr);
    productLabel = label->text();
    // Alt with a label's letter gives the focus to the label's buddy, so the buddy is the widget
    // Alt+P is expected to reach.
    productCombo = label->buddy();
    ModalScript::Press(w, Qt::Key_P, Qt::AltModifier);
    afterAltP = ModalScript::Keys(w);
    ModalScript::Press(w, Qt::Key_L, Qt::AltModifier);
    afterAltL = ModalScript::Keys(w);
    ModalScript::Press(w, Qt::Key_Escape);
  }});
  Press(Qt::Key_N, Qt::ControlModifier);  // the Model screen
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(productLabel, QStringLiteral("&Product Type"));  // drawn with P underlined
  ASSERT_NE(productCombo, nullptr);
  EXPECT_TRUE(qobject_cast<QComboBox*>(productCombo));
  EXPECT_EQ(afterAltP, productCombo);
  EXPECT_NE(afterAltL, productCombo);
  EXPECT_TRUE(qobject_cast<QComboBox*>(afterAltL));
}

// Each kind of control looks different with the focus than without.
TEST_F(Keyboard, EveryFocusedControlShowsItsFocus) {
  std::map<QString, bool> marked;
  // Takes a picture of the widget after pending events, so a focus change just made is already
  // drawn in it.
  auto look = [](QWidget* w) {
    QApplication::processEvents();
    return w->grab().toImage();
  };
  {
    ModalScript script({[&](QWidget* w) {
      QWidget* check = Child(w, QStringLiteral("Pr&i"));
      QWidget* ok = Child(w, QStringLiteral("OK"));
      ASSERT_TRUE(check && ok);
      ASSERT_TRUE(ModalScript::TabTo(w, check));
      // The same widget is pictured with the focus and again after the focus has moved on, so a
      // difference between the two images comes from the focus mark.
      const QImage checkFocused = look(check);
      ASSERT_TRUE(ModalScript::TabTo(w, ok));
      const QImage okFocused = look(ok);
      marked["check box"] = checkFocused != look(check);
      ModalScript::Press(w, Qt::Key_Tab);
      marked["button"] = okFocused != look(ok);
      ModalScript::Press(w, Qt::Key_Escape);
    }});
    run.Main()->ActionFor(ID_VISIBLE)->trigger();
    EXPECT_TRUE(script.Done());
  }
  ModalScript model({[&](QWidget* w) {
    // The "&Freq. Band" text serves as proof that the Model screen is the window that opened; the
    // combo tested is simply the first one found in it.
    auto* combo =
        Child(w, QStringLiteral("&Freq. Band")) ? w->findChildren<QComboBox*>().front() : nullptr;
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(ModalScript::TabTo(w, combo));
    const QImage focused = look(combo);
    ModalScript::Press(w, Qt::Key_Tab);
    marked["combo box"] = focused != look(combo);
    ModalScript::Press(w, Qt::Key_Escape);
  }});
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(model.Done());
  // Looking up a kind that was never recorded yields false, so a script step that stopped early
  // fails here under the name of the control.
  for (const char* kind : {"check box", "button", "combo box"})
    EXPECT_TRUE(marked[kind]) << kind << " shows no focus";
}

TEST_F(Keyboard, UtfEightFileNamesShowInTheTitleAndTheRecentFiles) {
  const std::string name = run.Dir().File("Kan\xC3\xA4le.k31");
  std::ofstream(name) << "data";
  static_cast<DocumentHost*>(run.Program().App())->AddRecentFile(name);
  run.Program().Frame()->TitleChanged(name);
  EXPECT_TRUE(run.Main()->windowTitle().contains(QStringLiteral("Kan\u00E4le.k31")))
      << run.Main()->windowTitle().toStdString();
  QMenu* file = MenuOf(QStringLiteral("&File"));
  // The signal is emitted by hand so that its handlers run without the menu opening on screen; the
  // entries are read before the matching aboutToHide.
  emit file->aboutToShow();
  QStringList texts;
  for (QAction* a : file->actions()) texts << a->text();
  EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Kan\u00E4le.k31")))
      << texts.join('|').toStdString();
  emit file->aboutToHide();
}

TEST_F(Keyboard, ADisabledCommandSaysWhy) {
  // A view without the printed report takes no print command.
  run.Program().View()->SetHooks({});
  run.Main()->AttachFrame(run.Main()->Frame());  // the toolbar follows at once
  QAction* tool = nullptr;
  // The button is found by the command id kept in the action's data, so the search does not depend
  // on its text.
  for (QAction* a : run.Main()->findChild<QToolBar*>()->actions())
    if (a->data().toUInt() == ID_FILE_PRINT) tool = a;
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(tool->isEnabled());
  EXPECT_EQ(S(tool->toolTip()), "Print (not available in this version)");

  QMenu* file = MenuOf(QStringLiteral("&File"));
  file->popup(run.Main()->mapToGlobal(QPoint(10, 30)));
  QAction* print = run.Main()->ActionFor(ID_FILE_PRINT);
  ASSERT_FALSE(print->isEnabled());
  const QPoint at = file->actionGeometry(print).center();
  // The event goes straight to the menu, carrying the entry's centre in both menu and screen
  // coordinates, so the hover does not depend on where the real pointer is.
  QMouseEvent move(QEvent::MouseMove, at, file->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(file, &move);
  EXPECT_EQ(S(Status()), "Print the data (not available in this version)");
  file->close();
}

// Each Alt+letter opens one menu, each time the same; a letter in a menu
// runs its one entry at once.
TEST_F(Keyboard, EachMenuLetterReachesOneMenuAndOneEntry) {
  QMenu* help = MenuOf(QStringLiteral("&Help"));
  QMenu* channel = nullptr;
  // The marker is stripped before comparing, so the menu is found whichever of its letters is the
  // mnemonic.
  for (QAction* a : run.Main()->menuBar()->actions())
    if (QString(a->text()).remove(QLatin1Char('&')) == QStringLiteral("Channel"))
      channel = a->menu();
  ASSERT_TRUE(help && channel);
  // Pressed twice because Qt moves on to the next candidate when a mnemonic is shared: a second
  // menu on H would show up at the second press.
  for (int i = 0; i < 2; ++i) {
    Press(Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(help->isVisible()) << "press " << i;
    EXPECT_FALSE(channel->isVisible()) << "press " << i;
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
  }
  Press(Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(channel->isVisible());
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
  ASSERT_TRUE(GridHasFocus());

  QString opened;
  ModalScript script({[&](QWidget* w) {
    opened = w->windowTitle();
    ModalScript::Press(w, Qt::Key_Escape);
  }});
  Press(Qt::Key_S, Qt::AltModifier);
  // The menu opened by Alt+S is the active popup, so this plain N goes to it and not to the grid.
  Press(Qt::Key_N);
  EXPECT_TRUE(script.Done()) << S(script.LeftOpen().join(','));
  EXPECT_EQ(S(opened), "Non Standard DCS");
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Hovered with the mouse, a disabled menu entry or toolbar button says in the
// status bar why it is disabled, and nothing is laid over that.
TEST_F(Keyboard, HoveringADisabledCommandShowsWhyInTheStatusBar) {
  // Reads what a user would see: a temporary message covers the bar's ordinary labels and so comes
  // first, then a visible label with the current text. "<nothing>" makes an empty bar readable in
  // a failure.
  auto shown = [this] {
    QApplication::processEvents();
    QStatusBar* bar = run.Main()->statusBar();
    if (!bar->currentMessage().isEmpty()) return bar->currentMessage();
    for (auto* label : bar->findChildren<QLabel*>())
      if (label->isVisible() && label->text() == Status()) return label->text();
    return QStringLiteral("<nothing>");
  };
  Press(Qt::Key_C, Qt::AltModifier);
  QMenu* common = MenuOf(QStringLiteral("&Common"));
  ASSERT_TRUE(common->isVisible());
  QAction* modem = run.Main()->ActionFor(ID_MODEM);
  ASSERT_FALSE(modem->isEnabled());
  QAction* hardware = run.Main()->ActionFor(ID_HARDWARE);
  // Another entry is hovered first, so the modem's text has to replace one already shown.
  QTest::mouseMove(common, common->actionGeometry(hardware).center());
  EXPECT_EQ(S(shown()), "Hardware Parameters");
  QTest::mouseMove(common, common->actionGeometry(modem).center());
  EXPECT_EQ(S(shown()), "Modem setting (developer mode only)");
  // The menu has to go before the toolbar is hovered, since an open popup takes the mouse for
  // itself.
  common->close();
  QApplication::processEvents();

  // A view without the printed report takes no print command.
  run.Program().View()->SetHooks({});
  run.Main()->AttachFrame(run.Main()->Frame());
  auto* bar = run.Main()->findChild<QToolBar*>();
  QWidget* print = nullptr;
  // A mouse needs a widget to point at, so the toolbar is asked for the one that stands for the
  // action.
  for (QAction* a : bar->actions())
    if (a->data().toUInt() == ID_FILE_PRINT) print = bar->widgetForAction(a);
  ASSERT_NE(print, nullptr);
  ASSERT_FALSE(print->isEnabled());
  QTest::mouseMove(print, print->rect().center());
  EXPECT_EQ(S(shown()), "Print the data (not available in this version)");
}

TEST_F(Keyboard, BoxesShowOnlyTheirButtonsAndF1SaysWhereHelpWasLookedFor) {
  QStringList buttons, helpText;
  // The first step handles the question box, noting its buttons before pressing F1 and Esc; the
  // second answers the help box that F1 brings up.
  ModalScript script({[&](QWidget* w) {
                        for (auto* b : w->findChildren<QPushButton*>()) buttons << b->text();
                        ModalScript::Press(w, Qt::Key_F1);
                        ModalScript::Press(w, Qt::Key_Escape);
                      },
                      [&](QWidget* w) {
                        if (auto* box = qobject_cast<QMessageBox*>(w)) helpText << box->text();
                        ModalScript::Press(w, Qt::Key_Escape);
                      }});
  // The box is left with Esc, which must count as No.
  EXPECT_EQ(
      run.Program().Host()->MessageBox("Data changed.", MB_YESNO | MB_ICONQUESTION, 0xF103, 0, {}),
      IDNO);
  ASSERT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  EXPECT_EQ(S(buttons.join(' ')), "&Yes &No");
  ASSERT_EQ(helpText.size(), 1);
  EXPECT_EQ(helpText.front(),
            QStringLiteral("No help is installed: the help file KM31WIN.chm was looked for in %1.")
                .arg(QString::fromStdString(run.Dir().Path())));
}

TEST_F(Keyboard, EscOnAChannelAllocationFieldKeepsTheSheetAndItsEdits) {
  bool openAfterEsc = false;
  QString firstField;
  // The start value -1 is no possible count, so it shows when the step never got as far as reading
  // the table.
  int countAfterEsc = -1;
  ModalScript script({[&](QWidget* w) {
    auto* field = qobject_cast<QLineEdit*>(ModalScript::Keys(w));
    ASSERT_NE(field, nullptr);
    firstField = field->text();
    ModalScript::Press(w, Qt::Key_Escape);  // a field that was not edited
    QApplication::processEvents();
    openAfterEsc = w->isVisible();
    // An edit of the group, committed; then Esc on it again.
    QTest::keyClicks(ModalScript::Keys(w), QStringLiteral("7"));
    // Enter writes the 7 to the channel table; the Esc after it must neither take that back nor
    // close the sheet.
    ModalScript::Press(w, Qt::Key_Return);
    ModalScript::Press(w, Qt::Key_Escape);
    QApplication::processEvents();
    openAfterEsc = openAfterEsc && w->isVisible();
    // Read while the sheet is still open, so that the count reflects the committed edit and not
    // what Cancel does. Cancel is then clicked, as Esc on a field keeps the sheet open.
    countAfterEsc = TheChannelTable->groupCounts[0];
    static_cast<QPushButton*>(Child(w, QStringLiteral("Cancel")))->click();
  }});
  run.Main()->ActionFor(ID_CHANNEL_ALLOC)->trigger();
  ASSERT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  EXPECT_FALSE(firstField.isEmpty());
  EXPECT_TRUE(openAfterEsc);
  EXPECT_EQ(countAfterEsc, 7);
}

// Tab goes from the page's fields to the sheet's tabs and buttons and back;
// the Ctrl keys change pages; Enter on OK ends the sheet, which keeps the edit.
TEST_F(Keyboard, TheChannelAllocationSheetIsWorkedFromTheKeyboardAlone) {
  const int before = TheChannelTable->groupCounts[0];
  // The test sets the count to 1, so it must start higher for the final check to show a change.
  ASSERT_GT(before, 1);
  QStringList reached;
  std::vector<int> pages;
  // A QPointer turns null when the sheet is deleted, so the check at the end holds whether the
  // sheet was destroyed or just hidden.
  QPointer<QWidget> sheet;
  ModalScript script({[&](QWidget* w) {
    sheet = w;
    auto* tabs = w->findChild<QTabBar*>();
    auto* ok = static_cast<QPushButton*>(Child(w, QStringLiteral("OK")));
    auto* cancel = static_cast<QPushButton*>(Child(w, QStringLiteral("Cancel")));
    ASSERT_TRUE(tabs && ok && cancel);
    QWidget* first = ModalScript::Keys(w);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(first));
    QTest::keyClicks(first, QStringLiteral("1"));
    ModalScript::Press(w, Qt::Key_Return);
    if (ModalScript::TabTo(w, ok)) reached << "OK";
    ModalScript::Press(w, Qt::Key_Tab);
    if (ModalScript::Keys(w) == cancel) reached << "Cancel";
    ModalScript::Press(w, Qt::Key_Tab);
    if (ModalScript::Keys(w) == tabs) reached << "tabs";
    ModalScript::Press(w, Qt::Key_Tab);
    if (ModalScript::Keys(w) == first) reached << "Grp 1";
    // Two steps back from the first field pass the tabs and reach Cancel, the reverse of the way
    // just taken.
    ModalScript::Press(w, Qt::Key_Tab, Qt::ShiftModifier);
    ModalScript::Press(w, Qt::Key_Tab, Qt::ShiftModifier);
    if (ModalScript::Keys(w) == cancel) reached << "back to Cancel";
    // Starting on page 0, the four keys go forward, back, forward and back, which gives 1, 0, 1,
    // 0.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_PageUp, Qt::ControlModifier}};
    for (const auto& [key, mods] : keys) {
      ModalScript::Press(w, key, mods);
      pages.push_back(tabs->currentIndex());
    }
    ASSERT_TRUE(ModalScript::TabTo(w, ok));
    ModalScript::Press(w, Qt::Key_Return);
  }});
  run.Main()->ActionFor(ID_CHANNEL_ALLOC)->trigger();
  ASSERT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  EXPECT_EQ(S(reached.join(", ")), "OK, Cancel, tabs, Grp 1, back to Cancel");
  EXPECT_EQ(pages, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_TRUE(!sheet || !sheet->isVisible());
  EXPECT_EQ(TheChannelTable->groupCounts[0], 1);  // kept: the sheet ended with OK
  EXPECT_TRUE(GridHasFocus());
}

// A page shows the prompt of what has its keys when it comes up, not the
// one of the page before; a click on a cell of its grid shows the prompt of
// the cell's column, as a key does.
TEST_F(Keyboard, PagesAndGridClicksShowTheirPrompts) {
  QStringList prompts;
  ModalScript script({[&](QWidget* w) {
    auto* tabs = w->findChild<QTabBar*>();
    auto* bar = w->findChild<PaneBar*>();
    ASSERT_TRUE(tabs && bar);
    const QString page = QStringLiteral("Paging list #1");
    // At most as many presses as there are tabs, so a missing page ends the loop and fails the
    // check below instead of running forever.
    for (int i = 0; i < tabs->count() && tabs->tabText(tabs->currentIndex()) != page; ++i)
      ModalScript::Press(w, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(S(tabs->tabText(tabs->currentIndex())), S(page));
    QApplication::processEvents();
    prompts << bar->PaneText(0);
    // The sheet can hold several grids, but only one on the page in front is visible.
    GridWidget* talkGroups = nullptr;
    for (auto* g : w->findChildren<GridWidget*>())
      if (g->isVisible()) talkGroups = g;
    ASSERT_NE(talkGroups, nullptr);
    // CellRect works in viewport coordinates, so the click goes to the viewport. An empty
    // rectangle would mean that the cell is not shown.
    const QRect tag = talkGroups->CellRect(3, 2);
    ASSERT_FALSE(tag.isEmpty());
    QTest::mouseClick(talkGroups->viewport(), Qt::LeftButton, {}, tag.center());
    prompts << bar->PaneText(0);
    ModalScript::Press(w, Qt::Key_Escape);
  }});
  run.Main()->ActionFor(ID_P25_SYSTEM)->trigger();
  ASSERT_TRUE(script.Done()) << script.LeftOpen().join(",").toStdString();
  EXPECT_EQ(S(prompts.join(" | ")), "Edit Talk Group ID | Edit Talk Group Tag");
}

namespace {
// A window manager that, once a closed window's owner is active again,
// gives the focus to no window at all (its late word on the closing).
class FocusDropper : public QObject {
 public:
  // Installed on the application, the filter sees events of all its objects, and eventFilter picks
  // out those of the owner.
  explicit FocusDropper(QWidget* owner) : owner_(owner) { qApp->installEventFilter(this); }
  ~FocusDropper() override { qApp->removeEventFilter(this); }
  void Arm() { armed_ = true; }
  bool dropped = false;

 protected:
  // Acts once per Arm(), on the owner's next activation, and returns false so that the event still
  // takes its normal course.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (armed_ && o == owner_ && e->type() == QEvent::WindowActivate) {
      armed_ = false;
      // The zero timer puts the focus loss after the activation has been handled. With this as its
      // context, it cannot fire once the object is gone.
      QTimer::singleShot(0, this, [this] {
        QApplication::setActiveWindow(nullptr);
        // True only if the focus was really lost, so the test can tell that the situation it is
        // about took place.
        dropped = QApplication::focusWidget() == nullptr;
      });
    }
    return false;
  }

 private:
  QWidget* owner_;
  bool armed_ = false;
};
}  // namespace

TEST_F(Keyboard, TheKeysComeBackEvenWhenTheFocusWentToNoWindowAfterAClose) {
  FocusDropper wm(run.Main());
  ModalScript script({[&wm](QWidget* w) {
    // Armed just before the closing key, so the activation that triggers it is the one that
    // follows the close.
    wm.Arm();
    ModalScript::Press(w, Qt::Key_Escape);
  }});
  run.Main()->ActionFor(ID_VISIBLE)->trigger();
  ASSERT_TRUE(script.Done());
  // The checks below say what is missing when the wait ends at its deadline.
  static_cast<void>(
      QTest::qWaitFor([&] { return wm.dropped && QApplication::focusWidget() == grid; }, 30000));
  // Without this check the test would also pass if the focus had never been lost.
  EXPECT_TRUE(wm.dropped);
  EXPECT_EQ(QApplication::activeWindow(), run.Main());
  EXPECT_TRUE(GridHasFocus());
}

TEST_F(Keyboard, FileDialogsStartInTheCurrentFilesFolderElseTheLastOne) {
  TempDir other;
  QStringList folders;
  // Notes the folder the dialog starts in, then picks a file in the other folder by its full path.
  // The accept is queued so that it runs after this step has returned.
  auto saveIn = [&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    folders << dialog->directory().absolutePath();
    dialog->selectFile(QString::fromStdString(other.File("saved.k31")));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  };
  QStringList boxes;
  // Serves both boxes that follow the save, and keeps their texts for the failure message.
  auto yes = [&boxes](QWidget* w) {  // the file does not exist: create it
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      boxes << box->text();
      if (box->button(QMessageBox::Yes)) box->button(QMessageBox::Yes)->click();
    }
  };
  // Only notes the starting folder and leaves the dialog, so an Open does not change the current
  // file.
  auto look = [&](QWidget* w) {
    if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
      folders << dialog->directory().absolutePath();
      dialog->reject();
    }
  };
  // With a current file in the program's folder, the save dialog must start there.
  CurrentFilePath = run.Dir().File("current.k31");
  {
    ModalScript script({saveIn, yes, yes});  // create it; the narrow-band caution
    run.Main()->ActionFor(ID_FILE_SAVE_AS)->trigger();
    ASSERT_TRUE(script.Done()) << S(script.LeftOpen().join(",")) << S(boxes.join(","));
  }
  ASSERT_EQ(CurrentFilePath, other.File("saved.k31"));
  {
    ModalScript script({look});
    run.Main()->ActionFor(ID_FILE_OPEN)->trigger();
    EXPECT_TRUE(script.Done());
  }
  // With no current file the dialog falls back on the folder used last, which is still the one
  // saved to.
  CurrentFilePath = "<none>";
  {
    ModalScript script({look});
    run.Main()->ActionFor(ID_FILE_OPEN)->trigger();
    EXPECT_TRUE(script.Done());
  }
  const QString here = QString::fromStdString(run.Dir().Path());
  const QString there = QString::fromStdString(other.Path());
  // In order: Save As beside the current file, Open beside the file just saved, Open with no
  // current file.
  EXPECT_EQ(S(folders.join(' ')), S(QStringList({here, there, there}).join(' ')));
}
