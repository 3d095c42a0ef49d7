#pragma once

// Registers the customers' components (customer, manager, order box and its slots) for templates.
void RegisterCustomerComponents();
