#pragma once

// Template names of the map screen, restaurant popup and their menus. Calling it again does nothing more.
void RegisterMenuComponents();
