/*
 * Holds the fixed tables that tie entries of the session's language table to widgets of two
 * windows, found by name. Captions and status hints sit in separate tables, because one widget can
 * have an entry in each. The three accessors hand the tables out as read-only views and look
 * nothing up themselves; the text is fetched when a caller resolves an entry number. Only
 * legendePieu goes to the session directly, as its entry depends on the pile number.
 */
#include "calc/haliko/ui/form16_textes.h"

#include "frame/ui/session.h"

namespace gelva::haliko {

namespace {
constexpr CaptionProperty kTab = CaptionProperty::Tab;

// Each row gives the entry first, then the widget name. SSTab1 appears eight times, so its rows
// also carry the Tab property and a page index from 0 to 7: entry 278 goes to page 1. An entry may
// serve several widgets, as 34 does for eight buttons, so a changed text shows on all of them.
constexpr CaptionSetting kReglages[] = {
    {254, "Form16"},    {255, "Frame10"},   {239, "Frame1"},    {257, "Frame2"},    {258, "Frame9"},
    {259, "Frame3"},    {260, "Option1"},   {261, "Option2"},   {262, "Option3"},   {314, "Option4"},
    {265, "Frame4"},    {266, "Frame7"},    {267, "Frame5"},    {268, "Frame15"},   {269, "Frame6"},
    {270, "Label3"},    {271, "Label1"},    {272, "Label5"},    {273, "Label16"},   {274, "Label7"},
    {275, "Check1"},    {276, "Option5"},   {277, "Option6"},   {280, "Label23"},   {281, "Label10"},
    {282, "Label9"},    {283, "Command50"}, {284, "Label24"},   {285, "Label18"},   {287, "Frame8"},
    {288, "Frame14"},   {289, "Label13"},   {290, "Label14"},   {291, "Label12"},   {292, "Option7"},
    {293, "Option8"},   {294, "Option11"},  {297, "Label15"},   {298, "Label11"},   {299, "Check2"},
    {300, "Command29"}, {301, "Command48"}, {302, "Command30"}, {304, "Frame13"},   {305, "Frame12"},
    {306, "Frame11"},   {307, "Label22"},   {308, "Option10"},  {309, "Option9"},   {245, "Command43"},
    {311, "Frame16"},   {312, "Command38"}, {313, "Command36"},
    {256, "SSTab1", kTab, 0}, {278, "SSTab1", kTab, 1}, {279, "SSTab1", kTab, 2}, {286, "SSTab1", kTab, 3},
    {295, "SSTab1", kTab, 4}, {296, "SSTab1", kTab, 5}, {303, "SSTab1", kTab, 6}, {310, "SSTab1", kTab, 7},
    {263, "Command18"}, {263, "Command5"},  {263, "Command12"}, {263, "Command9"},
    {263, "Command16"}, {263, "Command21"}, {263, "Command33"}, {263, "Command26"},
    {264, "Command1"},  {264, "Command3"},  {264, "Command14"}, {264, "Command7"},
    {264, "Command19"}, {264, "Command23"}, {264, "Command31"}, {264, "Command35"},
    {34, "Command24"},  {34, "Command6"},   {34, "Command11"},  {34, "Command10"},
    {34, "Command15"},  {34, "Command20"},  {34, "Command34"},  {34, "Command25"},
    {108, "Command2"},  {108, "Command4"},  {108, "Command13"}, {108, "Command8"},
    {108, "Command17"}, {108, "Command22"}, {108, "Command32"}, {108, "Command27"},
};

constexpr CaptionSetting kReglages45[] = {
    {132, "Form45"}, {133, "Command1"}, {134, "Command2"}, {135, "Command3"},
};

// The order is the reverse of the caption rows: widget name first, entry second. Buttons that
// share a caption need not share a hint: Command24 and Command11 both take caption 34, but hints
// 669 and 670.
constexpr StatusHint kAides[] = {
    {"SSTab1Rangees", 690}, {"Frame1", 681},  {"Frame2", 684},
    {"Frame3", 685},    {"Text8", 692},     {"Frame4", 686},    {"Frame5", 687},    {"Frame6", 688},
    {"Frame8", 689},    {"Check2", 667},    {"Command29", 673}, {"Frame11", 682},   {"Frame12", 683},
    {"Text14", 691},    {"Grid1", 622},     {"Grid2", 622},     {"Grid3", 622},     {"Grid4", 622},
    {"Grid5", 622},     {"Command38", 676}, {"Command36", 675}, {"Command30", 674},
    {"Command1", 668},  {"Command3", 668},  {"Command14", 668}, {"Command7", 668},
    {"Command19", 668}, {"Command23", 668}, {"Command31", 668}, {"Command35", 668}, {"Command12", 668},
    {"Command18", 672}, {"Command5", 672},  {"Command9", 672},  {"Command16", 672},
    {"Command21", 672}, {"Command33", 672}, {"Command26", 672},
    {"Command24", 669}, {"Command6", 669},  {"Command10", 669}, {"Command15", 669},
    {"Command20", 669}, {"Command34", 669}, {"Command25", 669}, {"Command11", 670},
    {"Command2", 671},  {"Command4", 671},  {"Command13", 671}, {"Command8", 671},
    {"Command17", 671}, {"Command22", 671}, {"Command32", 671}, {"Command27", 671},
};

}  // namespace

// The spans point into arrays of static storage, so callers may keep them without copying.
std::span<const CaptionSetting> reglagesForm16() { return kReglages; }
std::span<const CaptionSetting> reglagesForm45() { return kReglages45; }
std::span<const StatusHint> aidesForm16() { return kAides; }

// Pile 3 reads entry 659. The number is not checked here, and the hint entries begin at 667, so
// pile 11 would return the hint of Check2.
QString legendePieu(int pile) { return Session::instance().TabTXT(kTextePieu + pile); }

}  // namespace gelva::haliko
