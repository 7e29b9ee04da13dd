#pragma once
// What is in force, in one place: the player's settings put on the game (the bindings, the
// sticks' dead zones, the projection), the controls named after them (the help's lines, its
// hint, the page's list), and what the game tells the platform (what it offers, the keys it
// claims). The options hand their changes here; the overlays only draw what this names.
#include "app/controls/bindings.h"

struct Game;

// What the platform the game runs on offers the bindings (screenshots, a full screen).
PlatformOffers platformOffers();
// The settings in force on the game, at the start and after every change.
void applySettings(Game& game);
// The controls named after the bindings in force and the family of the pad connected: the
// help's lines, its hint and last line, the page's list (applySettings does it; followPads again
// when a pad of another family comes).
void nameControls(Game& game);
// A change on the options screen: in force at once, and kept where the game keeps the player's
// settings.
void settingsChanged(Game& game);
// At the frame's start: the pads connected, as the platform tells them (the help named again
// when a pad of another family comes), and before any input came, the hands it expects.
void followPads(Game& game);
// What another game saved (another tab's storage event) into force, at the frame's start.
void followSettingsSavedElsewhere(Game& game);
// After each frame (and with the settings): the keys the game acts on as it stands now and the
// open options' rows, to the platform when they changed.
void publishToPlatform(Game& game);
