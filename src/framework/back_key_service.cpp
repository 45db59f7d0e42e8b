/*
 * Keeps a stack of weak controller references and hands a back key press to the last one, or to
 * the root when there is no live last one.
 */
#include "framework/back_key_service.h"

#include <iterator>

#include "engine/input/input_state.h"

void BackKeyService::OnCreated() {
    PersistentSingleton::OnCreated();
    SetTicks(Engine::Ticks::Update);
}

void BackKeyService::Capture(Controller& controller) {
    capturingControllers.emplace_back(controller);
}

void BackKeyService::Release() {
    if (!capturingControllers.empty())
        capturingControllers.pop_back();
}

void BackKeyService::Release(const Controller& controller) {
    for (auto entry = capturingControllers.rbegin(); entry != capturingControllers.rend();
         ++entry) {
        if (entry->Get() == &controller) {
            // A reverse iterator's base() points one element further on, so the base of the next
            // one is the entry itself.
            capturingControllers.erase(std::next(entry).base());
            return;
        }
    }
}

void BackKeyService::Update() {
    if (!Engine::Input::Current().BackWentDown())
        return;
    if (!capturingControllers.empty()) {
        if (Controller* top = capturingControllers.back().Get()) {
            // OnEscapeKey may change the stack, so nothing reads it afterwards.
            top->OnEscapeKey();
            return;
        }
    }
    if (!rootViewController)
        rootViewController = Controller::GetRootController();
    if (Controller* root = rootViewController.Get())
        root->OnEscapeKey();
}
