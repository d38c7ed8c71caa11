/*
 * Holds the two constant tables that give Form49 its texts: which numbered language entry captions
 * which control, and which one serves as a control's status-bar hint. Both tie an entry to a
 * control by its object name, so a control renamed in the window must be renamed here as well.
 * Callers read them through two accessors that hand out views, not copies.
 */
#include "calc/windaxel/ui/form49_textes.h"

#include <array>

namespace gelva::windaxel {

namespace {
constexpr CaptionProperty kTab = CaptionProperty::Tab;

// Rows of two values leave the property at its default; the SSTab1 rows add kTab and a tab index
// counted from 0, so 256 goes to the first tab and 313 to the fourth. An entry may serve several
// controls: 376 captions both Frame8 and Frame11.
constexpr CaptionSetting kReglages[] = {
    {1036, "Form49"},    {347, "Frame1"},     {348, "Frame6"},     {349, "Frame3"},      {350, "Option1"},
    {351, "Option2"},    {352, "Option6"},    {353, "Option7"},    {354, "Label1"},      {355, "Label7"},
    {356, "Label3"},     {357, "Label4"},     {358, "Command3"},   {359, "Command2"},    {360, "Command22"},
    {361, "Frame9"},     {362, "Frame10"},    {363, "Command13"},  {364, "Check1"},      {365, "Label14"},
    {366, "Option14"},   {367, "Option15"},   {368, "Command14"},  {369, "Label12"},     {372, "Command19"},
    {373, "Option3"},    {374, "Option4"},    {375, "Option5"},    {376, "Frame8"},      {377, "Option10"},
    {378, "Option11"},   {379, "Option12"},   {380, "Option13"},   {381, "Option16"},    {382, "Option17"},
    {239, "Frame2"},     {338, "Option8"},    {339, "Option9"},    {315, "SSTab1", kTab, 1},
    {256, "SSTab1", kTab, 0}, {370, "SSTab1", kTab, 2}, {313, "SSTab1", kTab, 3}, {376, "Frame11"},
    {397, "Frame7"},     {400, "Frame5"},
    {466, "Check2"},  // the discretisation box, captioned as TARVELO's
    {1059, "Label50"},  // the red note under the pile's picture
    {1063, "Label13"},  // "Sol :" beside the steel section's soil
    {313, "Command27"},  // the results button, as HALIKO's and DORIMA's (and this window's tab 3)
    {263, "Command18"},  {263, "Command6"},   {263, "Command10"},  {263, "Command17"},
    {264, "Command4"},   {264, "Command8"},   {264, "Command12"},  {264, "Command15"},
    {34, "Command24"},   {34, "Command5"},    {34, "Command9"},    {34, "Command20"},
    {108, "Command1"},   {108, "Command7"},   {108, "Command11"},  {108, "Command16"},
};

// Text2 has entry 0, so its hint is the literal beside it. That literal is split after \xA9
// because f is a hexadecimal digit: joined, the escape would swallow the start of "finir".
constexpr AideControle kAides[] = {
    {"Command1", 671},  {"Command7", 671},  {"Command11", 671}, {"Command16", 671},
    {"Command24", 669}, {"Command5", 669},  {"Command9", 669},  {"Command20", 669},
    {"Command18", 672}, {"Command6", 672},  {"Command10", 672}, {"Command17", 672},
    {"Command4", 668},  {"Command8", 668},  {"Command12", 668}, {"Command15", 668},
    {"Command19", 770}, {"Command2", 771},  {"Command3", 774},  {"Command27", 694},
    {"Form49", 781},    {"Frame2", 681},    {"Frame3", 782},    {"Frame4", 783},
    {"Frame5", 784},    {"Frame6", 785},    {"Text1", 786},
    {"Text2", 0, "D\xC3\xA9" "finir le p\xC3\xA9rim\xC3\xA8tre du pieu."},
    {"Text3", 787},     {"Text4", 788},     {"Grid1", kTexteAideGrille}, {"SSTab1", kTexteAideOnglets},
};
}  // namespace

// The arrays have static storage, so these spans stay valid for the whole run.
std::span<const CaptionSetting> reglagesForm49() { return kReglages; }
std::span<const AideControle> aidesForm49() { return kAides; }

}  // namespace gelva::windaxel
