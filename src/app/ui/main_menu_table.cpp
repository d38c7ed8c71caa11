/*
 * Describes the main window's menu tree as one flat constant array, and pairs each module window
 * with its menu. A row names its container by objectName instead of being nested in it, and each
 * menu or submenu stands above the rows that name it as parent, so one pass from top to bottom
 * meets a container before its contents. The same names tie this table to the caption list of
 * MDIForm1, so renaming an item means changing each place that spells it. Nothing here creates a
 * widget: callers read both arrays through the two accessors at the end.
 */
#include "app/ui/main_menu_table.h"

namespace gelva {
namespace {

using K = MenuItemKind;

// A module menu: the menu and its new, open, save, separator and remove entries.
#define MODULE_MENU(menu, fresh, open, save, remove, title, freshT, openT, saveT, removeT)           \
  {K::Menu, menu, title, nullptr, true}, {K::Entry, fresh, freshT, menu}, {K::Entry, open, openT, menu}, \
      {K::Entry, save, saveT, menu}, {K::Separator, nullptr, "-", menu}, {K::Entry, remove, removeT, menu}

// Flags follow the parent by position (hidden, checkable, disabled, popup), and those left out
// take the defaults of MenuItem. Enregistrer_Projet with false, false, true therefore starts
// disabled, Module with false, true is checkable, and Flottant, whose fourth flag is true, stays
// off the menu bar. Each MODULE_MENU line becomes six rows: for Menu_Calvorin the menu itself,
// three entries, a separator and Supprimer_Calvorin. Only the menu row of the six is hidden, so
// showing the menu is enough to bring its entries with it. Case and accents count in names:
// Afficher_joraven has a small j in the caption list too.
const MenuItem kMenu[] = {
    {K::Menu, "Fichier", "&Fichier", nullptr},
    {K::Entry, "Nouveau_Projet", "Nouveau projet &complet", "Fichier"},
    {K::Entry, "Ouvrir_Projet", "&Ouvrir un projet...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Enregistrer_Projet", "&Enregistrer le projet", "Fichier", false, false, true},
    {K::Entry, "Enregistrer_sous", "Enregistrer le projet &sous...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Importer", "&Importer...", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Imprim", "Imprimer", "Fichier", true},
    {K::Entry, "Configuration_Imp", "&Configuration de l'impression", "Fichier"},
    {K::Separator, "rien", "-", "Fichier"},
    {K::Entry, "Rep_def", "&Répertoire par défaut", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "hist1", "", "Fichier"},
    {K::Entry, "hist2", "", "Fichier"},
    {K::Entry, "hist3", "", "Fichier"},
    {K::Entry, "hist4", "", "Fichier"},
    {K::Separator, nullptr, "-", "Fichier"},
    {K::Entry, "Quitter", "&Quitter", "Fichier"},

    {K::Menu, "Modules", "&Modules", nullptr},
    {K::Entry, "Nouveau_Module", "&Nouveau Module", "Modules"},
    {K::Separator, nullptr, "-", "Modules"},
    {K::Entry, "Afficher_Calvorin", "Afficher &Calvorin", "Modules"},
    {K::Entry, "Afficher_Dorima", "Afficher Dor&ima", "Modules"},
    {K::Entry, "Afficher_Haliko", "Afficher Hal&iko", "Modules"},
    {K::Entry, "Afficher_joraven", "Afficher Jorave&n", "Modules"},
    {K::Entry, "Afficher_Quendra", "Afficher &Quendra", "Modules"},
    {K::Entry, "Afficher_Sartovine", "Afficher Sart&ovine", "Modules"},
    {K::Entry, "Afficher_TarVelo", "Afficher TarV&elo", "Modules"},
    {K::Entry, "Afficher_WindAxel", "Afficher Win&dAxel", "Modules"},

    {K::Menu, "Menu_Base_Données", "Menu &Base de données", nullptr, true},
    {K::Entry, "Importer_Base", "&Importer une Base de données", "Menu_Base_Données"},
    {K::Entry, "Enregistrer_Base", "&Enregistrer la Base de données sous...", "Menu_Base_Données"},
    {K::Separator, nullptr, "-", "Menu_Base_Données"},
    {K::Entry, "Imprimer_Base", "&Imprimer la Base de données", "Menu_Base_Données"},
    {K::Separator, nullptr, "-", "Menu_Base_Données"},
    {K::Submenu, "Assistant_Géotechnique", "&Assistant géotechnique", "Menu_Base_Données"},
    {K::Entry, "Assistant_qs", "Assistant pour &qs", "Assistant_Géotechnique"},
    {K::Entry, "CompE", "Compléter E = Em / Alpha", "Assistant_Géotechnique"},
    {K::Entry, "CompEm", "Compléter Em = E x Alpha", "Assistant_Géotechnique"},

    MODULE_MENU("Menu_Calvorin", "Nouveau_Calvorin", "Ouvrir_Calvorin", "Enregistrer_Calvorin", "Supprimer_Calvorin",
                "Menu &Calvorin", "&Nouveau Calcul Calvorin", "&Ouvrir un fichier Calvorin",
                "&Enregistrer un fichier Calvorin", "&Supprimer le module Calvorin pour ce projet"),
    MODULE_MENU("Menu_Dorima", "Nouveau_Dorima", "Ouvrir_Dorima", "Enregistrer_Dorima", "Supprimer_Dorima",
                "Menu &Dorima", "&Nouveau Calcul Dorima", "&Ouvrir un fichier Dorima",
                "&Enregistrer un fichier Dorima", "&Supprimer le module Dorima pour ce projet"),
    MODULE_MENU("Menu_Haliko", "Nouveau_Haliko", "Ouvrir_Haliko", "Enregistrer_Haliko", "Supprimer_Haliko",
                "Menu &Haliko", "&Nouveau calcul Haliko ", "&Ouvrir un fichier Haliko",
                "&Enregistrer un fichier Haliko", "&Supprimer le module Haliko pour ce projet"),
    MODULE_MENU("Menu_Joraven", "Nouveau_Joraven", "Ouvrir_Joraven", "Enregistrer_Joraven", "Supprimer_Joraven",
                "Menu &Joraven", "&Nouveau calcul Joraven", "&Ouvrir un fichier Joraven",
                "&Enregistrer un fichier Joraven", "&Supprimer le module Joraven pour ce projet"),
    MODULE_MENU("Menu_Quendra", "Nouveau_Quendra", "Ouvrir_Quendra", "Enregistrer_Quendra", "Supprimer_Quendra",
                "Menu &Quendra", "&Nouveau calcul Quendra", "&Ouvrir un fichier Quendra",
                "&Enregistrer un fichier Quendra", "&Supprimer le module Quendra pour ce projet"),
    MODULE_MENU("Menu_Sartovine", "Nouveau_Sartovine", "Ouvrir_Sartovine", "Enregistrer_Sartovine",
                "Supprimer_Sartovine", "Menu &Sartovine", "&Nouveau calcul Sartovine",
                "&Ouvrir un fichier Sartovine", "&Enregistrer un fichier Sartovine",
                "&Supprimer le module Sartovine pour ce projet"),
    MODULE_MENU("Menu_TarVelo", "Nouveau_TarVelo", "Ouvrir_TarVelo", "Enregistrer_TarVelo", "Supprimer_TarVelo",
                "Menu &TarVelo", "&Nouveau calcul TarVelo", "&Ouvrir un fichier TarVelo",
                "&Enregistrer un fichier TarVelo", "&Supprimer le module TarVelo pour ce projet"),
    MODULE_MENU("Menu_WindAxel", "Nouveau_WindAxel", "Ouvrir_WindAxel", "Enregistrer_WindAxel",
                "Supprimer_WindAxel", "Menu &WindAxel", "&Nouveau calcul WindAxel", "&Ouvrir un fichier WindAxel",
                "&Enregistrer un fichier WindAxel", "&Supprimer le module WindAxel pour ce projet"),

    {K::Menu, "Options", "&Données générales", nullptr},
    {K::Entry, "Titre_et_commentaires", "&Titre - Commentaires - Unités", "Options"},
    {K::Entry, "Base_caract", "&Base de données ...", "Options"},
    {K::Entry, "Num_Fig", "&Numéro de figure", "Options"},

    {K::Menu, "Outils", "&Outils", nullptr},
    {K::Submenu, "BarreOutil", "Barre d'Outil", "Outils"},
    {K::Entry, "Module", "Module", "BarreOutil", false, true},
    {K::Entry, "général", "Général", "BarreOutil", false, true},
    {K::Separator, nullptr, "-", "Outils"},
    {K::Entry, "OSTRIVAL", "&OSTRIVAL : Combinaison quadratique", "Outils"},
    {K::Entry, "Supp_Résult", "&Supprimer les fichiers résultats", "Outils"},
    {K::Submenu, "Administration", "Outil d'&Administration", "Outils"},
    {K::Entry, "Validation", "Outils de Validation", "Administration"},

    {K::Menu, "Fenêtres", "&Liste des Fenêtres", nullptr},

    {K::Menu, "Flottant", "Flottant", nullptr, false, false, false, true},
    {K::Entry, "Copier", "Copier sélection GELVA", "Flottant"},
    {K::Entry, "Coller", "Coller sélection GELVA", "Flottant"},
    {K::Entry, "Copier_PressePapier", "Copier dans le Presse-Papiers", "Flottant"},
    {K::Separator, nullptr, "-", "Flottant"},
    {K::Entry, "Insérer", "Insérer une ligne (ou une colonne)", "Flottant"},
    {K::Entry, "Supprimer", "Supprimer une ou plusieurs ligne(s) (ou colonne(s))", "Flottant"},
    {K::Entry, "Initialiser", "Initialiser le tableau", "Flottant"},
    {K::Separator, nullptr, "-", "Flottant"},
    {K::Entry, "Ajust_Auto", "Ajuster la largeur des colonnes", "Flottant"},

    {K::Menu, "Flottant_Graphique", "Flot_Graph", nullptr, false, false, false, true},
    {K::Entry, "Légende", "Légende", "Flottant_Graphique"},
    {K::Entry, "Quadrillage", "Quadrillage des graphiques", "Flottant_Graphique"},
    {K::Entry, "Courbes_couleurs", "Courbes en couleurs", "Flottant_Graphique"},
    {K::Entry, "Courbes_Mono", "Courbes en Noir et Blanc", "Flottant_Graphique"},
    {K::Entry, "Couleur_Courbes", "Couleurs des courbes", "Flottant_Graphique"},
    {K::Entry, "Effacer_Points", "Effacer tous les points", "Flottant_Graphique"},

    {K::Menu, "FlottantGraph", "FlottantGraph", nullptr, false, false, false, true},
    {K::Entry, "Copier1", "Copier l'image", "FlottantGraph"},
    {K::Entry, "varie", "", "FlottantGraph"},
    {K::Entry, "varie2", "", "FlottantGraph"},

    {K::Menu, "MnuAide", "?", nullptr},
    {K::Entry, "Aide", "&Aide", "MnuAide"},
    {K::Entry, "A_propos", "A pr&opos", "MnuAide"},
    {K::Entry, "KESTOVAN", "Web KESTOVAN", "MnuAide"},
};

#undef MODULE_MENU

// The position is the key: index 0 is module 1, so the rows must stay in module number order.
// Module 3, for example, is index 2, which gives Form16 and Menu_Haliko, and module 8 is index 7
// with Form49 and Menu_WindAxel. Sorting the rows or dropping one from the middle would pair the
// later modules with the wrong menu without any compile error. Each menu name must match a menu
// row of kMenu. The database window has its own pair, kDatabaseMenu, because a ninth row here
// would read as a module 9.
const ModuleMenu kModuleMenus[] = {
    {"Form3", "Menu_Calvorin"},  {"Form18", "Menu_Dorima"},     {"Form16", "Menu_Haliko"},
    {"Form20", "Menu_Joraven"},  {"Form17", "Menu_Quendra"},    {"Form21", "Menu_Sartovine"},
    {"frmTarvelo", "Menu_TarVelo"}, {"Form49", "Menu_WindAxel"},
};

}  // namespace

// The span points straight at the constant array and takes its length from it, so a row added to
// kMenu is seen without a count to update. The array lives as long as the program, so callers may
// keep the span or the pointers inside its rows. The name of a separator and the parent of a menu
// can be null, so a reader has to test them before making a string. The flags are start states
// only: the rows are constant and cannot record later changes.
std::span<const MenuItem> mainMenuTable() { return kMenu; }
// The index is the module number minus one, and the span does not check it: number 0 would give
// index -1, and number 9 would run past the eight rows. A search by window name has to allow for
// no match, since a window such as Form22 has no row here.
std::span<const ModuleMenu> moduleMenus() { return kModuleMenus; }

}  // namespace gelva
