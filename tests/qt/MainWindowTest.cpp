#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "QtTestApp.h"
#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "app/FrameView.h"
#include "platform/IniFile.h"
#include "qt/MainWindow.h"

TEST(MainWindow, ClockPaneText) {
  const struct {
    int hour, minute;
    const char* text;
  } cases[] = {{9, 5, " 9:05"}, {0, 0, " 0:00"}, {23, 59, " 23:59"}, {12, 30, " 12:30"}};
  for (auto c : cases)
    EXPECT_EQ(MainWindow::ClockText(c.hour, c.minute), QString::fromLatin1(c.text));
}

TEST(MainWindow, MinimumSizeAndPlacement) {
  TestApp();
  MainWindow window;
  EXPECT_EQ(window.minimumSize(), QSize(640, 540));
  window.PlaceOnScreen(300, 200);
  EXPECT_GE(window.width(), 640 - 20);
  EXPECT_GE(window.height(), 540 - 40);
  window.PlaceOnScreen(800, 600);
  EXPECT_LE(window.width(), 800);
}

// The frame the window system adds once the window shows is no growth: a
// run that leaves the window alone ends with the size it started with.
TEST(MainWindow, ARunKeepsTheOuterSizeOfTheSettings) {
  RunningProgram run([](const TempDir& dir) {
    std::ofstream(dir.File("KM31Win.ini")) << "[Initialize]\r\nCX=700\r\nCY=580\r\n";
  });
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.Main()->frameGeometry().width(), 700);
  EXPECT_EQ(run.Main()->frameGeometry().height(), 580);
  run.Stop();
  const IniFile settings(run.Dir().File("KM31Win.ini"));
  EXPECT_EQ(settings.GetInt("Initialize", "CX", 0), 700);
  EXPECT_EQ(settings.GetInt("Initialize", "CY", 0), 580);
}

TEST(MainWindow, StatusBarPanesFromLeftToRight) {
  TestApp();
  MainWindow window;
  window.show();
  QApplication::processEvents();
  QList<QLabel*> panes = window.statusBar()->findChildren<QLabel*>();
  std::sort(panes.begin(), panes.end(),
            [](QLabel* a, QLabel* b) { return a->geometry().x() < b->geometry().x(); });
  ASSERT_EQ(panes.size(), 5);
  // The idle prompt, then the CAP, NUM and SCRL lamps (all off without an X
  // server to ask) and the clock.
  EXPECT_EQ(panes[0]->text(),
            QStringLiteral("F1 for Help   F2 for Next Group   F3 for DCS Complement   F10 "
                           "for Menus"));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(panes[i]->text(), QString()) << i;
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^ \\d{1,2}:\\d\\d$")).match(panes[4]->text()).hasMatch())
      << panes[4]->text().toStdString();
}

TEST(MainWindow, ThePrintButtonShowsAPrinter) {
  TestApp();
  MainWindow window;
  auto* bar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
  ASSERT_NE(bar, nullptr);
  QAction* print = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == QStringLiteral("Print")) print = a;
  ASSERT_NE(print, nullptr);
  const QImage shown = print->icon().pixmap(16, 16).toImage();
  const QImage floppy =
      window.style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(16, 16).toImage();
  EXPECT_NE(shown, floppy);
  // The paper in the top slot, the outline round it, the body below.
  EXPECT_EQ(shown.pixel(7, 2), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(7, 1), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(3, 7), qRgb(192, 192, 192));
  EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

// The painted button shows the picture of its command; Copy shows one page
// laid over another, Paste a page on a clipboard, not the file dialog's view
// pictures they showed before.
TEST(MainWindow, CopyAndPasteButtonsShowWhatTheyDo) {
  RunningProgram run;
  ASSERT_TRUE(run.Started());
  run.Main()->AttachFrame(run.Main()->Frame());  // the toolbar follows the view at once
  QApplication::processEvents();
  auto* bar = run.Main()->findChild<QToolBar*>(QStringLiteral("toolbar"));
  ASSERT_NE(bar, nullptr);
  const QImage before[] = {
      bar->style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16).toImage(),
      bar->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16).toImage()};
  std::map<QString, QImage> art;
  for (QAction* a : bar->actions()) {
    if (a->text() != QStringLiteral("Copy") && a->text() != QStringLiteral("Paste")) continue;
    ASSERT_TRUE(a->isEnabled()) << "a disabled button is drawn greyed";
    const QImage icon = a->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage painted =
        bar->widgetForAction(a)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The picture's opaque pixels are on the button as they are in the picture.
    bool found = false;
    for (int oy = 0; !found && oy + 16 <= painted.height(); ++oy)
      for (int ox = 0; !found && ox + 16 <= painted.width(); ++ox) {
        bool same = true;
        for (int y = 0; same && y < 16; ++y)
          for (int x = 0; same && x < 16; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255)
              same = (painted.pixel(ox + x, oy + y) & 0xFFFFFFu) == (icon.pixel(x, y) & 0xFFFFFFu);
        found = same;
      }
    EXPECT_TRUE(found) << a->text().toStdString() << " is not painted with its picture";
    for (const QImage& old : before)
      EXPECT_FALSE(icon == old.convertToFormat(QImage::Format_ARGB32)) << a->text().toStdString();
    art[a->text()] = icon;
  }
  ASSERT_EQ(art.size(), 2u);
  const QImage& copy = art[QStringLiteral("Copy")];
  // Two pages: the one behind at the top left, the one in front lower right.
  EXPECT_EQ(copy.pixel(3, 2), qRgb(255, 255, 255));
  EXPECT_EQ(copy.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(copy.pixel(10, 12), qRgb(255, 255, 255));
  EXPECT_EQ(copy.pixel(14, 14), qRgb(0, 0, 0));
  const QImage& paste = art[QStringLiteral("Paste")];
  // A brown board with its clip, a white page on it.
  const QRgb board = paste.pixel(3, 8);
  EXPECT_GT(qRed(board), qGreen(board));
  EXPECT_GT(qGreen(board), qBlue(board));
  EXPECT_EQ(paste.pixel(5, 2), qRgb(192, 192, 192));
  EXPECT_EQ(paste.pixel(10, 9), qRgb(255, 255, 255));
}

