#pragma once

// Registers the kitchen's components for the table templates (after the framework's).
void RegisterKitchenComponents();
