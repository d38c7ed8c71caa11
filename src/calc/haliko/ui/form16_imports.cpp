// Form16's imports: "Importer ..." opens the settlement import of the source Combo2 names, and
// "Importer qs dernier calcul" takes the layers' limit skin friction from the project's DORIMA
// profile table.
#include <QComboBox>
#include <QTableWidget>
#include <filesystem>

#include "base/number_forms.h"
#include "base/paths.h"
#include "base/text_reader.h"
#include "calc/haliko/import_tassements.h"
#include "calc/haliko/ui/form16.h"
#include "calc/haliko/ui/form37.h"
#include "calc/haliko/ui/form47.h"
#include "calc/haliko/ui/form62.h"
#include "calc/haliko/ui/messages_haliko.h"
#include "frame/ui/session.h"
#include "frame/ui/solver_calculation.h"
#include "modules/ui/file_import_dialog.h"
#include "widgets/ui/grid_adapter.h"
#include "project/projet.h"

namespace gelva {

namespace {
constexpr int kColonneQs = 5;
}  // namespace

void Form16::Command30_Click() {
  switch (Combo2->currentIndex()) {
    case 0: haliko::Form37::load(this); break;
    case 1: haliko::Form47::load(this); break;
    case 2: haliko::Form62::load(this); break;
    default: break;
  }
}

void Form16::Command50_Click() {
  Session& s = Session::instance();
  auto echec = [this, &s] {
    s.dialogs().message(this, s.TabERR(haliko::kMsgImportImpossible), s.TabERR(haliko::kMsgTitreImport),
                        MsgButtons::Ok, MsgIcon::Exclamation);
  };
  if (Trim(s.projet.Chemin_Projet).empty()) return echec();
  const std::filesystem::path table = findFileNoCase(baseName(s.projet.Chemin_Projet) + ".E01");
  // A table a replaced project left under this name is no DORIMA calculation of this project.
  if (s.calculatedResults.disowned(table)) return echec();
  if (calculeDansUneAutreUnite(this, moduleNumber(ModuleId::Dorima), {table})) return;
  FileError e;
  const auto e01 = TextReader::open(table, &e);
  if (!e01) return echec();
  // The layers the window shows, validated or not, each given the qs of its base level.
  GridAdapterTexts t1{GridAdapter(Grid1)};
  const auto bases = haliko::basesCouchesAffichees(t1);
  if (!bases) {
    s.dialogs().message(this, s.TabERR(kMessageLignesIllisibles), s.messageTitle(), MsgButtons::Ok,
                        MsgIcon::Exclamation);
    return;
  }
  const auto qs = haliko::qsDorima(e01->lines(), *bases);
  GridAdapter g(Grid1);
  for (size_t k = 0; k < qs.size(); ++k)
    if (qs[k]) g.setTextMatrix(static_cast<int>(k) + 1, kColonneQs, QString::fromStdString(*qs[k]));
}

}  // namespace gelva