// No two entries of one menu, nor two titles of the menu bar, share a
// mnemonic.
TEST(MainWindow, MnemonicsAreUniqueInEveryMenu) {
  TestApp();
  MainWindow window;
  window.CommandActions();  // every menu made
  auto check = [](const QString& where, const QList<QAction*>& actions) {
    std::map<QString, QStringList> byKey;
    for (QAction* a : actions) {
      const QKeySequence key = QKeySequence::mnemonic(a->text());
      if (!a->isSeparator() && !key.isEmpty()) byKey[key.toString()] << a->text();
    }
    for (const auto& [key, texts] : byKey)
      EXPECT_EQ(texts.size(), 1) << where.toStdString() << ": " << key.toStdString() << " on "
                                 << texts.join(QStringLiteral(", ")).toStdString();
  };
  check(QStringLiteral("menu bar"), window.menuBar()->actions());
  const QList<QMenu*> menus = window.findChildren<QMenu*>();
  EXPECT_GE(menus.size(), 10);
  for (QMenu* menu : menus) check(menu->title(), menu->actions());
}

namespace {
struct CountingView : FrameView {
  std::vector<int> commands;
  void RefreshAll() override {}
  void UpdateStatusLines() override {}
  void PaintCurrentRow() override {}
  unsigned GetHelpContext() override { return 0; }
  bool OnViewCommand(int id) override {
    commands.push_back(id);
    return true;
  }
};
}  // namespace

// The program reads the font configuration on a thread of its own: the
// window waits for it once, before it first measures text.
TEST(MainWindow, TheWaitBeforeTheFirstTextComesOnceBeforeTheStatusBar) {
  TestApp();
  int calls = 0;
  QList<QStatusBar*> barsBefore;
  MainWindow window(nullptr, [&] {
    ++calls;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* bar = qobject_cast<QStatusBar*>(w)) barsBefore << bar;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(barsBefore.contains(window.statusBar()));
}

// A menu's entries are made when it first opens, as the menu resource lists
// them; the entries with accelerators exist, and answer, before that.
TEST(MainWindow, AMenuOpenedForTheFirstTimeShowsTheResourcesEntries) {
  TestApp();
  MainWindow window;
  QMenu* file = window.menuBar()->actions().front()->menu();
  ASSERT_NE(file, nullptr);
  QAction* save = nullptr;
  for (QAction* a : window.actions())
    if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+S"))) save = a;
  ASSERT_NE(save, nullptr) << "the accelerator's command before the menu opens";

  emit file->aboutToShow();
  QStringList shown;
  for (QAction* a : file->actions()) shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(shown.join('|'), QStringLiteral("&New|&Open...|&Save|Save &As...|-|File Convert|"
                                            "Export to CSV|-|&Print...|Print Pre&view|"
                                            "P&rint Setup...|-|Confi&gure...|-|Recent File||||-|"
                                            "E&xit"));
  EXPECT_TRUE(file->actions().contains(save)) << "one command, in the menu and on the keys";

  // A menu inside a menu is made when that one opens.
  QMenu* view = window.menuBar()->actions()[2]->menu();
  emit view->aboutToShow();
  ASSERT_FALSE(view->actions().isEmpty());
  QMenu* item = view->actions().front()->menu();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->actions().isEmpty());
  emit item->aboutToShow();
  EXPECT_FALSE(item->actions().isEmpty());
  const qsizetype all = window.CommandActions().size();
  EXPECT_EQ(window.CommandActions().size(), all);
  EXPECT_GT(all, 60);
}

TEST(MainWindow, MenusAndToolbarCarryTheFramesCommands) {
  TestApp();
  MainWindow window;
  QStringList titles;
  for (QAction* a : window.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Common", "&Signalling", "Ch&annel",
                                 "&Radio", "&Help"}));
  for (unsigned id : {57600u, 32772u, 32792u, 32851u, 32856u, 32861u, 32882u, 32871u, 32872u})
    EXPECT_NE(window.ActionFor(id), nullptr) << id;
  EXPECT_TRUE(window.IsAccelerator(QKeySequence(QStringLiteral("Ctrl+C"))));
  EXPECT_TRUE(window.IsAccelerator(QKeySequence(QStringLiteral("Ctrl+N"))));

  CMainFrame frame;
  CountingView view;
  frame.SetView(&view);
  window.AttachFrame(&frame);
  window.ActionFor(ID_ITEM_TAG)->trigger();
  EXPECT_EQ(view.commands, std::vector<int>{ID_ITEM_TAG});
  window.AttachFrame(nullptr);
}
