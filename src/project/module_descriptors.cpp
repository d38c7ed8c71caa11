/*
 * Holds the fixed description of each calculation module in one table, with the look-ups that lead
 * to it. A module is reached by its ModuleId through moduleInfo, by its number through
 * moduleOfNumber or by its window name through moduleOfWindow; the last two give an id, which
 * moduleInfo then turns into a row. Other code walks kModules whole, as the search for piles to
 * save does, so the row order is also the order of those walks. The tables are constant, and no
 * call has to come before another.
 */
#include "project/module_descriptors.h"

#include "soildb/base_sols.h"

namespace gelva {

// The database keeps one row of layer references per module.
static_assert(soildb::kNbModulesRef == kModuleCount);

// A row's place counts: moduleInfo takes the row at moduleIndex(id) without looking at its `id`,
// so a misplaced row would give one module the texts and extension of another. std::array refuses
// too many rows but not too few, so raising kModuleCount alone does not show that a row is
// lacking. `extension` names the side files of the piles: Haliko's end in .hlo, although its
// filters list *.hlk too. A filter is a label and its patterns, each closed by a bar, with
// semicolons between patterns: Calvorin opens *.cvr and *.F02 but saves only *.cvr.
const std::array<ModuleDescriptor, kModuleCount> kModules = {{
    {
        .id = ModuleId::Calvorin,
        .name = "CALVORIN",
        .header = "DONNEES CALVORIN",
        .extension = "cvr",
        .openFilter = "Calvorin (*.cvr *.F02)|*.cvr;*.F02|",
        .saveFilter = "Calvorin (*.cvr)|*.cvr|",
        .solver = "calvorin",
        .resultLetter = 'A',
        .window = "Form3",
        .captionRoutine = "Traduit_Form3",
        .show = {"Afficher_Calvorin", "Afficher &Calvorin", 513},
        .menu = {"Menu_Calvorin", "Menu &Calvorin", 529},
        .fresh = {"Nouveau_Calvorin", "&Nouveau Calcul Calvorin", 530},
        .open = {"Ouvrir_Calvorin", "&Ouvrir un fichier Calvorin", 531},
        .save = {"Enregistrer_Calvorin", "&Enregistrer un fichier Calvorin", 532},
        .remove = {"Supprimer_Calvorin", "&Supprimer le module Calvorin pour ce projet", 533},
        .toolKey = "calvorin",
        .toolCaption = "CALVORIN      ",
        .toolTip = {"", "Appel du Module CALVORIN", 608},
    },
    {
        .id = ModuleId::Dorima,
        .name = "DORIMA",
        .header = "DONNEES DORIMA",
        .extension = "drm",
        .openFilter = "Dorima (*.drm)|*.drm|",
        .saveFilter = "Dorima (*.drm)|*.drm|",
        .solver = "dorima",
        .resultLetter = 'E',
        .window = "Form18",
        .captionRoutine = "Traduit_Form18",
        .show = {"Afficher_Dorima", "Afficher Dor&ima", 514},
        .menu = {"Menu_Dorima", "Menu &Dorima", 534},
        .fresh = {"Nouveau_Dorima", "&Nouveau Calcul Dorima", 535},
        .open = {"Ouvrir_Dorima", "&Ouvrir un fichier Dorima", 540},
        .save = {"Enregistrer_Dorima", "&Enregistrer un fichier Dorima", 541},
        .remove = {"Supprimer_Dorima", "&Supprimer le module Dorima pour ce projet", 542},
        .toolKey = "dorima",
        .toolCaption = "DORIMA        ",
        .toolTip = {"", "Appel du Module DORIMA", 609},
    },
    {
        .id = ModuleId::Haliko,
        .name = "HALIKO",
        .header = "DONNEES HALIKO",
        .extension = "hlo",
        .openFilter = "Haliko (*.hlk *.hlo)|*.hlk;*.hlo|",
        .saveFilter = "Haliko (*.hlk *.hlo)|*.hlk;*.hlo|",
        .solver = "haliko",
        .resultLetter = 'B',
        .window = "Form16",
        .captionRoutine = "Traduit_Form16",
        .show = {"Afficher_Haliko", "Afficher &Haliko", 515},
        .menu = {"Menu_Haliko", "Menu &Haliko", 543},
        .fresh = {"Nouveau_Haliko", "&Nouveau calcul Haliko ", 544},
        .open = {"Ouvrir_Haliko", "&Ouvrir un fichier Haliko", 545},
        .save = {"Enregistrer_Haliko", "&Enregistrer un fichier Haliko", 546},
        .remove = {"Supprimer_Haliko", "&Supprimer le module Haliko pour ce projet", 547},
        .toolKey = "haliko",
        .toolCaption = "HALIKO         ",
        .toolTip = {"", "Appel du Module HALIKO", 610},
    },
    {
        .id = ModuleId::Joraven,
        .name = "JORAVEN",
        .header = "DONNEES JORAVEN",
        .extension = "jrv",
        .openFilter = "Joraven (*.jrv)|*.jrv|",
        .saveFilter = "Joraven (*.jrv)|*.jrv|",
        .solver = "rumbex",
        .resultLetter = 'D',
        .window = "Form20",
        .captionRoutine = "Traduit_Form20",
        .show = {"Afficher_joraven", "Afficher &Joraven", 516},
        .menu = {"Menu_Joraven", "Menu &Joraven", 548},
        .fresh = {"Nouveau_Joraven", "&Nouveau calcul Joraven", 549},
        .open = {"Ouvrir_Joraven", "&Ouvrir un fichier Joraven", 550},
        .save = {"Enregistrer_Joraven", "&Enregistrer un fichier Joraven", 551},
        .remove = {"Supprimer_Joraven", "&Supprimer le module Joraven pour ce projet", 552},
        .toolKey = "joraven",
        .toolCaption = "JORAVEN       ",
        .toolTip = {"", "Appel du Module JORAVEN", 611},
    },
    {
        .id = ModuleId::Quendra,
        .name = "QUENDRA",
        .header = "DONNEES QUENDRA",
        .extension = "qnr",
        .openFilter = "Quendra (*.qnd *.qnr)|*.qnd;*.qnr|",
        .saveFilter = "Quendra (*.qnd *.qnr)|*.qnd;*.qnr|",
        .solver = "quendra",
        .resultLetter = 'C',
        .window = "Form17",
        .captionRoutine = "Traduit_Form17",
        .show = {"Afficher_Quendra", "Afficher &Quendra", 517},
        .menu = {"Menu_Quendra", "Menu &Quendra", 553},
        .fresh = {"Nouveau_Quendra", "&Nouveau calcul Quendra", 554},
        .open = {"Ouvrir_Quendra", "&Ouvrir un fichier Quendra", 555},
        .save = {"Enregistrer_Quendra", "&Enregistrer un fichier Quendra", 556},
        .remove = {"Supprimer_Quendra", "&Supprimer le module Quendra pour ce projet", 557},
        .toolKey = "quendra",
        .toolCaption = "QUENDRA       ",
        .toolTip = {"", "Appel du Module QUENDRA", 612},
    },
    {
        .id = ModuleId::Sartovine,
        .name = "SARTOVINE",
        .header = "DONNEES SARTOVINE",
        .extension = "szo",
        .openFilter = "Sartovine (*.szo *.szp)|*.szo;*.szp|",
        .saveFilter = "Sartovine (*.szo *.szp)|*.szo;*.szp|",
        .solver = "sartovine",
        .resultLetter = 'F',
        .window = "Form21",
        .captionRoutine = "Traduit_Form21",
        .show = {"Afficher_Sartovine", "Afficher Sart&ovine", 518},
        .menu = {"Menu_Sartovine", "Menu &Sartovine", 558},
        .fresh = {"Nouveau_Sartovine", "&Nouveau calcul Sartovine", 559},
        .open = {"Ouvrir_Sartovine", "&Ouvrir un fichier Sartovine", 560},
        .save = {"Enregistrer_Sartovine", "&Enregistrer un fichier Sartovine", 561},
        .remove = {"Supprimer_Sartovine", "&Supprimer le module Sartovine pour ce projet", 562},
        .toolKey = "sartovine",
        .toolCaption = "SARTOVINE    ",
        .toolTip = {"", "Appel du Module SARTOVINE", 613},
    },
    // The two modules calculated in the program carry their bare name as header.
    {
        .id = ModuleId::Tarvelo,
        .name = "TARVELO",
        .header = "TARVELO",
        .extension = "tvq",
        .openFilter = "TarVelo (*.tvq)|*.tvq|",
        .saveFilter = "TarVelo (*.tvq)|*.tvq|",
        .solver = "",
        .resultLetter = 'G',
        .window = "frmTarvelo",
        .captionRoutine = "Traduit_frmTarvelo",
        .show = {"Afficher_TarVelo", "Afficher TarV&elo", 519},
        .menu = {"Menu_TarVelo", "Menu &TarVelo", 563},
        .fresh = {"Nouveau_TarVelo", "&Nouveau calcul TarVelo", 564},
        .open = {"Ouvrir_TarVelo", "&Ouvrir un fichier TarVelo", 565},
        .save = {"Enregistrer_TarVelo", "&Enregistrer un fichier TarVelo", 566},
        .remove = {"Supprimer_TarVelo", "&Supprimer le module TarVelo pour ce projet", 567},
        .toolKey = "tarvelo",
        .toolCaption = "TARVELO       ",
        .toolTip = {"", "Appel du Module TARVELO", 614},
    },
    {
        .id = ModuleId::Windaxel,
        .name = "WINDAXEL",
        .header = "WINDAXEL",
        .extension = "wdx",
        .openFilter = "WindAxel (*.wdx)|*.wdx|",
        .saveFilter = "WindAxel (*.wdx)|*.wdx|",
        .solver = "",
        .resultLetter = 'H',
        .window = "Form49",
        .captionRoutine = "Traduit_Form49",
        .show = {"Afficher_WindAxel", "Afficher Win&dAxel", 520},
        .menu = {"Menu_WindAxel", "Menu &WindAxel", 568},
        .fresh = {"Nouveau_WindAxel", "&Nouveau calcul WindAxel", 569},
        .open = {"Ouvrir_WindAxel", "&Ouvrir un fichier WindAxel", 570},
        .save = {"Enregistrer_WindAxel", "&Enregistrer un fichier WindAxel", 571},
        .remove = {"Supprimer_WindAxel", "&Supprimer le module WindAxel pour ce projet", 572},
        .toolKey = "windaxel",
        .toolCaption = "WINDAXEL     ",
        .toolTip = {"", "Appel du Module WINDAXEL", 615},
    },
}};

// Names each module once, in an order of its own: Joraven stands second here but fourth in
// kModules. A position in this list is therefore no module index; take the id and go through
// moduleInfo. A list left too short would still compile and end with the ModuleId of value 0,
// which moduleOfNumber never gives.
const std::array<ModuleId, kModuleCount> kResetOrder = {
    ModuleId::Calvorin, ModuleId::Joraven,   ModuleId::Haliko,  ModuleId::Quendra,
    ModuleId::Dorima,   ModuleId::Sartovine, ModuleId::Tarvelo, ModuleId::Windaxel};

// Also names each module once, in yet another order: Joraven comes first and Haliko last, while
// kModules begins with Calvorin and ends with Windaxel. Neither this list nor kResetOrder is
// derived from the table, so a new module has to be added to both by hand.
const std::array<ModuleId, kModuleCount> kDisplayOrder = {
    ModuleId::Joraven,  ModuleId::Dorima,  ModuleId::Quendra,  ModuleId::Sartovine,
    ModuleId::Calvorin, ModuleId::Tarvelo, ModuleId::Windaxel, ModuleId::Haliko};

// Direct access, without a search or a range check: the id's moduleIndex must lie within the
// table. A plain number should go through moduleOfNumber first, since an id cast from one out of
// range could read past the end. The reference is to the constant row itself, not to a copy.
const ModuleDescriptor& moduleInfo(ModuleId id) { return kModules[static_cast<size_t>(moduleIndex(id))]; }

// Module numbers start at 1, unlike positions in the table: 1 to kModuleCount become an id, while
// 0 and kModuleCount + 1 give nothing. The range is tested before the cast because static_cast
// itself does not reject a number that matches no module.
std::optional<ModuleId> moduleOfNumber(int number) {
  if (number < 1 || number > kModuleCount) return std::nullopt;
  return static_cast<ModuleId>(number);
}

// Compares the whole name, letter case included: "Form20" gives Joraven, while "form20" and
// "Form2" give nothing. The first match is returned, so the window names in the table must stay
// different from one another, as they are now. A window that belongs to no module is an ordinary
// answer here, not an error, and the caller has to test for it.
std::optional<ModuleId> moduleOfWindow(std::string_view window) {
  for (const auto& m : kModules)
    if (m.window == window) return m.id;
  return std::nullopt;
}

}  // namespace gelva
