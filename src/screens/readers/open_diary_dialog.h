#pragma once
// Announces the diaries once, in three texts, a press anywhere for the next; the third press
// hands over to the closing effect. The back key does nothing.

#include <array>
#include <string_view>

#include "engine/core/weak.h"
#include "engine/reflect/class_builder.h"
#include "engine/ui/text.h"
#include "framework/modal_view_controller.h"

namespace Kiln::Controllers::Main {

class OpenDiaryDialog final : public ModalViewController {
public:
    static constexpr std::array<std::string_view, 3> Descriptions = {
        "このたびは、地上を制圧していただき\nありがとうございます！\nそんなつもりはなかった？\n"
        "またまた、ご謙遜〜。",
        "ところで、このどさくさのなか、\nヌエキャストたちがつけてた\n"
        "<color=#ff1276>『日記』</color>が出てきました！",
        "これは必読。\n右上メニューの中に追加しておきましたので、\nお手すきでご確認ください！\n"
        "それでは！",
    };

    static void Bind(Engine::ClassBuilder<OpenDiaryDialog>& c) {
        c.Base<ModalViewController>()
            .Field("_description", &OpenDiaryDialog::_description)
            .PrefabPath("Prefabs/Main/OpenDiaryDialogController");
    }

    void OnWillAppear() override;
    void OnDidAppear() override;
    void OnEscapeKey() override {}

protected:
    void OnCreated() override;
    void Update() override;

private:
    void Show(int text);
    void Transition();

    Engine::Weak<Engine::Text> _description;
    // Presses count once the dialog is fully shown: the click that opened it (press and release
    // can come in one frame) must not turn its first page.
    bool _shown = false;
    int _page = 0;
};

}  // namespace Kiln::Controllers::Main
