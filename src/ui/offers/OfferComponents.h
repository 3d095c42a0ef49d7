#pragma once

class GameManager;

// Registers the shop and offer components (idempotent).
void RegisterOfferComponents();

// Fills the game manager's calls that the offers answer (the energy offer of a refused entry).
void ConnectOfferServices(GameManager& gm);
