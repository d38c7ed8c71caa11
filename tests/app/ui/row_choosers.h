#pragma once
// The dialog of each module that writes into one row of its first grid, as the user opens it
// (a double click on the row's cell) and answers it, and what the rows hold of it as the
// project's data give it back: a layer's database link (the layer chooser), a pile's
// connection to the cap (QUENDRA's chooser).
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <vector>

#include "calc/quendra/section_quendra.h"
#include "frame/ui/session.h"
#include "project/module_descriptors.h"
#include "soildb/base_sols.h"
#include "soildb/ui/form39.h"
#include "widgets/ui/grid_adapter.h"

namespace gelva::testing {

struct ChoixDeLigne {
  int colonne = 1;
  // The open dialog answered with `valeur`; false when none is open.
  std::function<bool(int valeur)> choisit;
  // What the data hold for rows 1 to 50.
  std::function<std::vector<int>()> lus;
  // The values the two first rows take, then the one chosen once the rows moved.
  std::vector<int> valeurs;
  // The text the row's cell shows for a value.
  std::function<QString(int valeur)> texte;
  // What the row needs beside, typed once the layer is chosen, so that it agrees with the
  // layer (none: nothing).
  std::function<void(QTableWidget* grille, int ligne)> accorde = {};
};

inline ChoixDeLigne choixDeLigne(int module) {
  Session& s = Session::instance();
  if (module == moduleNumber(ModuleId::Quendra))
    return {6,
            [](int valeur) {
              for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "Form33" && w->isVisible()) {
                  QTest::mouseClick(w->findChild<QPushButton*>(valeur == 0 ? "Command1" : "Command2"), Qt::LeftButton);
                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                  return true;
                }
              return false;
            },
            [&s] {
              const auto& d = s.projet.sectionAs<quendra::SectionQuendra>(ModuleId::Quendra)->donnees();
              std::vector<int> l;
              for (int r = 1; r <= soildb::kMaxSols; ++r) l.push_back(r <= d.Nb_Pieux_Quendra ? d.Pieux[size_t(r)].Liaison : 0);
              return l;
            },
            {0, 0, 1},
            [](int valeur) { return QString::number(valeur); }};
  return {1,
          [](int couche) {
            Form39* choix = Form39::loaded();
            if (!choix) return false;
            choix->Combo1->setCurrentIndex(couche);
            QTest::mouseClick(choix->Command1, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return true;
          },
          [&s, module] {
            std::vector<int> l;
            for (int r = 1; r <= soildb::kMaxSols; ++r) l.push_back(s.projet.Base.Ref_Sols[size_t(module)][size_t(r)]);
            return l;
          },
          {1, 2, s.projet.Base.Nb_Sols >= 3 ? 3 : 1},
          [&s](int couche) { return QString::fromStdString(s.projet.Base.Noms_Sols[size_t(couche)]); },
          // HALIKO's KFR below 0 is the layer's alpha, which the chooser does not bring: a bored
          // pile in fine soil instead.
          [module](QTableWidget* grille, int ligne) {
            if (module == moduleNumber(ModuleId::Haliko)) GridAdapter(grille).setTextMatrix(ligne, 6, "1");
          }};
}

}  // namespace gelva::testing
