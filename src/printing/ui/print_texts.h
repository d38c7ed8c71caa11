#pragma once
// Language entries the printing windows add.
namespace gelva::printing {

inline constexpr int kTexteImprimerPdf = 1049;             // title of the PDF file dialog
inline constexpr int kMessageSectionAbsente = 165;         // listing section out of range
inline constexpr int kMessageImpressionImpossible = 166;   // printer or PDF file cannot be used
inline constexpr int kErreurImprimante = 482;              // error number of a failed print

}  // namespace gelva::printing
