#pragma once

// Template names of the popups (popup base, rewards, top bars and the level's popups). Calling it again does
// nothing more.
void RegisterPopupComponents();
