#pragma once
// The header's rank and experience view: the rank badge, the total needed for the next rank,
// how many are still missing, and a bar from the current rank's threshold to the next one.
// It follows the player's total by itself and counts up to a new total, rank by rank.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "master/main_form.h"
#include "screens/common/master/master_manager_component.h"
#include "screens/common/master/resource_manager_component.h"

namespace Kiln::Views {

class ExperiencePoint final : public Engine::Component {
public:
    // The target when no chapter lies above the player's level.
    static constexpr int64_t NoTarget = 999999999999;

    // The id of the current rank's chapter; 0 until known.
    int Rank() const { return _rankId; }
    // True while the view sets itself up.
    bool IsLocked() const { return _lock; }

    static void Bind(Engine::ClassBuilder<ExperiencePoint>& c) {
        c.Field("_label", &ExperiencePoint::_label)
            .Field("_text", &ExperiencePoint::_text)
            .Field("_experienceBar", &ExperiencePoint::_experienceBar)
            .Field("_speed", &ExperiencePoint::_speed)
            .Field("_refreshTime", &ExperiencePoint::_refreshTime)
            .Field("_rank", &ExperiencePoint::_rank)
            .Inject("_resourceManager", &ExperiencePoint::_resourceManager)
            .Inject("_masterManager", &ExperiencePoint::_masterManager);
    }

protected:
    void OnCreated() override;
    void OnStart() override;
    void Update() override;

private:
    Engine::Task<> SetUp();
    Engine::Task<> OnChange(int64_t previousTotalExperiencePoint);
    void UpdateLabel();
    void UpdateBar(int64_t totalExperiencePoint);
    // Both measure from `level`: the player's level when the view sets itself up, and while
    // counting the level that the counted value has reached, so that a total that crosses
    // several ranks shows each of them on the way.
    Engine::Task<> UpdateTargetExperiencePoint(int level);
    Engine::Task<> UpdateRank(int level);
    // The threshold of a level: from the cache, else preloaded and awaited; none when missing.
    Engine::Task<std::optional<int64_t>> RankThreshold(int level);

    Engine::Weak<Kiln::Master::ResourceManagerComponent> _resourceManager;
    Engine::Weak<Kiln::Master::MasterManagerComponent> _masterManager;
    Engine::Weak<Engine::Text> _label;
    Engine::Weak<Engine::Text> _text;
    Engine::Weak<Engine::Image> _experienceBar;
    float _speed = 0.05f;
    int _refreshTime = 10;
    Engine::Weak<Engine::Image> _rank;
    int _rankId = 0;
    int64_t _previousTargetExperiencePoint = 0;
    int64_t _targetExperiencePoint = NoTarget;
    // The level of the next rank's chapter; 0 when there is none.
    int _targetLevel = 0;
    int64_t _totalExperiencePoint = 0;
    std::vector<std::shared_ptr<const Kiln::Entities::Forms::MainForm>> _mainForms;
    bool _lock = true;
};

}  // namespace Kiln::Views
