#include "screens/details/item_review.h"

namespace Kiln::Views {

void ItemReview::Set(const Kiln::Entities::Forms::ItemForm& itemForm) {
    if (auto* text = _text.Get())
        text->text = itemForm.Review.value_or("");
    if (auto* name = _name.Get())
        name->text = itemForm.Reviewer.value_or("");
}

}  // namespace Kiln::Views
