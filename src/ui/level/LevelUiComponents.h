#pragma once

// Template names of the level screen's head-up display and its parts. Calling it again does nothing more.
void RegisterLevelUiComponents();
