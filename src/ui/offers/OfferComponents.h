#pragma once

// Template names of the shop, offers and events. Calling it again does nothing more.
void RegisterOfferComponents();
