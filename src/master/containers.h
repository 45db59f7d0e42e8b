#pragma once
// An ordered list of record references (C is a Container<F>), with cached ids and records.

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "master/container.h"

namespace Kiln::Entities::Containers {

template <class C, class F>
class Containers : public RootContainers {
public:
    using FormPtr = std::shared_ptr<const F>;

    // The containers' records in order; entries still none are looked up again on every call.
    const std::vector<FormPtr>& Forms() {
        if (!_forms)
            _forms.emplace(_containers.size());
        for (size_t i = 0; i < _containers.size(); ++i) {
            if (!(*_forms)[i])
                (*_forms)[i] = _containers[i].Form();
        }
        return *_forms;
    }
    const std::vector<int>& Ids() {
        if (!_ids) {
            _ids.emplace();
            _ids->reserve(_containers.size());
            for (const auto& container : _containers)
                _ids->push_back(container.Id());
        }
        return *_ids;
    }
    size_t Count() const { return _containers.size(); }
    std::vector<const RootContainer*> ToArray() const override {
        std::vector<const RootContainer*> all;
        all.reserve(_containers.size());
        for (const auto& container : _containers)
            all.push_back(&container);
        return all;
    }

    // An id that is not valid is appended only when `isPermitNull`.
    void Add(int id, bool isPermitNull = false) {
        if (!isPermitNull && !Kiln::Entities::Forms::Form::IsValidId(id))
            return;
        _containers.emplace_back(id);
        DropCaches();
    }
    void Add(FormPtr form) {
        if (!IsUsable(form))
            return;
        Append(std::move(form));
    }
    // The index of the container with the form's id, appended when there is none; -1 for an
    // absent form or an invalid id.
    int Union(FormPtr form) {
        if (!IsUsable(form))
            return -1;
        for (size_t i = 0; i < _containers.size(); ++i) {
            if (_containers[i].Id() == form->id)
                return static_cast<int>(i);
        }
        Append(std::move(form));
        return static_cast<int>(_containers.size()) - 1;
    }
    // Appends each form whose id was not present before the call; stops at the first absent
    // form or invalid id.
    void Union(const std::vector<FormPtr>& forms) {
        std::unordered_set<int> present;
        for (const auto& container : _containers)
            present.insert(container.Id());
        for (const auto& form : forms) {
            if (!IsUsable(form))
                return;
            if (!present.contains(form->id))
                Append(form);
        }
    }
    void Clear() {
        _containers.clear();
        DropCaches();
    }

private:
    static bool IsUsable(const FormPtr& form) {
        return form && Kiln::Entities::Forms::Form::IsValidId(form->id);
    }
    void Append(FormPtr form) {
        C container;
        container.Set(std::move(form));
        _containers.push_back(std::move(container));
        DropCaches();
    }
    void DropCaches() {
        _ids.reset();
        _forms.reset();
    }

    std::vector<C> _containers;
    std::optional<std::vector<int>> _ids;
    std::optional<std::vector<FormPtr>> _forms;
};

}  // namespace Kiln::Entities::Containers
