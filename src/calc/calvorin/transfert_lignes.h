#pragma once
// The transfer of a generator's rows into the grid of the window that opened it: the rows go,
// cell texts unchanged, after the last filled row of that grid, so nothing typed there is ever
// overwritten.
#include "widgets/grid_texts.h"

namespace gelva::calvorin {

enum class IssueTransfert {
  Copie,              // rows copied: the generator closes
  RienAGenerer,       // no row generated: the generator closes, nothing written
  Trou,               // a filled row after an empty one in the generator's grid
  PasDePlace,         // fewer free rows after the last filled one than rows to copy
  DestinationFermee,  // the receiving window was closed since the generator opened
};

struct Transfert {
  IssueTransfert issue = IssueTransfert::RienAGenerer;
  int premiere = 0;  // first destination row written
  int nombre = 0;    // rows generated
};

// Copies columns 1 to Cols - 1 of the generator's filled rows (counted from row 1 down to the
// first empty column-1 cell) into `destination`, from the row after its last filled one.
// `destination` is null when the receiving window is closed. Nothing is written unless the
// issue is Copie.
Transfert transfereLignes(const modules::GridTexts& generateur, modules::GridTexts* destination);

// The message numbers of a generator window's transfer refusals.
struct MessagesTransfert {
  int trou;
  int pasDePlace;
};
inline constexpr int kMsgDestinationFermee = 192;
int messageRefus(IssueTransfert issue, const MessagesTransfert& messages);

}  // namespace gelva::calvorin
