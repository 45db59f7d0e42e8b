#pragma once
// Puts the framework's components in the class registry under their own names (no namespace),
// so that layouts and scenes can create them. Safe to call more than once; the controller
// loader calls it when it is created, the app at start.

void RegisterFrameworkClasses();
