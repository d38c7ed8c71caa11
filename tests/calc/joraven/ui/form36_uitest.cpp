/*
 * Checks a dialog that shows ten values from a .D02 text file, five for each of two axes, under a
 * family caption. The tests write the file or leave it absent, call Form36::affiche with its path
 * and a family, then read the texts back from the dialog. The third line of the file feeds the
 * first axis and the fourth line the second; a missing value shows as empty text. Each test gets
 * its own scratch folder, session and main window.
 */
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "app/scratch_program_folder.h"
#include "app/ui/fresh_session.h"
#include "calc/joraven/ui/form36.h"
#include "frame/ui/session.h"
#include "translation/french_tables.h"

using namespace gelva;
using namespace gelva::joraven;
namespace fs = std::filesystem;

// The coefficients dialog on whole and short .D02 files.
class Form36Test : public QObject {
  Q_OBJECT
  std::unique_ptr<gelva::testing::ScratchProgramFolder> folder_;
  std::unique_ptr<QMainWindow> main_;

  fs::path d02() const { return folder_->root() / "Quai_1.D02"; }

  // Flattened axis by axis, so a value sits at axe * 5 + r: in the "whole" case the 4 that starts
  // the fourth line comes out at index 5.
  QStringList valeurs(Form36* w) {
    QStringList v;
    for (size_t axe = 0; axe < 2; ++axe)
      for (size_t r = 0; r < 5; ++r) v << w->valeur(axe, r)->text();
    return v;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<gelva::testing::ScratchProgramFolder>();
    gelva::testing::freshSession(*folder_);
    main_ = std::make_unique<QMainWindow>();
    main_->show();
    Session::instance().mainWindow = main_.get();
  }

  void cleanup() {
    // The dialog is unloaded while its main window and the session still exist; the folder goes
    // last.
    Session::instance().unload("Form36");
    main_.reset();
    Session::reset();
    folder_.reset();
  }

  void valuesFamilyAndCaptions() {
    const struct {
      const char* nom;
      const char* contenu;  // nothing: no file
      QStringList attendu;
    } cas[] = {
        {"whole", "Quai\r\n13/12/2026\r\n1.2E+05 -3400 210 0.5 -1.25\r\n4 5 6 7 8\r\n",
         {"1.2E+05", "-3400", "210", "0.5", "-1.25", "4", "5", "6", "7", "8"}},
        {"short line and no fourth line", "Quai\r\ndate\r\n1 2 3\r\n", {"1", "2", "3", "", "", "", "", "", "", ""}},
        {"no file", nullptr, {"", "", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& c : cas) {
      // The cases share one folder, so without this removal "no file" would read the file left by
      // the short case.
      fs::remove(d02());
      if (c.contenu) gelva::testing::ScratchProgramFolder::writeAt(d02(), c.contenu);
      Form36* w = Form36::affiche(d02(), "A");
      QVERIFY(w && w->isVisible());
      QCOMPARE(valeurs(w), c.attendu);
      QCOMPARE(w->Label2()->text(), QString("Famille A"));
    }
    Session& s = Session::instance();
    Form36* w = Form36::loaded();
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowTitle(), s.TabTXT(94));
    QCOMPARE(w->findChild<QPushButton*>("Command2")->text(), s.TabTXT(32));
    QCOMPARE(w->findChild<QLabel*>("Label46")->text(), s.TabTXT(89));
    QCOMPARE(w->findChild<QLabel*>("Label31")->text(), QString());
  }

  // Each press shows the file as it is now, in one dialog; "Quitter" closes it.
  void reopenedAfreshAndClosed() {
    gelva::testing::ScratchProgramFolder::writeAt(d02(), "t\r\nd\r\n1 2 3 4 5\r\n6 7 8 9 10\r\n");
    Form36::affiche(d02(), "0");
    // Only the first value differs, 1 becoming 11, so a dialog still showing the earlier reading
    // fails below.
    gelva::testing::ScratchProgramFolder::writeAt(d02(), "t\r\nd\r\n11 2 3 4 5\r\n6 7 8 9 10\r\n");
    Form36* w = Form36::affiche(d02(), "B");
    // No event loop runs here, so pending deleteLater calls must be delivered by hand before the
    // windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int ouverts = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) ouverts += t->objectName() == "Form36" && t->isVisible();
    QCOMPARE(ouverts, 1);
    QCOMPARE(w->valeur(0, 0)->text(), QString("11"));
    QCOMPARE(w->Label2()->text(), QString("Famille B"));
    Form36::affiche(d02(), "0");
    QCOMPARE(Form36::loaded()->Label2()->text(), QString("Famille 0"));
    Form36::loaded()->findChild<QPushButton*>("Command2")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form36::loaded());
    // Showing and closing the dialog must leave the file exactly as last written.
    QCOMPARE(gelva::testing::ScratchProgramFolder::read(d02()), std::string("t\r\nd\r\n11 2 3 4 5\r\n6 7 8 9 10\r\n"));
  }

  // "Famille" before the family is the session's word for it.
  void familyNamedInTheSessionsLanguage() {
    for (auto tables : {gelva::testing::frenchTables(), gelva::testing::englishTables()}) {
      // The language is set before affiche, and the second pass finds the first dialog still
      // loaded, so its caption must follow the new tables.
      Session::instance().setLanguage(std::move(tables));
      Form36* w = Form36::affiche(d02(), "0");
      QCOMPARE(w->Label2()->text(), Session::instance().TabTXT(268) + " 0");
    }
  }
};

QTEST_MAIN(Form36Test)
#include "form36_uitest.moc"
