#pragma once
// The HALIKO study the results tests calculate with the stand-in solver: a pile of two layers,
// bases -0.5 and -12, 50 steps, head at 2.5, typed into the HALIKO window.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "app/ui/program_bench.h"
#include "calc/haliko/ui/form16.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing {

// The HALIKO window holding the study, the stand-in solver in the program folder.
inline Form16* halikoStudy(ProgramBench& b) {
  QFile::link(QString(GELVA_STANDINS_DIR) + "/standin_haliko",
              QString::fromStdString((b.folder().program() / "haliko").string()));
  auto* f = b.show<Form16>("Afficher_Haliko", "Form16");
  if (!f) return nullptr;
  const auto champ = [f](const char* n) { return f->findChild<QLineEdit*>(n); };
  champ("Text1")->setText("Quai nord");
  champ("Text8")->setText("2.5");
  f->findChild<QRadioButton*>("Option4")->click();
  champ("Text3")->setText("0.6");
  champ("Text9")->setText("0");
  if (auto* c = f->findChild<QCheckBox*>("Check1"); c->isChecked()) c->click();
  champ("Text5")->setText("30000000");
  GridAdapter g(f->findChild<QTableWidget*>("Grid1"));
  const char* couches[2][6] = {{"Limon", "-0.5", "5", "8000", "60", "1"}, {"Sable", "-12", "8", "15000", "90", "2"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) g.setTextMatrix(r + 1, c + 1, couches[r][c]);
  champ("Text7")->setText("2000");
  f->findChild<QRadioButton*>("Option8")->click();
  champ("Text13")->setText("50");
  champ("Text11")->setText("0.05");
  champ("Text10")->setText("1500");
  return f;
}

}  // namespace gelva::testing
