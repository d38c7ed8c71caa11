#pragma once
// The coherence check a module window runs in its Valider, once its own check passed: its
// layer rows 1..count against the database, one Form52 question per differing row.
namespace gelva {

// Works on the layer grid the module registered (nothing when it registered none); a choice
// 3 also shows the changed layer in an open database window, leaving its other rows alone.
void Controle_Coherence(int module, int count);

}  // namespace gelva
