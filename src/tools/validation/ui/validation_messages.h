#pragma once
// The numbers of the validation tool's own lines in the message table.
namespace gelva::validation {

// Names the files whose calculation failed during a run.
inline constexpr int kMessageCalculsEnEchec = 199;
// A report or marked copy that could not be read for the print.
inline constexpr int kMessageImpressionImpossible = 200;
// Result files the promotion could not find or move.
inline constexpr int kMessageFichiersNonDeplaces = 201;
// Pairs not compared: their report or a marked copy would have replaced a file the tool did
// not write.
inline constexpr int kMessageCopieMarqueeRefusee = 217;
// The result files a promotion made the references.
inline constexpr int kMessageFichiersPromus = 219;
// Calculated listings kept from the references: their pair was not compared since the run.
inline constexpr int kMessageNonComparees = 240;

}  // namespace gelva::validation
