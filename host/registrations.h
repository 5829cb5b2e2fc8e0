#pragma once

namespace korvel {

// Tells the platform of the application's modules, forms and browser libraries.
void RegisterApplication();

}  // namespace korvel
