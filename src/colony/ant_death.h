#pragma once
#include "colony/colony.h"

// Counts the time the ant spends in deadly triggers; true when it dies in this frame.
bool antDies(Ant& ant, Colony& colony, const Scene& scene, float dt);
