// Every way that asks for a file name to save the project or a module file under (Save As, the
// save questions of Open, of a history entry, of Nouveau and of Quit, a module's "Enregistrer")
// writes a name typed with blanks under the same name, each blank made "_", and names that file
// before anything is written: by its own question when nothing stands under it, by the question
// about replacing it when something does. Each answer does what it says, on disk.
#include <QAction>
#include <QtTest>

#include <filesystem>
#include <map>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/windows1252.h"
#include "modules/module_file.h"
#include "project/projet_fichier.h"
#include "calc/windaxel/ui/form49.h"
#include "widgets/ui/grid_adapter.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// The files of a folder and their bytes.
std::map<std::string, std::string> folderBytes(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().filename().string()] = bytesOf(e.path());
  return out;
}

enum class Way { SaveAs, OpenQuestion, HistoryQuestion, NewQuestion, QuitQuestion, ModuleSave };

// Another project's file, standing under the name the save writes.
const char* const kOther = "UN AUTRE PROJET\r\n";

}  // namespace

class TypedNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void theNameWrittenIsNamedFirst_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("typed");    // as typed in the save dialog, in the project folder
    QTest::addColumn<QString>("written");  // the file that name writes
    QTest::addColumn<bool>("stands");      // another file stands under the name written
    QTest::addColumn<bool>("yes");         // the answer to the question that names it
    const struct {
      Way way;
      const char* name;
      const char* extension;
    } ways[] = {{Way::SaveAs, "Enregistrer sous", "gvx"},          {Way::OpenQuestion, "question d'Ouvrir", "gvx"},
                {Way::HistoryQuestion, "question de l'historique", "gvx"}, {Way::NewQuestion, "question de Nouveau", "gvx"},
                {Way::QuitQuestion, "question de Quitter", "gvx"},  {Way::ModuleSave, "Enregistrer WindAxel", "wdx"}};
    for (const auto& w : ways) {
      const QString written = QString("pieu_dtu.") + w.extension;
      for (bool stands : {false, true})
        for (bool yes : {true, false})
          QTest::newRow(qPrintable(QString("%1, espace, %2, %3")
                                       .arg(w.name, stands ? "le nom souligné existe" : "nom libre", yes ? "Oui" : "Non")))
              << int(w.way) << "pieu dtu" << written << stands << yes;
      // A name as typed asks nothing more than before.
      QTest::newRow(qPrintable(QString("%1, sans espace").arg(w.name))) << int(w.way) << "pieu_dtu" << written << false << true;
    }
  }
  void theNameWrittenIsNamedFirst() {
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, stands);
    QFETCH(bool, yes);
    ProgramBench b;
    b.layers();
    b.saveAs("Pont.gvx");
    // A WINDAXEL pile read from its file: work to save, and the plain save greyed, so that each
    // way asks for a name.
    b.main->trigger(q(moduleInfo(ModuleId::Windaxel).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/windaxel/bloc_complet.wdx");
    b.main->trigger(q(moduleInfo(ModuleId::Windaxel).open.name));
    QVERIFY(b.s().projet.isPresent(ModuleId::Windaxel));
    QVERIFY(!b.main->action("Enregistrer_Projet")->isEnabled());
    const fs::path target = b.project(written.toStdString());
    if (stands) ScratchProgramFolder::writeAt(target, kOther);

    // What the file written holds: the project, or the module's data.
    std::string expected;
    if (Way(way) == Way::ModuleSave) {
      // The cells the file leaves empty filled, so that the window's checks let it be written.
      auto* w = b.s().windowAs<windaxel::Form49>("Form49");
      QVERIFY(w);
      GridAdapter g(w->Grid1);
      g.setTextMatrix(2, 3, "1.5");
      g.setTextMatrix(3, 5, "1.2");
      QCOMPARE(w->Valider(), 0);
      const fs::path aside = b.folder().root() / "attendu.wdx";
      QVERIFY(!writeModuleFile(aside, b.s().projet, ModuleId::Windaxel));
      expected = bytesOf(aside);
    } else {
      TextWriter w;
      writeProjectText(b.s().projet, w);
      expected = toWindows1252(w.content());
    }
    const auto before = folderBytes(b.project(""));
    const std::string pathBefore = b.s().projet.Chemin_Projet;

    b.dialogs->messages.clear();
    const QString chosen = QString::fromStdString(b.project(typed.toStdString()).string());
    const MsgAnswer answer = yes ? MsgAnswer::Yes : MsgAnswer::No;
    const bool asked = typed.contains(' ') || stands;
    auto nameAndAnswer = [&] {
      b.dialogs->files.push_back(chosen);
      if (asked) b.dialogs->answers.push_back(answer);
    };
    switch (Way(way)) {
      case Way::SaveAs:
        nameAndAnswer();
        b.main->trigger("Enregistrer_sous");
        break;
      case Way::OpenQuestion:
        // Oui to "save first?", the name, the answer; the open dialog is then cancelled.
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        nameAndAnswer();
        b.main->trigger("Ouvrir_Projet");
        break;
      case Way::HistoryQuestion:
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        nameAndAnswer();
        b.main->trigger("hist1");
        break;
      case Way::NewQuestion:
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        nameAndAnswer();
        b.main->trigger("Nouveau_Projet");
        break;
      case Way::QuitQuestion:
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        nameAndAnswer();
        b.main->close();
        break;
      case Way::ModuleSave:
        nameAndAnswer();
        b.main->findChild<QAction*>("Enregistrer_WindAxel")->trigger();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.dialogs->answers.empty());
    QVERIFY(b.dialogs->files.empty());

    // The question that named the file written, if any: its own, or the one about replacing it.
    const QString shownPath = QString::fromStdString(target.string());
    const QString renamed = b.s().TabERR(msg::kBlancsRemplaces);
    int naming = 0, renamedAsked = 0;
    for (const auto& m : b.dialogs->messages) {
      if (m.text.contains(renamed)) ++renamedAsked;
      if (m.text.contains(shownPath) && (m.buttons == MsgButtons::YesNo)) ++naming;
    }
    QCOMPARE(naming, asked ? 1 : 0);
    // Its own question only when no other names the file.
    QCOMPARE(renamedAsked, typed.contains(' ') && !stands ? 1 : 0);
    if (renamedAsked) {
      const auto& m = *std::find_if(b.dialogs->messages.begin(), b.dialogs->messages.end(),
                                    [&](const auto& m) { return m.text.contains(renamed); });
      QCOMPARE(m.text, shownPath + "\n\n" + renamed);
      QCOMPARE(m.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    }

    // Nothing under the name typed; the file written holds the data on Oui, and on Non the
    // folder is as it was.
    QVERIFY(!fs::exists(b.project("pieu dtu.gvx")) && !fs::exists(b.project("pieu dtu.wdx")));
    QVERIFY(!fs::exists(b.project("pieu dtu")));
    if (yes) {
      QVERIFY(bytesOf(target) == expected);
    } else {
      QCOMPARE(bytesOf(target), std::string(stands ? kOther : ""));
      QVERIFY(folderBytes(b.project("")) == before);
      // The command that asked gave up: the project stays, and the program.
      QCOMPARE(b.s().projet.Chemin_Projet, pathBefore);
      QVERIFY(b.s().projet.isPresent(ModuleId::Windaxel));
      QVERIFY(b.main->isVisible());
    }
  }
};

QTEST_MAIN(TypedNamesTest)
#include "typed_names_uitest.moc"
