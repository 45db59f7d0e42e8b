// The standard and third-party headers nearly every file reads, parsed once per library instead
// of once per file: parsing them was half of each file's compile time. Only headers of other
// projects belong here, so that no layer sees another through it.
#pragma once

#include <algorithm>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
