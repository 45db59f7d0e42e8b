#pragma once
// Parameter dictionaries written as JSON text, as a scene's root controller activator carries them.

#include <string_view>

#include "framework/parameter_dictionary.h"

// A JSON object becomes a dictionary: strings, numbers (as doubles), booleans, arrays as lists,
// nested objects as nested dictionaries; JSON null entries are left out. Empty text, any other
// JSON value and unreadable text (with a warning line saying why) give none.
Parameters ParseParameterJson(std::string_view text);
