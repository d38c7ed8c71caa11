#pragma once
// The composition root's one line per module scene: each builder registered in the session.
namespace gelva {

void registerSceneBuilders();

}  // namespace gelva
