/*
 * Copies a generator's rows below the filled rows of another grid, running every refusal test
 * before the first write, and maps a refusal to its message number.
 */
#include "calc/calvorin/transfert_lignes.h"

#include "widgets/filled_rows.h"

namespace gelva::calvorin {

Transfert transfereLignes(const modules::GridTexts& generateur, modules::GridTexts* destination) {
  Transfert t;
  bool trou = false;
  // Counted from row 1 whatever the heading row holds: a missing heading template is no gap.
  t.nombre = modules::compteLignes(generateur, trou);
  if (trou) {
    t.issue = IssueTransfert::Trou;
    return t;
  }
  if (t.nombre == 0) return t;
  if (!destination) {
    t.issue = IssueTransfert::DestinationFermee;
    return t;
  }
  t.premiere = modules::derniereLigneRemplie(*destination) + 1;
  // Row indices end at Rows - 1: with 51 rows and row 48 the last filled, premiere is 49 and 51 -
  // 49 = 2 rows fit.
  if (destination->Rows() - t.premiere < t.nombre) {
    t.issue = IssueTransfert::PasDePlace;
    return t;
  }
  for (int k = 0; k < t.nombre; ++k)
    for (int c = 1; c < generateur.Cols(); ++c)
      destination->setTextMatrix(t.premiere + k, c, generateur.TextMatrix(k + 1, c));
  t.issue = IssueTransfert::Copie;
  return t;
}

int messageRefus(IssueTransfert issue, const MessagesTransfert& messages) {
  switch (issue) {
    case IssueTransfert::Trou:
      return messages.trou;
    case IssueTransfert::PasDePlace:
      return messages.pasDePlace;
    case IssueTransfert::DestinationFermee:
      return kMsgDestinationFermee;
    // Copie and RienAGenerer are no refusals, so they give 0.
    default:
      return 0;
  }
}

}  // namespace gelva::calvorin
