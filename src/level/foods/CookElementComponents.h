#pragma once

// Registers the cook-machine elements for the table templates (after the kitchen's components).
void RegisterCookElementComponents();
