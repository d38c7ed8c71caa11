#pragma once
// The entries of the main window's chart menus: "FlottantGraph" (copy the current chart as a
// picture, format it, colour it) and "Flottant_Graphique" (the results window's profile
// frames, which call back through hooks).
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace gelva {

class VueGraphe;

// The picture Copier1 puts on the clipboard: the chart on white, 1 % larger each way, the
// margin along the right and bottom edges.
QImage imageCopie(const VueGraphe& graphe);

void Copier1_Click();
void varie_Click();
void varie2_Click();

// What the results window lends the profile-frame entries, and the tab that lent them: a tab
// going after another took its place takes back only its own.
struct CrochetsProfils {
  std::function<void()> redessine;     // clear and draw the five profile frames
  std::function<void()> effacePoints;  // empty the point list
  const void* preteur = nullptr;
};
CrochetsProfils& crochetsProfils();

void Quadrillage_Click();
void Courbes_couleurs_Click();
void Courbes_Mono_Click();
void Couleur_Courbes_Click();
void Effacer_Points_Click();

// The entries by object name, for the main window to run as its commands.
struct ChartCommandEntry {
  QString entry;
  std::function<void()> command;
};
std::vector<ChartCommandEntry> chartCommandTable();

}  // namespace gelva
