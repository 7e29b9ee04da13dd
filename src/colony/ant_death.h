#pragma once
#include "colony/colony.h"

// Counts the time the ant spends in deadly triggers (inDeadlyTrigger: antInTrigger's answer for
// this frame); true when it dies in this frame.
bool antDies(Ant& ant, Colony& colony, bool inDeadlyTrigger, float dt);
