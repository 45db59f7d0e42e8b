#pragma once
// A reference to one record of type F by id, holding the record once it is known.

#include <memory>
#include <string>

#include "master/form.h"
#include "master/root_container.h"

namespace Kiln::Entities::Containers {

template <class F>
class Container : public RootContainer {
public:
    Container() = default;
    explicit Container(int id) : _id(id) {}

    int Id() const { return _id; }
    // None while the id is not valid, even when a record is held.
    std::shared_ptr<const F> Form() const { return IsValid() ? _form : nullptr; }
    void Form(std::shared_ptr<const F> form) { Set(std::move(form)); }
    void Set(std::shared_ptr<const F> form) {
        _id = form ? form->id : 0;
        _form = std::move(form);
    }
    void Set(int id) {
        _id = id;
        _form.reset();
    }

    // The record's file name with extension, or "" while the id is not valid.
    std::string GetAssetName() const override {
        return IsValid() ? Forms::Form::GetAssetName<F>(_id, true) : std::string();
    }
    bool IsValid() const { return Forms::Form::IsValidId(_id); }
    void Reset() {
        ClearCache();
        _id = 0;
    }
    void ClearCache() override { _form.reset(); }

private:
    int _id = 0;
    std::shared_ptr<const F> _form;
};

}  // namespace Kiln::Entities::Containers
