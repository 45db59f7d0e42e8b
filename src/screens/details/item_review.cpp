/*
 * Copies an item's review and reviewer into two texts, blank where the record has none.
 */
#include "screens/details/item_review.h"

namespace Kiln::Views {

void ItemReview::Set(const Kiln::Entities::Forms::ItemForm& itemForm) {
    _text->text = itemForm.Review.value_or("");
    _name->text = itemForm.Reviewer.value_or("");
}

}  // namespace Kiln::Views
