#include "project/module_descriptors.h"

#include "soildb/base_sols.h"

namespace gelva {

// The database keeps one row of layer references per module.
static_assert(soildb::kNbModulesRef == kModuleCount);

const std::array<ModuleDescriptor, kModuleCount> kModules = {{
    {ModuleId::Calvorin, "CALVORIN", "DONNEES CALVORIN", "cvr", "Calvorin (*.cvr *.F02)|*.cvr;*.F02|",
     "Calvorin (*.cvr)|*.cvr|", "calvorin", 'A', "Form3", "Traduit_Form3",
     {"Afficher_Calvorin", "Afficher &Calvorin", 513}, {"Menu_Calvorin", "Menu &Calvorin", 529},
     {"Nouveau_Calvorin", "&Nouveau Calcul Calvorin", 530}, {"Ouvrir_Calvorin", "&Ouvrir un fichier Calvorin", 531},
     {"Enregistrer_Calvorin", "&Enregistrer un fichier Calvorin", 532},
     {"Supprimer_Calvorin", "&Supprimer le module Calvorin pour ce projet", 533}, "calvorin", "CALVORIN      ",
     {"", "Appel du Module CALVORIN", 608}},
    {ModuleId::Dorima, "DORIMA", "DONNEES DORIMA", "drm", "Dorima (*.drm)|*.drm|", "Dorima (*.drm)|*.drm|", "dorima",
     'E', "Form18", "Traduit_Form18", {"Afficher_Dorima", "Afficher Dor&ima", 514},
     {"Menu_Dorima", "Menu &Dorima", 534}, {"Nouveau_Dorima", "&Nouveau Calcul Dorima", 535},
     {"Ouvrir_Dorima", "&Ouvrir un fichier Dorima", 540}, {"Enregistrer_Dorima", "&Enregistrer un fichier Dorima", 541},
     {"Supprimer_Dorima", "&Supprimer le module Dorima pour ce projet", 542}, "dorima", "DORIMA        ",
     {"", "Appel du Module DORIMA", 609}},
    {ModuleId::Haliko, "HALIKO", "DONNEES HALIKO", "hlo", "Haliko (*.hlk *.hlo)|*.hlk;*.hlo|",
     "Haliko (*.hlk *.hlo)|*.hlk;*.hlo|", "haliko", 'B', "Form16", "Traduit_Form16",
     {"Afficher_Haliko", "Afficher Hal&iko", 515}, {"Menu_Haliko", "Menu &Haliko", 543},
     {"Nouveau_Haliko", "&Nouveau calcul Haliko ", 544}, {"Ouvrir_Haliko", "&Ouvrir un fichier Haliko", 545},
     {"Enregistrer_Haliko", "&Enregistrer un fichier Haliko", 546},
     {"Supprimer_Haliko", "&Supprimer le module Haliko pour ce projet", 547}, "haliko", "HALIKO         ",
     {"", "Appel du Module HALIKO", 610}},
    {ModuleId::Joraven, "JORAVEN", "DONNEES JORAVEN", "jrv", "Joraven (*.jrv)|*.jrv|", "Joraven (*.jrv)|*.jrv|",
     "rumbex", 'D', "Form20", "Traduit_Form20", {"Afficher_joraven", "Afficher Jorave&n", 516},
     {"Menu_Joraven", "Menu &Joraven", 548}, {"Nouveau_Joraven", "&Nouveau calcul Joraven", 549},
     {"Ouvrir_Joraven", "&Ouvrir un fichier Joraven", 550},
     {"Enregistrer_Joraven", "&Enregistrer un fichier Joraven", 551},
     {"Supprimer_Joraven", "&Supprimer le module Joraven pour ce projet", 552}, "joraven", "JORAVEN       ",
     {"", "Appel du Module JORAVEN", 611}},
    {ModuleId::Quendra, "QUENDRA", "DONNEES QUENDRA", "qnr", "Quendra (*.qnd *.qnr)|*.qnd;*.qnr|",
     "Quendra (*.qnd *.qnr)|*.qnd;*.qnr|", "quendra", 'C', "Form17", "Traduit_Form17",
     {"Afficher_Quendra", "Afficher &Quendra", 517}, {"Menu_Quendra", "Menu &Quendra", 553},
     {"Nouveau_Quendra", "&Nouveau calcul Quendra", 554}, {"Ouvrir_Quendra", "&Ouvrir un fichier Quendra", 555},
     {"Enregistrer_Quendra", "&Enregistrer un fichier Quendra", 556},
     {"Supprimer_Quendra", "&Supprimer le module Quendra pour ce projet", 557}, "quendra", "QUENDRA       ",
     {"", "Appel du Module QUENDRA", 612}},
    {ModuleId::Sartovine, "SARTOVINE", "DONNEES SARTOVINE", "szo", "Sartovine (*.szo *.szp)|*.szo;*.szp|",
     "Sartovine (*.szo *.szp)|*.szo;*.szp|", "sartovine", 'F', "Form21", "Traduit_Form21",
     {"Afficher_Sartovine", "Afficher Sart&ovine", 518}, {"Menu_Sartovine", "Menu &Sartovine", 558},
     {"Nouveau_Sartovine", "&Nouveau calcul Sartovine", 559},
     {"Ouvrir_Sartovine", "&Ouvrir un fichier Sartovine", 560},
     {"Enregistrer_Sartovine", "&Enregistrer un fichier Sartovine", 561},
     {"Supprimer_Sartovine", "&Supprimer le module Sartovine pour ce projet", 562}, "sartovine", "SARTOVINE    ",
     {"", "Appel du Module SARTOVINE", 613}},
    // The two modules calculated in the program carry their bare name as header.
    {ModuleId::Tarvelo, "TARVELO", "TARVELO", "tvq", "TarVelo (*.tvq)|*.tvq|", "TarVelo (*.tvq)|*.tvq|", "", 'G',
     "frmTarvelo", "Traduit_frmTarvelo", {"Afficher_TarVelo", "Afficher TarV&elo", 519},
     {"Menu_TarVelo", "Menu &TarVelo", 563}, {"Nouveau_TarVelo", "&Nouveau calcul TarVelo", 564},
     {"Ouvrir_TarVelo", "&Ouvrir un fichier TarVelo", 565},
     {"Enregistrer_TarVelo", "&Enregistrer un fichier TarVelo", 566},
     {"Supprimer_TarVelo", "&Supprimer le module TarVelo pour ce projet", 567}, "tarvelo", "TARVELO       ",
     {"", "Appel du Module TARVELO", 614}},
    {ModuleId::Windaxel, "WINDAXEL", "WINDAXEL", "wdx", "WindAxel (*.wdx)|*.wdx|", "WindAxel (*.wdx)|*.wdx|", "", 'H',
     "Form49", "Traduit_Form49", {"Afficher_WindAxel", "Afficher Win&dAxel", 520},
     {"Menu_WindAxel", "Menu &WindAxel", 568}, {"Nouveau_WindAxel", "&Nouveau calcul WindAxel", 569},
     {"Ouvrir_WindAxel", "&Ouvrir un fichier WindAxel", 570},
     {"Enregistrer_WindAxel", "&Enregistrer un fichier WindAxel", 571},
     {"Supprimer_WindAxel", "&Supprimer le module WindAxel pour ce projet", 572}, "windaxel", "WINDAXEL     ",
     {"", "Appel du Module WINDAXEL", 615}},
}};

const std::array<ModuleId, kModuleCount> kResetOrder = {
    ModuleId::Calvorin, ModuleId::Joraven,   ModuleId::Haliko,  ModuleId::Quendra,
    ModuleId::Dorima,   ModuleId::Sartovine, ModuleId::Tarvelo, ModuleId::Windaxel};

const std::array<ModuleId, kModuleCount> kDisplayOrder = {
    ModuleId::Joraven,  ModuleId::Dorima,  ModuleId::Quendra,  ModuleId::Sartovine,
    ModuleId::Calvorin, ModuleId::Tarvelo, ModuleId::Windaxel, ModuleId::Haliko};

const ModuleDescriptor& moduleInfo(ModuleId id) { return kModules[static_cast<size_t>(moduleIndex(id))]; }

std::optional<ModuleId> moduleOfNumber(int number) {
  if (number < 1 || number > kModuleCount) return std::nullopt;
  return static_cast<ModuleId>(number);
}

std::optional<ModuleId> moduleOfWindow(std::string_view window) {
  for (const auto& m : kModules)
    if (m.window == window) return m.id;
  return std::nullopt;
}

}  // namespace gelva
