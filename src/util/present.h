#pragma once
// Whether an element counts as present: pointer-like elements that are null do not.

namespace Kiln::Utility {

template <class T>
bool IsPresent(const T& element) {
    if constexpr (requires { element == nullptr; }) {
        return !(element == nullptr);
    } else {
        return true;
    }
}

}  // namespace Kiln::Utility
