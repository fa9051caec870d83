/*
 * Drives the message boxes, file dialog and print dialogs of QtHost as a user would, and checks
 * what the host returns and remembers. A host call that opens a modal window blocks in an event
 * loop of its own, so the answer has to be queued before the call and runs inside that loop.
 * Single answers go through OnNextModal, sequences of windows through ModalScript. Results the
 * answers note are written to locals of the test, which are read once the host call has returned.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "ModalScript.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "platform/MessageBox.h"
#include "platform/PrintJob.h"
#include "qt/QtHost.h"

namespace {
// Runs act on the modal window that is open once the event loop runs next.
template <class Modal, class Act>
void OnNextModal(Act act) {
  // The zero timer fires when an event loop next runs, which is the modal window's own. By then
  // this function has returned, so act is held by copy, and whatever it refers to must still be
  // alive. When the active modal window is of another type, or there is none, act is not called
  // and the answer is used up.
  QTimer::singleShot(0, [act] {
    if (auto* w = qobject_cast<Modal*>(QApplication::activeModalWidget())) act(w);
  });
}

// Answers the next message box with button, after noting its text.
void AnswerNextBox(QMessageBox::StandardButton button, QStringList& texts) {
  // The box must have this button, since button() gives null for one it lacks. texts is held by
  // reference and must outlive the box.
  OnNextModal<QMessageBox>([button, &texts](QMessageBox* box) {
    texts << box->text();
    box->button(button)->click();
  });
}

// The dialog's own OK: QFileDialog keeps accept() protected.
void Accept(QDialog* dialog) { dialog->accept(); }

// Members are built in the order written: the application comes before the host, because Qt
// widgets need it.
class QtHostTest : public ::testing::Test {
 protected:
  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
};

// A message mixing two character sets: bytes that form valid UTF-8 are shown as such, the others
// as Latin-1.
struct BoxText {
  const char* name;
  std::string text;  // as the program passes it
  QString shown;
};
// Lets the test framework print a case by its name instead of dumping its bytes.
void PrintTo(const BoxText& c, std::ostream* os) { *os << c.name; }

class QtHostBoxText : public QtHostTest, public ::testing::WithParamInterface<BoxText> {};

TEST_P(QtHostBoxText, FileNamesAndRadioTextsKeepTheirCharacterSets) {
  QStringList texts;
  // Starts as the wrong value, so the check below passes only if the box was seen and was set to
  // plain text.
  Qt::TextFormat format = Qt::RichText;
  OnNextModal<QMessageBox>([&](QMessageBox* box) {
    format = box->textFormat();
    texts << box->text();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(host.MessageBox(GetParam().text, MB_OK | MB_ICONEXCLAMATION, 0, 0, {}), IDOK);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], GetParam().shown);
  EXPECT_EQ(format, Qt::PlainText);  // a file name is shown as typed, never as markup
}

// C3 BC is a valid UTF-8 pair and becomes one letter, while C4 before "R" has no continuation byte
// and is read as Latin-1. C0 AF is an overlong form and E5 90 lacks its third byte, so each of
// their bytes becomes a letter of its own. The literals are split before "che" because a hex
// escape would take the "c" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, QtHostBoxText,
    ::testing::Values(
        BoxText{"Utf8FileName",
                "Problem opening file\nFile Name = /tmp/K\xC3\xBC"
                "che.k31",
                QString::fromUtf8("Problem opening file\nFile Name = /tmp/K\xC3\xBC"
                                  "che.k31")},
        BoxText{"Latin1RadioText", "Tag \xC4RGER \xB5V",
                QString::fromUtf8("Tag \xC3\x84RGER \xC2\xB5V")},
        BoxText{"Both", "\xC4RGER: /home/\xE5\x90\x8D/x.k31",
                QString::fromUtf8("\xC3\x84RGER: /home/\xE5\x90\x8D/x.k31")},
        BoxText{"OverlongIsLatin1", "A\xC0\xAF", QString::fromUtf8("A\xC3\x80\xC2\xAF")},
        BoxText{"CutSequenceIsLatin1", "x\xE5\x90", QString::fromUtf8("x\xC3\xA5\xC2\x90")},
        BoxText{"MarkupIsShownAsTyped", "<b>/tmp/a.k31</b>", QStringLiteral("<b>/tmp/a.k31</b>")}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(QtHostTest, ABoxCarriesTheCaptionItIsGivenElseTheProgramsName) {
  QStringList titles;
  for (const std::string caption : {"Alignment", ""}) {
    // One queued answer serves one box, so each pass queues its own.
    OnNextModal<QMessageBox>([&](QMessageBox* box) {
      titles << box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(host.MessageBox("Change Channel Error.\n", MB_OK | MB_ICONSTOP, 0, 0, caption), IDOK);
  }
  EXPECT_EQ(titles,
            (QStringList{QStringLiteral("Alignment"), QApplication::applicationDisplayName()}));
}

TEST_F(QtHostTest, SaveAsAsksBeforeItCreatesAFile) {
  const std::string path = dir.File("new.k31");
  FileDialogRequest request;
  request.open = false;
  request.defaultExt = "K31";
  request.filter = "KM31 Files(*.K31)|*.K31||";
  request.createPrompt = true;
  QStringList texts;
  bool stayedOpen = false;
  OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
    dialog->selectFile(QString::fromStdString(path));
    // Accept opens the question from within this call, so its answer must be queued first. No
    // returns to the file dialog, which stays open for the second try; Yes lets it close.
    AnswerNextBox(QMessageBox::No, texts);
    Accept(dialog);
    stayedOpen = dialog->isVisible();
    AnswerNextBox(QMessageBox::Yes, texts);
    Accept(dialog);
  });
  ASSERT_TRUE(host.FileDialog(request));
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], QStringLiteral("new.k31 does not exist.\nDo you want to create it?"));
  EXPECT_EQ(request.fileName, path);

  // A file that is there is not asked about.
  std::ofstream(path) << "x";
  // Turned off so that the existing file raises no overwrite question either; only the create
  // prompt is under test.
  request.overwritePrompt = false;
  OnNextModal<QFileDialog>([&](QFileDialog* dialog) {
    dialog->selectFile(QString::fromStdString(path));
    // Queued although no box is expected: should one open, it is answered and counted in texts
    // instead of blocking the test.
    AnswerNextBox(QMessageBox::No, texts);
    Accept(dialog);
  });
  ASSERT_TRUE(host.FileDialog(request));
  EXPECT_EQ(texts.size(), 2);
}

TEST_F(QtHostTest, ThePrinterChosenInPrintSetupIsThePrinterOfTheRun) {
  // Until a printer is chosen the host reports the system's default, also after a cancelled
  // set-up.
  const std::string system = QPrinterInfo::defaultPrinterName().toStdString();
  OnNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(host.PrintSetup());
  EXPECT_EQ(host.DefaultPrinterName(), system);

  const std::string pdf = dir.File("setup.pdf");
  OnNextModal<QPrintDialog>([pdf](QPrintDialog* dialog) {
    // An output name ending in .pdf switches the printer to PDF output. done() then closes the
    // dialog with the accepted result without going through accept().
    dialog->printer()->setOutputFileName(QString::fromStdString(pdf));
    dialog->done(QDialog::Accepted);
  });
  ASSERT_TRUE(host.PrintSetup());
  // Taken from Qt's own translation, so the comparison holds in whatever language the dialog is
  // shown.
  const std::string chosen =
      QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString();
  EXPECT_EQ(host.DefaultPrinterName(), chosen);
  EXPECT_NE(host.DefaultPrinterName(), system);

  // A cancelled set-up keeps it.
  OnNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(host.PrintSetup());
  EXPECT_EQ(host.DefaultPrinterName(), chosen);
}
// The destinations a print dialog lists: the printers, then the PDF file.
QStringList Destinations(QPrintDialog* dialog) {
  QStringList items;
  // "printers" is the object name of the combo box in Qt's print dialog. Entries without text,
  // such as separators, are skipped, and without the combo the list stays empty.
  if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
    for (int i = 0; i < printers->count(); ++i)
      if (!printers->itemText(i).isEmpty()) items << printers->itemText(i);
  return items;
}

TEST_F(QtHostTest, PrintSetupListsWhatThePrintDialogOffersAndSetsIt) {
  struct NoPages : PrintJob {
    void OnPrint(PrintDC&, PrintInfo&) override {}
  } job;
  // The print dialog is opened first only to note its destinations; rejecting it makes Print
  // return false.
  QStringList offered;
  OnNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
    offered = Destinations(dialog);
    dialog->reject();
  });
  EXPECT_FALSE(host.Print(job, PrintMode::Print));

  const QString pdf = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
  QStringList listed;
  QString button;
  OnNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
    listed = Destinations(dialog);
    if (auto* box = dialog->findChild<QDialogButtonBox*>())
      button = box->button(QDialogButtonBox::Ok)->text();
    // The PDF file chosen at the keyboard: the last destination, then Enter.
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    // Ends the modal loop when the dialog lacks a field; PrintSetup then returns false and the
    // test fails instead of hanging.
    if (!file || !printers) return dialog->reject();
    file->setText(QString::fromStdString(dir.File("setup.pdf")));
    printers->setFocus();
    // End selects the last entry, the PDF file, and Return in the combo goes on to the dialog's
    // default button.
    QTest::keyClick(printers, Qt::Key_End);
    QTest::keyClick(printers, Qt::Key_Return);
    // Still visible means that Return did not accept the dialog; it is closed so that the run can
    // go on to the failing check.
    if (dialog->isVisible()) dialog->reject();
  });
  EXPECT_TRUE(host.PrintSetup());
  EXPECT_EQ(listed.join('|').toStdString(), offered.join('|').toStdString());
  EXPECT_TRUE(listed.contains(pdf)) << listed.join('|').toStdString();
  EXPECT_EQ(button.toStdString(), "OK");
  EXPECT_EQ(host.DefaultPrinterName(), pdf.toStdString());
}

// Print Setup prints nothing: after a print to a PDF file it takes OK
// without asking to overwrite that file, and the file stays the printer's.
TEST_F(QtHostTest, PrintSetupNeverAsksToOverwriteThePdfFile) {
  struct OnePage : PrintJob {
    void OnPrint(PrintDC& dc, PrintInfo&) override { dc.TextOut(100, 100, "page"); }
  } job;
  const QString pdf = QString::fromStdString(dir.File("printed.pdf"));
  {
    // The enclosing block ends this script before the one for the set-up is made, so that the two
    // are never active together.
    ModalScript print({[&](QWidget* w) {
      auto* file = w->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* printers = w->findChild<QComboBox*>(QStringLiteral("printers"));
      if (!file || !printers) return static_cast<QDialog*>(w)->reject();
      file->setText(pdf);
      printers->setFocus();
      QTest::keyClick(printers, Qt::Key_End);
      ModalScript::Press(w, Qt::Key_Return);
    }});
    ASSERT_TRUE(host.Print(job, PrintMode::Print));
    ASSERT_TRUE(print.Done());
  }
  // Without a file already there, no overwrite question could arise and the check below would
  // prove nothing.
  ASSERT_TRUE(QFileInfo::exists(pdf));

  QStringList asked;
  // The second step is for a question that should not come. It notes the text and dismisses the
  // box, so a failure shows what was asked; when all is well it is not run.
  ModalScript setup({[](QWidget* w) {
                       ModalScript::Press(w, Qt::Key_Return);
                       if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                     },
                     [&asked](QWidget* box) {
                       asked << static_cast<QMessageBox*>(box)->text();
                       ModalScript::Press(box, Qt::Key_Escape);
                     }});
  EXPECT_TRUE(host.PrintSetup());
  EXPECT_EQ(asked.join('|').toStdString(), "");
  EXPECT_EQ(host.DefaultPrinterName(),
            QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString());
}

TEST_F(QtHostTest, WithoutThePrintModulePrintingSaysSoAndThePrinterHasNoName) {
  // A path in the fresh temporary folder, where no such file exists.
  host.SetPrintModulePath(QString::fromStdString(dir.File("missing.so")));
  QStringList texts;
  AnswerNextBox(QMessageBox::Ok, texts);
  EXPECT_FALSE(host.PrintSetup());
  ASSERT_EQ(texts.size(), 1);
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Printing is not available")));
  EXPECT_TRUE(texts[0].contains(QStringLiteral("missing.so")));
  // No answer is queued here: asking for the name must give an empty string without opening a box.
  EXPECT_EQ(host.DefaultPrinterName(), "");

  // Each print command says it again.
  struct NoPages : PrintJob {
    void OnPrint(PrintDC&, PrintInfo&) override {}
  } job;
  // A preview needs the module too, so it brings up a second box and returns false.
  AnswerNextBox(QMessageBox::Ok, texts);
  EXPECT_FALSE(host.Print(job, PrintMode::Preview));
  EXPECT_EQ(texts.size(), 2);
}
}  // namespace
