// Every way that writes the project under a new name (Save As to a new name, onto another
// project, into another folder; the save offered by Open and by a history entry) writes the
// project's bytes there, takes its pile files with it and no other project's, and makes the
// new folder the program's: the result files offered for deletion and the imports start there.
#include <QAction>
#include <QDir>
#include <QtTest>
#include <filesystem>

#include "app/ui/program_bench.h"
#include "base/file_io.h"
#include "base/text_writer.h"
#include "base/ui/utf8_text.h"
#include "base/windows1252.h"
#include "modules/ui/form24.h"
#include "project/project_names.h"
#include "project/projet_fichier.h"
#include "message_numbers.h"

namespace msg = gelva::testing::msg;

using namespace gelva;
using gelva::testing::ProgramBench;
using gelva::testing::ScratchProgramFolder;
namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) { return readFileBytes(p, nullptr).value_or(std::string()); }

// The project file a save of the project as it stands writes.
std::string projectFileBytes() {
  TextWriter w;
  writeProjectText(Session::instance().projet, w);
  return toWindows1252(w.content());
}

enum class Way { SaveAs, OpenQuestion, HistoryQuestion };

}  // namespace

class NewNameSavesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWayTakesTheProjectsFilesOnly_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("target");  // from the scratch folder's root
    QTest::addColumn<bool>("replaces");   // a project of that name is there, with piles 1 and 3
    QTest::newRow("Enregistrer sous, nom nouveau") << int(Way::SaveAs) << "p/N.gvx" << false;
    QTest::newRow("Enregistrer sous, sur un autre projet") << int(Way::SaveAs) << "p/B.gvx" << true;
    QTest::newRow("Enregistrer sous, autre dossier") << int(Way::SaveAs) << "autre/N.gvx" << false;
    QTest::newRow("question d'Ouvrir, autre dossier") << int(Way::OpenQuestion) << "autre/N.gvx" << false;
    QTest::newRow("question d'Ouvrir, sur un autre projet") << int(Way::OpenQuestion) << "autre/B.gvx" << true;
    QTest::newRow("question de l'historique, sur un autre projet") << int(Way::HistoryQuestion) << "p/B.gvx" << true;
    QTest::newRow("question de l'historique, autre dossier") << int(Way::HistoryQuestion) << "autre/N.gvx" << false;
  }
  void everyWayTakesTheProjectsFilesOnly() {
    QFETCH(int, way);
    QFETCH(QString, target);
    QFETCH(bool, replaces);
    ProgramBench b;
    // Piles 1 (in the project) and 2 (its files) of HALIKO and JORAVEN, in the project Pont.
    const std::pair<ModuleId, const char*> piles[] = {{ModuleId::Haliko, "haliko/pieu_pressio.hlo"},
                                                      {ModuleId::Joraven, "joraven/charges_k_donne.jrv"}};
    for (const auto& [module, file] : piles) {
      b.main->trigger(q(moduleInfo(module).show.name));
      b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/" + file);
      b.main->trigger(q(moduleInfo(module).open.name));
    }
    b.saveAs("Pont.gvx");
    const fs::path root = b.folder().root();
    fs::create_directories(root / "autre");
    ScratchProgramFolder::writeAt(b.project("Pont_2.hlo"), bytesOf(fs::path(GELVA_FIXTURES) / "calc/haliko/pieu_point.hlo"));
    ScratchProgramFolder::writeAt(b.project("Pont_2.jrv"), bytesOf(fs::path(GELVA_FIXTURES) / "calc/joraven/quai_sans_charges.jrv"));
    const fs::path chosen = root / target.toStdString();
    const std::string base = baseName(chosen.string());
    if (replaces) {
      ScratchProgramFolder::writeAt(chosen, bytesOf(b.project("Pont.gvx")));
      for (const char* pile : {"_1.hlo", "_3.hlo", "_3.jrv"}) ScratchProgramFolder::writeAt(base + pile, "B-TROIS\r\n");
      // That project's results, which a program opened afresh would offer as this one's.
      for (const char* result : {".E01", "_3.B01"}) ScratchProgramFolder::writeAt(base + result, "B-RESULTAT\r\n");
    }
    // A WINDAXEL pile read from its file: work to save, and the plain save greyed.
    b.main->trigger(q(moduleInfo(ModuleId::Windaxel).show.name));
    b.dialogs->files.push_back(QString(GELVA_FIXTURES) + "/calc/windaxel/bloc_complet.wdx");
    b.main->trigger(q(moduleInfo(ModuleId::Windaxel).open.name));
    QVERIFY(b.s().projet.isPresent(ModuleId::Windaxel));
    QVERIFY(!b.main->action("Enregistrer_Projet")->isEnabled());
    const std::string expected = projectFileBytes();

    b.dialogs->messages.clear();
    const QString path = QString::fromStdString(chosen.string());
    fs::path folderAfter = chosen.parent_path();
    switch (Way(way)) {
      case Way::SaveAs:
        b.dialogs->files.push_back(path);
        if (replaces) b.dialogs->answers.push_back(MsgAnswer::Yes);
        b.main->trigger("Enregistrer_sous");
        break;
      case Way::OpenQuestion:
        // Oui to the question, the name, Oui to replace; the open dialog then cancelled.
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        b.dialogs->files.push_back(path);
        if (replaces) b.dialogs->answers.push_back(MsgAnswer::Yes);
        b.main->trigger("Ouvrir_Projet");
        break;
      case Way::HistoryQuestion:
        // The first entry, Pont, opens once the project is saved under its new name.
        QCOMPARE(b.main->action("hist1")->text(), QString::fromStdString(b.project("Pont.gvx").string()));
        b.dialogs->answers.push_back(MsgAnswer::Yes);
        b.dialogs->files.push_back(path);
        if (replaces) b.dialogs->answers.push_back(MsgAnswer::Yes);
        b.main->trigger("hist1");
        folderAfter = b.project("Pont.gvx").parent_path();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(b.dialogs->answers.empty());
    if (Way(way) != Way::SaveAs) QCOMPARE(b.dialogs->messages.front().text, b.s().TabTXT(902));

    // The project's bytes under the new name, its piles beside it and no other.
    QVERIFY(bytesOf(chosen) == expected);
    for (int k = 1; k <= 10; ++k)
      for (const char* ext : {"hlo", "jrv"}) {
        const fs::path mine = sideFileName(baseName(b.project("Pont.gvx").string()), k, ext);
        const fs::path there = sideFileName(base, k, ext);
        QVERIFY2(fs::exists(there) == fs::exists(mine), qPrintable(QString::fromStdString(there.string())));
        if (fs::exists(mine)) QVERIFY2(bytesOf(there) == bytesOf(mine), qPrintable(QString::fromStdString(there.string())));
      }

    // The replaced project's results are named among the files removed, and go.
    for (const char* result : {".E01", "_3.B01"}) {
      const std::string file = base + result;
      QVERIFY2(!fs::exists(file), file.c_str());
      if (!replaces) continue;
      bool named = false;
      for (const auto& m : b.dialogs->messages)
        named = named || (m.text.contains(b.s().TabERR(msg::kSupprimes)) &&
                          m.text.contains(QString::fromStdString(fs::path(file).filename().string())));
      QVERIFY2(named, file.c_str());
    }

    // The folder of the project now open is the program's: the result files listed for
    // deletion are those beside it.
    QCOMPARE(fs::path(QDir::currentPath().toStdString()), folderAfter);
    b.main->trigger(QString::fromUtf8("Supp_Résult"));
    auto* results = b.s().windowAs<Form24>("Form24");
    QVERIFY(results);
    QCOMPARE(fs::path(results->folder().toStdString()), folderAfter);
  }
};

QTEST_MAIN(NewNameSavesTest)
#include "new_name_saves_uitest.moc"
