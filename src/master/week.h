/*
 * Numbers the days from Sunday as 0 to Saturday as 6, as tm_wday does in the C library.
 */
#pragma once

namespace Kiln::Entities::Forms {

enum class Week {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

}  // namespace Kiln::Entities::Forms
