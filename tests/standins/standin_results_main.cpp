// Writes a listing and a table named after the input file and the solver's letter.
#include "printing/font_tag.h"
#include "standin_frame.h"

using namespace gelva::standin;

int main(int argc, char** argv) {
  auto input = readInput(argc, argv);
  if (!input) return 2;
  const char letter = resultLetter(input->programName);
  std::vector<std::string> echo;
  for (const auto& line : input->reader.lines()) echo.push_back(line);
  const bool ok =
      writeListing(resultPath(*input, letter, "li"),
                   {{"Donnees lues" + gelva::Fabrique_Balise("Arial", 10, 1, 0, 1)}, echo}) &&
      writeTable(resultPath(*input, letter, "01"), {{"1 0 0", "2 1.5 -2.5E-03"}});
  return ok ? 0 : 1;
}
