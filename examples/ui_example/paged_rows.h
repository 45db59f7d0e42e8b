#pragma once
// Fills a pager's content with pages of rows, RowsPerPage to a page, each row given the same
// UIEvent; the pager's points and number then count the pages.

#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/weak.h"
#include "row_cell.h"
#include "widgets/scroll_page.h"

namespace UIExample {

inline constexpr size_t RowsPerPage = 3;
inline constexpr std::string_view RowPagePrefabPath = "Prefabs/UIExample/RowPage";

// (title, detail) of each row, in order.
using Rows = std::vector<std::pair<std::string, std::string>>;

// False when a layout could not be read (the log says which).
Engine::Task<bool> BuildPagedRows(Engine::Weak<Kiln::Utility::UI::ScrollPage> pager, Rows rows,
                                  RowCell::Event event);

}  // namespace UIExample
