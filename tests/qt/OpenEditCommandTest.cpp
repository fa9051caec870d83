#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "HoldClock.h"
#include "ModalScript.h"
#include "ProgramSteps.h"
#include "RunningProgram.h"
#include "VirtualRadio.h"
#include "menus/128_mainframe.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/CMSFlexGrid.h"
#include "qt/GridWidget.h"
#include "qt/MainWindow.h"

// A value typed into a cell whose editor is still open when a command of
// the main window runs belongs to that cell and that document: the command
// sees it first, whichever way it was chosen.
namespace {
using namespace program_steps;
std::string S(const QString& s) { return s.toStdString(); }

constexpr long kChannelOneRow = 2;  // below the two header rows
constexpr int kTyped = 15500000;    // "155" in the start document's units
const std::string kScanStart = KM_SOURCE_DIR "/tests/app/data/scan_start.k31";

int ChannelOneRx() { return TheChannelTable ? TheChannelTable->records[0].rxFreq : -1; }

// The first window of a command that replaces the document, shown when
// the document it was typed into holds the value.
ModalScript::Step Holding(ModalScript::Step step) {
  return [step](QWidget* w) {
    EXPECT_EQ(ChannelOneRx(), kTyped) << S(w->windowTitle()) << " came before the value";
    EXPECT_EQ(DataModified, 1);
    EXPECT_EQ(OpenEditor(), nullptr);
    step(w);
  };
}
ModalScript::Step SaveQuestion(QMessageBox::StandardButton answer) {
  return Holding(Answer(answer));
}
// A window of the program's own (the transfer gauge) that closes itself.
ModalScript::Step LetRun() {
  return [](QWidget*) {};
}
// How the user chooses a command.
enum class Way { Menu, ToolBar, Keys, CloseBox };

class OpenEdit {
 public:
  OpenEdit() : channels(run.Main()->findChild<GridWidget*>()) {
    // A radio of the start document's kind, firmware 1.50, holding its image.
    auto& m = radio.Memory();
    m.assign(RadioImage, RadioImage + kImageSize);
    m[0] = 0x01;
    m[1] = 0x50;
    m[2] = 0;
    SetBE(m.data(), 502, 2, 0x0600);
    SetBE(m.data(), 4, 2, WordSum16(m.data() + 6, 17));
    radio.PowerOn(0x40);
    clock.HoldWhile([this] { return radio.Behind(); });
    savedPort = ComPort;
    ComPort = radio.Path();
  }
  ~OpenEdit() {
    clock.HoldWhile(nullptr);
    ComPort = savedPort;
    EXPECT_TRUE(RunningProgram::Warnings().isEmpty())
        << S(RunningProgram::Warnings().join(QStringLiteral("\n")));
  }

  // Channel 1's Receive cell clicked and typed into, without Enter.
  void TypeIntoChannelOne(const char* typed) {
    ASSERT_NE(channels, nullptr);
    QTest::mouseClick(channels->viewport(), Qt::LeftButton, {},
                      channels->CellRect(kChannelOneRow, kColRxFreq).center());
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    QApplication::processEvents();
    ASSERT_NE(OpenEditor(), nullptr) << "no editor open on channel 1";
  }

  // The menu entry of id as its menu shows it when it opens.
  QAction* MenuEntry(unsigned id) {
    QAction* action = run.Main()->ActionFor(id);
    for (QMenu* menu : run.Main()->findChildren<QMenu*>())
      if (menu->actions().contains(action)) emit menu->aboutToShow();
    return action;
  }
  // Runs command the way given, each window it opens worked by the next
  // step; false when some step was left over or a window left open.
  bool Choose(unsigned id, Way way, std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    switch (way) {
      case Way::Menu:
        MenuEntry(id)->trigger();
        break;
      case Way::ToolBar: {
        auto* bar = run.Main()->findChild<QToolBar*>();
        QWidget* button = nullptr;
        for (QAction* a : bar->actions())
          if (a->data().toUInt() == id) button = bar->widgetForAction(a);
        EXPECT_NE(button, nullptr) << "no tool button " << id;
        if (button) QTest::mouseClick(button, Qt::LeftButton);
        break;
      }
      case Way::CloseBox:
        run.Main()->close();
        break;
      case Way::Keys: {
        const QKeySequence keys = run.Main()->ActionFor(id)->shortcut();
        EXPECT_FALSE(keys.isEmpty()) << "no keys for " << id;
        if (!keys.isEmpty())
          QTest::keyClick(QApplication::focusWidget(), keys[0].key(), keys[0].keyboardModifiers());
        break;
      }
    }
    QApplication::processEvents();
    if (!script.Done()) ADD_FAILURE() << "left open: " << S(script.LeftOpen().join(", "));
    return script.Done();
  }

