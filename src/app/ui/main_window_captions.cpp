/*
 * Ties numbered text entries to the objectNames of the main window and its items, so that their
 * captions can be replaced while the menu table keeps the design captions. The rows have the same
 * type as those the start window hands to applyCaptions, where the number picks a text through
 * TabTXT. The names have to match those of the menu table letter for letter, accents included.
 */
#include "app/ui/main_window_captions.h"

namespace gelva {
namespace {

using P = CaptionProperty;

// The number cannot be worked out from the position: 540 follows 535, and 589 is absent. A
// ButtonTip row also gives the button, which is the entry minus 607, so 608 is button 1 of
// Toolbar2 and 615 is button 8. Imprim, hist1 to hist4, varie, varie2 and MnuAide have no row, so
// this list leaves their text alone. The separator rien carries a name because entry 502 refers to
// it.
const CaptionSetting kMainWindow[] = {
    {901, "MDIForm1"},
    {502, "rien"},           {503, "Fichier"},           {504, "Ouvrir_Projet"},     {505, "Enregistrer_Projet"},
    {506, "Enregistrer_sous"}, {507, "Importer"},         {508, "Configuration_Imp"}, {509, "Rep_def"},
    {510, "Quitter"},        {511, "Modules"},           {512, "Nouveau_Module"},    {513, "Afficher_Calvorin"},
    {514, "Afficher_Dorima"}, {515, "Afficher_Haliko"},  {516, "Afficher_joraven"},  {517, "Afficher_Quendra"},
    {518, "Afficher_Sartovine"}, {519, "Afficher_TarVelo"}, {520, "Afficher_WindAxel"},
    {521, "Menu_Base_Données"}, {522, "Importer_Base"},  {523, "Enregistrer_Base"},  {524, "Imprimer_Base"},
    {525, "Assistant_Géotechnique"}, {526, "Assistant_qs"}, {527, "CompE"},          {528, "CompEm"},
    {529, "Menu_Calvorin"},  {530, "Nouveau_Calvorin"},  {531, "Ouvrir_Calvorin"},   {532, "Enregistrer_Calvorin"},
    {533, "Supprimer_Calvorin"}, {534, "Menu_Dorima"},   {535, "Nouveau_Dorima"},    {540, "Ouvrir_Dorima"},
    {541, "Enregistrer_Dorima"}, {542, "Supprimer_Dorima"}, {543, "Menu_Haliko"},    {544, "Nouveau_Haliko"},
    {545, "Ouvrir_Haliko"},  {546, "Enregistrer_Haliko"}, {547, "Supprimer_Haliko"}, {548, "Menu_Joraven"},
    {549, "Nouveau_Joraven"}, {550, "Ouvrir_Joraven"},   {551, "Enregistrer_Joraven"}, {552, "Supprimer_Joraven"},
    {553, "Menu_Quendra"},   {554, "Nouveau_Quendra"},   {555, "Ouvrir_Quendra"},    {556, "Enregistrer_Quendra"},
    {557, "Supprimer_Quendra"}, {558, "Menu_Sartovine"}, {559, "Nouveau_Sartovine"}, {560, "Ouvrir_Sartovine"},
    {561, "Enregistrer_Sartovine"}, {562, "Supprimer_Sartovine"}, {563, "Menu_TarVelo"}, {564, "Nouveau_TarVelo"},
    {565, "Ouvrir_TarVelo"}, {566, "Enregistrer_TarVelo"}, {567, "Supprimer_TarVelo"}, {568, "Menu_WindAxel"},
    {569, "Nouveau_WindAxel"}, {570, "Ouvrir_WindAxel"}, {571, "Enregistrer_WindAxel"}, {572, "Supprimer_WindAxel"},
    {573, "Options"},        {574, "Titre_et_commentaires"}, {575, "Base_caract"},   {576, "Num_Fig"},
    {577, "Outils"},         {578, "BarreOutil"},        {579, "Module"},            {580, "général"},
    {581, "OSTRIVAL"},       {582, "Supp_Résult"},       {583, "Administration"},    {584, "Validation"},
    {585, "Fenêtres"},       {586, "Flottant"},          {587, "Copier"},            {588, "Coller"},
    {590, "Copier_PressePapier"}, {591, "Insérer"},      {592, "Supprimer"},         {593, "Initialiser"},
    {594, "Ajust_Auto"},     {595, "Flottant_Graphique"}, {596, "Légende"},          {597, "Quadrillage"},
    {598, "Courbes_couleurs"}, {599, "Courbes_Mono"},    {600, "Couleur_Courbes"},   {601, "Effacer_Points"},
    {602, "FlottantGraph"},  {603, "Copier1"},           {604, "Aide"},              {605, "KESTOVAN"},
    {606, "Nouveau_Projet"}, {607, "A_propos"},
    {608, "Toolbar2", P::ButtonTip, 1}, {609, "Toolbar2", P::ButtonTip, 2}, {610, "Toolbar2", P::ButtonTip, 3},
    {611, "Toolbar2", P::ButtonTip, 4}, {612, "Toolbar2", P::ButtonTip, 5}, {613, "Toolbar2", P::ButtonTip, 6},
    {614, "Toolbar2", P::ButtonTip, 7}, {615, "Toolbar2", P::ButtonTip, 8},
};

}  // namespace

// The span refers to the constant array itself, which lives as long as the program, so callers may
// keep it.
std::span<const CaptionSetting> captionsMDIForm1() { return kMainWindow; }

}  // namespace gelva
