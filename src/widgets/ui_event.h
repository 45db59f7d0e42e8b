#pragma once
// The callbacks a list screen hands to its cells: a cell calls onPress with itself when it is
// pressed. Any of them may be absent; Null() is one shared empty bundle per cell type.

#include <functional>
#include <memory>

namespace Kiln::Utility::UI {

template <class T>
class UIEvent {
public:
    using Action = std::function<void(T&)>;

    Action onCreate;
    Action onPress;
    Action onLongPress;

    static const std::shared_ptr<const UIEvent>& Null() {
        static const std::shared_ptr<const UIEvent> empty = std::make_shared<UIEvent>();
        return empty;
    }
};

// Calls the action with the cell when both are there.
template <class T>
void Invoke(const std::shared_ptr<const UIEvent<T>>& event,
            typename UIEvent<T>::Action UIEvent<T>::*action, T& cell) {
    if (event && event.get()->*action)
        (event.get()->*action)(cell);
}

}  // namespace Kiln::Utility::UI
