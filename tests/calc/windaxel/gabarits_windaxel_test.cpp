#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "translation/heading_template.h"

// The WINDAXEL heading templates shipped in data/modules/Francais: the layer grid's six
// headings and the result tables' eight, in the order of the .H01 fields they head.
namespace {

const std::string kDossier = std::string(GELVA_DATA_DIR) + "/modules/Francais/";

}  // namespace

TEST(GabaritsWindaxel, HeadTheirColumnsInFieldOrder) {
  struct Case {
    const char* fichier;
    std::vector<std::string> entetes;
  };
  const std::vector<std::string> f62 = {"z (m)", "Qp (kN)", "Qs (kN)", "Ql (kN)",
                                        "QELScqp (kN)", "QELScr (kN)", "QELUcf (kN)", "QELUca (kN)"};
  const std::vector<std::string> dtu = {"z (m)", "Qp (kN)", "Qs (kN)", "Ql (kN)", "QELS (kN)", "QELU (kN)", "", ""};
  const Case cases[] = {
      {"wdxgrid1.txt", {"N\xC2\xB0", "Nom de la couche", "Z base (m)", "pl* (kPa)", "qs (kPa)", "kp"}},
      {"wdxres1.txt", f62},
      {"wdxres2.txt", f62},
      {"wdxres3.txt", dtu},
      {"wdxres4.txt", dtu},
  };
  for (const Case& k : cases) {
    const auto lu = gelva::translation::readHeadingTemplate(kDossier + k.fichier, k.entetes.size());
    EXPECT_FALSE(lu.error) << k.fichier << ": " << lu.error.description;
    EXPECT_EQ(lu.headings, k.entetes) << k.fichier;
    gelva::FileError erreur;
    const std::string octets = gelva::readFileBytes(kDossier + k.fichier, &erreur).value_or("");
    // Windows lines: every line feed follows a carriage return, and the file ends with one.
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < octets.size(); ++i) {
      if (octets[i] != '\n') continue;
      ++lf;
      if (i > 0 && octets[i - 1] == '\r') ++crlf;
    }
    EXPECT_EQ(lf, k.entetes.size()) << k.fichier;
    EXPECT_EQ(crlf, lf) << k.fichier;
  }
}
