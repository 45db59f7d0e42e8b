#pragma once
// A record with a period. The dates are stored packed: the low 62 bits count 100-ns ticks from
// 0001-01-01, the top two bits give the kind; with the top bit set the ticks are UTC.

#include "engine/time/date_time.h"
#include "master/form.h"

namespace Kiln::Entities::Forms {

class DurationForm : public Form {
public:
    static constexpr std::string_view QualifiedName = "Kiln.Entities.Forms.DurationForm";

    int64_t startDate = 0;
    int64_t endDate = 0;

    Engine::DateTime StartDate() const { return Unpack(startDate); }
    Engine::DateTime EndDate() const { return Unpack(endDate); }

    // Both bounds exclusive.
    bool InDuration(Engine::DateTime day) const;
    // `day`, held back to the bound of the period that is still ahead of now.
    Engine::DateTime GetNearInDuration(Engine::DateTime day) const;

    // A packed date as a local date-time.
    static Engine::DateTime Unpack(int64_t packed);
};

}  // namespace Kiln::Entities::Forms
