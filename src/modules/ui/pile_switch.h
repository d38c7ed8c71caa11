#pragma once
// The ten piles of a module that holds one pile in its data and its window and keeps each other
// pile in a side file beside the project (HALIKO, JORAVEN): the strip of pile tabs down the side
// of the window and the switch from one pile to another.
//
// A module window uses it so:
//   SSTab2 = makePileStrip("SSTab2");                 in its layout; its load selects
//   SSTab2->setCurrentIndex(tabOfPile(pile));         the current pile's tab;
//   a mouse release over the strip (outside its load):
//     switchPile({ModuleId::Haliko, "hlo", session.pileTabs().Onglet_Haliko,
//                 [](int k) { return TabTXT(656 + k); }},
//                *this, pileOfTab(SSTab2->currentIndex()), [this] { return ...its "Valider"... });
#include <QString>
#include <functional>
#include <string_view>

#include "project/module_descriptors.h"
#include "project/pile_count.h"

class QTabBar;

namespace gelva {

class ModuleWindow;

// The data tab each pile window showed when its last pile switch began, shown again in the
// window the switch loads; 0 at start, kept for the program's run. The session holds it:
// Session::pileTabs().
struct PileTabs {
  int Onglet_Haliko = 0;
  int Onglet_Joraven = 0;
};
// Tab t of the strip stands for pile 10 - t: "10" at the top, "1" at the bottom.
inline constexpr int pileOfTab(int t) { return kNbPieux - t; }
inline constexpr int tabOfPile(int k) { return kNbPieux - k; }

// Messages of the switch.
inline constexpr int kMessagePieuxSansProjet = 12;   // the project has no path yet
inline constexpr int kMessagePieuxErreurSaisie = 13; // the pile left has an input error
inline constexpr int kMessagePieuSansFichier = 14;   // the pile chosen has no side file: it starts empty
inline constexpr int kMessagePieuIllisible = 195;    // the pile chosen's side file cannot be read: start it empty?

// The strip, named `name`: ten tabs down its side, captioned with their piles.
QTabBar* makePileStrip(const char* name);

struct PileModule {
  ModuleId module;
  std::string_view extension;        // of the side files
  int& onglet;                       // the data tab shown when the last switch began
  std::function<QString(int)> caption;  // the window's caption once on pile k
};

// What the window's "Valider" left: its input-error code and whether what it shows reached the
// module data (not when a grid was refused).
struct PileValidation {
  int code = 0;
  bool stored = true;
};

// Switches `window` from the current pile to pile k: validates it; refuses (message 13) when a
// grid was refused or Valider refused what the window shows, and (message 12) when the project
// was never saved; reads pile k from the text a switch left for it
// (Projet::pendingPiles), else from its side file, apart first and, when that file cannot be
// read, asks whether to start pile k empty, the file kept under a free name the question gives
// (No, the default, changes nothing); leaves the pile left to the next save, as the bytes of its
// side file, when it holds what the file does not (pileToWrite: never a blank the program
// started), over a file the module's removal left to the next save too. Nothing else is
// written: the save asks about a file of another project's names or one that cannot be read
// before it writes the pile there;
// then makes k current, closes the window, reads pile k (an empty pile with message 14 when it
// has no side file yet) and shows the window again on the data tab of before. Returns whether
// pile k became current; the window passed in is then closed.
bool switchPile(const PileModule& m, ModuleWindow& window, int k, const std::function<PileValidation()>& valider);

}  // namespace gelva
