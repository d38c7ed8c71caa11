#pragma once
// What the entry checks of a module window return: messages made of numbered messages and
// literal texts, and the code of the last failure.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gelva {

// One piece of a message: message `numero` of the message table, or the literal text when
// `numero` is 0. The pieces are joined with nothing between them.
struct MorceauSaisie {
  int numero = 0;
  std::string texte;
  bool operator==(const MorceauSaisie&) const = default;
};
using MessageSaisie = std::vector<MorceauSaisie>;

// Where the user mends a refused value: the module window's control that holds it, by its object
// name (a field "Text3", a grid "Grid1"; several, blank separated: the first one shown), and in
// a grid its cell (row and column from 1).
struct LieuSaisie {
  std::string controle;
  int ligne = 0, colonne = 0;
  bool operator==(const LieuSaisie&) const = default;
};

// The messages to show, in order, and the code of the last failure (0 when none).
struct ResultatSaisie {
  int code = 0;
  std::vector<MessageSaisie> messages;
  // Where the first failure that a control holds is mended: the keys go there once it is said.
  std::optional<LieuSaisie> lieu;

  // A failure: its message after those already there, its code the last.
  void echec(int codeEchec, MessageSaisie m, std::optional<LieuSaisie> ou = std::nullopt) {
    code = codeEchec;
    messages.push_back(std::move(m));
    if (!lieu && ou) lieu = std::move(ou);
  }
};

// A module's data refused for having no soil layer at all: message 253 and the module's name,
// so that the box says which module even when another module's command asked for it.
inline constexpr int kMessageSansCoucheModule = 253;
inline MessageSaisie messageSansCouche(const std::string& module) {
  return {{kMessageSansCoucheModule, {}}, {0, module + "."}};
}

// Where a grid fault of a module window shows: its message, the tab selected and the grid
// focused (numbered from 1).
struct LieuFauteGrille {
  int message = 0;
  int onglet = 0;
  int grille = 0;
};

// The text of a message, with `TabERR` giving the numbered messages.
template <typename TableMessages>
std::string texteMessage(const MessageSaisie& m, const TableMessages& TabERR) {
  std::string s;
  for (const MorceauSaisie& p : m) s += p.numero != 0 ? std::string(TabERR(p.numero)) : p.texte;
  return s;
}

}  // namespace gelva