  // Channel 1 of the file as Open reads it.
  int ChannelOneRxOf(const std::string& path) {
    DataModified = 0;
    Choose(ID_FILE_OPEN, Way::Menu, {FileNamed(path)});
    return ChannelOneRx();
  }

  RunningProgram run;
  VirtualRadio radio;
  HoldClock clock;  // the link's time-outs wait for a radio the scheduler holds up
  std::string savedPort;
  GridWidget* channels = nullptr;
};

struct Command {
  const char* name;
  unsigned id;
  Way way;
  // Before the typing: what the document holds and where it came from.
  std::function<void(OpenEdit&)> before;
  std::function<std::vector<ModalScript::Step>(OpenEdit&)> steps;
  // After the command: what it did with the value.
  std::function<void(OpenEdit&)> check;
};
void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

class EveryCommand : public OpenEdit, public ::testing::TestWithParam<Command> {};

}  // namespace

TEST_P(EveryCommand, SeesTheTypedValueFirst) {
  const Command& c = GetParam();
  if (c.before) c.before(*this);
  TypeIntoChannelOne("155");
  Choose(c.id, c.way, c.steps(*this));
  EXPECT_EQ(OpenEditor(), nullptr);
  c.check(*this);
}

namespace {
std::string FileIn(OpenEdit& t, const char* name) { return t.run.Dir().File(name); }

// The saved file reads back with the value.
std::function<void(OpenEdit&)> SavedWithTheValue(const char* name) {
  return [name](OpenEdit& t) { EXPECT_EQ(t.ChannelOneRxOf(FileIn(t, name)), kTyped); };
}
// The document came from a file and was saved there.
// A new file named in the Save As dialog: asked to create it, then saved.
std::vector<ModalScript::Step> SaveAsNamed(OpenEdit& t, const char* name) {
  return {FileNamed(FileIn(t, name)), Answer(QMessageBox::Yes), Answer(QMessageBox::Yes)};
}
void FromFile(OpenEdit& t) { t.Choose(ID_FILE_SAVE_AS, Way::Menu, SaveAsNamed(t, "radio.k31")); }
// ... and opened from there, which puts it first among the recent files.
void Opened(OpenEdit& t) {
  FromFile(t);
  t.Choose(ID_FILE_OPEN, Way::Menu, {FileNamed(FileIn(t, "radio.k31"))});
}
// The next document never got the value.
void NextDocumentWithout(OpenEdit&) {
  EXPECT_NE(ChannelOneRx(), kTyped);
  EXPECT_NE(ChannelOneRx(), -1);
}

std::vector<ModalScript::Step> SaveAs(OpenEdit& t) { return SaveAsNamed(t, "as.k31"); }
std::vector<ModalScript::Step> NoWindow(OpenEdit&) { return {}; }

const Command kCommands[] = {
    {"SaveAs", ID_FILE_SAVE_AS, Way::Menu, nullptr, SaveAs, SavedWithTheValue("as.k31")},
    {"SaveByCtrlS", ID_FILE_SAVE, Way::Keys, FromFile, NoWindow, SavedWithTheValue("radio.k31")},
    {"SaveFromTheToolBar", ID_FILE_SAVE, Way::ToolBar, FromFile, NoWindow,
     SavedWithTheValue("radio.k31")},
    {"ExportToCsv", ID_EXPORT_CSV, Way::Menu, nullptr,
     [](OpenEdit& t) -> std::vector<ModalScript::Step> {
       return {FileNamed(FileIn(t, "radio.csv")), Answer(QMessageBox::Yes)};
     },
     [](OpenEdit& t) {
       EXPECT_NE(ReadAll(FileIn(t, "radio.csv")).find("155.00000"), std::string::npos);
     }},
    {"DownloadFromTheMenu", ID_DOWNLOAD, Way::Menu, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> {
       // Channel 1 is now a wide channel of 150 - 174 MHz.
       return {Answer(QMessageBox::Yes, "Do you start downloading?"), LetRun(),
               Answer(QMessageBox::Yes, "FCC Rule Caution!"),
               Answer(QMessageBox::Ok, "Download is completed")};
     },
     [](OpenEdit& t) {
       // What the radio holds reads back as the value.
       EXPECT_EQ(ChannelOneRx(), kTyped);
       std::memcpy(RadioImage, t.radio.Memory().data(), kImageSize);
       LoadModelFromImage();
       EXPECT_EQ(ChannelOneRx(), kTyped) << "the radio holds another frequency";
     }},
    {"New", ID_FILE_NEW, Way::Menu, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> { return {Holding(Ok)}; },
     NextDocumentWithout},
    {"Open", ID_FILE_OPEN, Way::Menu, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> {
       return {Holding(FileNamed(kScanStart)), SaveQuestion(QMessageBox::No)};
     },
     NextDocumentWithout},
    // A recent file replaces the document without a question.
    {"RecentFile", ID_FILE_MRU_FIRST, Way::Menu, Opened, NoWindow, NextDocumentWithout},
    {"UploadFromTheToolBar", ID_TOOL_UPLOAD, Way::ToolBar, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> {
       return {LetRun(), Holding(Answer(QMessageBox::Yes, "The data is changed!")),
               Answer(QMessageBox::Ok, "Upload is completed")};
     },
     NextDocumentWithout},
    {"Exit", ID_APP_EXIT, Way::Menu, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> {
       return {SaveQuestion(QMessageBox::Cancel)};
     },
     [](OpenEdit&) { EXPECT_EQ(ChannelOneRx(), kTyped); }},
    {"TheCloseBox", 0, Way::CloseBox, nullptr,
     [](OpenEdit&) -> std::vector<ModalScript::Step> {
       return {SaveQuestion(QMessageBox::Cancel)};
     },
     [](OpenEdit& t) {
       EXPECT_EQ(ChannelOneRx(), kTyped);
       EXPECT_TRUE(t.run.Main()->isVisible());
     }},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, EveryCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace

namespace {
// Every box and window a command opens, closed the way a user backs out.
ModalScript::Step BackOut() {
  return [](QWidget* w) {
    if (qobject_cast<QMessageBox*>(w)) {
      ModalScript::Press(w, Qt::Key_Escape);
      if (!w->isVisible()) return;
    }
    QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
  };
}
}  // namespace

// Whatever the command, the value is in the document by its first window
// or, when it opens none, by its end; Copy and Paste work in the editor.
TEST(EveryMenuCommand, FindsTheTypedValueInTheDocument) {
  std::vector<unsigned> ids;
  {
    RunningProgram run;
    for (QAction* a : run.Main()->CommandActions())
      if (const unsigned id = a->data().toUInt(); id != ID_EDIT_COPY && id != ID_EDIT_PASTE)
        ids.push_back(id);
  }
  ASSERT_GT(ids.size(), 40u);
  DeveloperMode = 1;  // the alignment commands and File Data too
  for (const unsigned id : ids) {
    SCOPED_TRACE("command " + std::to_string(id));
    OpenEdit t;
    t.TypeIntoChannelOne("155");
    std::string seen;
    auto look = [&seen](const char* when) {
      if (!seen.empty()) return;
      seen = when;
      if (OpenEditor()) seen += ": the editor still open";
      if (ChannelOneRx() != kTyped) seen += ": channel 1 reads " + std::to_string(ChannelOneRx());
    };
    std::vector<ModalScript::Step> steps{[&](QWidget* w) {
      look("first window");
      BackOut()(w);
    }};
    for (int i = 0; i < 6; ++i) steps.push_back(BackOut());
    {
      ModalScript script(std::move(steps));
      QAction* action = t.MenuEntry(id);
      if (!action->isEnabled() || !action->isVisible()) continue;  // not to be chosen now
      action->trigger();
      QApplication::processEvents();
    }
    look("the end");
    EXPECT_TRUE(seen == "first window" || seen == "the end")
        << S(t.run.Main()->ActionFor(id)->text()) << " " << seen;
  }
  DeveloperMode = 0;
}

namespace {
class RefusedValue : public OpenEdit, public ::testing::Test {};
}  // namespace

// A value the cell refuses stops the command with the cell's own message:
// nothing is saved, sent or closed.
TEST_F(RefusedValue, StopsTheCommandWithTheCellsMessage) {
  const std::string file = run.Dir().File("scan.k31");
  std::filesystem::copy_file(kScanStart, file);
  const std::string onDisk = ReadAll(file);
  const int held = ChannelOneRxOf(file);
  const std::vector<std::uint8_t> radioHeld = radio.Memory();
  const struct {
    const char* name;
    unsigned id;
    Way way;
  } commands[] = {{"Save", ID_FILE_SAVE, Way::Keys},
                  {"Download", ID_TOOL_DOWNLOAD, Way::ToolBar},
                  {"New", ID_FILE_NEW, Way::Menu},
                  {"Exit", ID_APP_EXIT, Way::Menu},
                  {"the close box", 0, Way::CloseBox}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    TypeIntoChannelOne("400");
    Choose(
        c.id, c.way,
        {Answer(QMessageBox::Ok, "The frequency 400.00000 MHz cannot be stored in the radio's")});
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(ChannelOneRx(), held);
    EXPECT_TRUE(run.Main()->isVisible());
  }
  EXPECT_EQ(ReadAll(file), onDisk);
  EXPECT_EQ(radio.Memory(), radioHeld);
}

namespace {
// The P25 System sheet's first paging list, with "12" typed into the first
// cell of its first row that takes typing, its editor left open.
class SheetGrid : public OpenEdit, public ::testing::Test {
 public:
  // Opens the sheet and runs work on it; the sheet must be closed by work.
  void OnThePagingList(const std::function<void(QWidget*, GridWidget&)>& work) {
    const std::vector<std::uint8_t> before(RadioImage, RadioImage + kImageSize);
    Choose(ID_P25_SYSTEM, Way::Menu, {[&](QWidget* w) {
             QApplication::processEvents();
             auto* tabs = w->findChild<QTabBar*>();
             ASSERT_NE(tabs, nullptr);
             for (int i = 0; i < tabs->count() && TabText(tabs) != "Paging list #1"; ++i)
               ModalScript::Press(w, Qt::Key_PageDown, Qt::ControlModifier);
             GridWidget* grid = ShownGrid(w);
             ASSERT_NE(grid, nullptr);
             TypeIntoFirstRow(*grid);
             ASSERT_NE(OpenEditor(), nullptr) << "no column takes typing";
             work(w, *grid);
           }});
    changed = !std::equal(before.begin(), before.end(), RadioImage);
  }
  static std::string TabText(QTabBar* tabs) { return S(tabs->tabText(tabs->currentIndex())); }
  static void TypeIntoFirstRow(GridWidget& g) {
    const long row = g.Grid()->GetFixedRows();
    for (long col = g.Grid()->GetFixedCols(); col < g.Grid()->GetCols() && !OpenEditor(); ++col) {
      if (g.CellRect(row, col).isEmpty()) continue;
      QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(row, col).center());
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    }
    if (OpenEditor()) QTest::keyClicks(OpenEditor(), QStringLiteral("2"));
  }
  static void Click(QWidget* w, const char* text) {
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->text() == QString::fromLatin1(text)) QTest::mouseClick(b, Qt::LeftButton);
  }
  bool changed = false;  // the image after the sheet closed
};
}  // namespace

// A page change ends the open edit into its own cell before the page goes;
// OK stores it with the rest, Cancel drops it with the rest.
TEST_F(SheetGrid, APageChangeEndsTheEditAndOkOrCancelTakeItWithTheRest) {
  OnThePagingList([](QWidget* w, GridWidget& g) {
    const long row = g.Grid()->GetFixedRows(), col = g.Grid()->GetCol();
    ModalScript::Press(w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(OpenEditor(), nullptr) << "the editor outlived its page";
    ModalScript::Press(w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_NE(g.Grid()->GetTextMatrix(row, col).find("12"), std::string::npos)
        << g.Grid()->GetTextMatrix(row, col);
    Click(w, "OK");
  });
  EXPECT_TRUE(changed) << "OK stored nothing";
  OnThePagingList([](QWidget* w, GridWidget&) { Click(w, "Cancel"); });
  EXPECT_FALSE(changed) << "Cancel stored the edit";
}
